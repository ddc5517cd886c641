#pragma once

// A book and the import loop that File > Import runs: a file written into
// the temporary home is imported with a reader into the book, its messages
// noted and its columns matched by name.

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/io/ImportRun.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/ExchangeTestKit.h"

class ImportRunFixture : public BookFixture {
 protected:
  // Writes bytes to the file of the given name and imports it with reader
  // into the book.
  void Import(CImporter& reader, const std::string& bytes, const std::string& name = "import.txt") {
    file_ = home_.Path(name);
    WriteBytes(file_, bytes);
    ImportFile(reader, file_);
  }
  // Imports a file already in place.
  void ImportFile(CImporter& reader, const std::string& file) {
    file_ = file;
    CImportRun run(doc_, view_);
    run.RunImport(reader, file);
    added_ = run.GetAddedIds();
  }
  // The book as it is on disk: closed and opened again.
  int DurableCount() {
    db_.CloseFile();
    EXPECT_TRUE(db_.OpenFile(path_, ""));
    return db_.GetRecordCount();
  }
  std::string FieldOf(int32_t id, int fieldId) {
    EXPECT_TRUE(db_.GotoRecord(id));
    return std::string(GetFieldText(db_.GetCurrent(), fieldId));
  }
  // The event date of the added address id as day, month and year.
  std::vector<int> EventDateOf(int32_t id, int fieldId) {
    EXPECT_TRUE(db_.GotoRecord(id));
    const RecDate date = fieldId == kFieldEvent1Date ? db_.GetCurrent()->event1Date : db_.GetCurrent()->event2Date;
    return {date.day, date.month, date.year};
  }
  static std::string Confirmation(const std::string& file, const std::string& book) {
    return Message(kMsgConfirmImport, {file, book});
  }
  std::string Confirmation() const { return Confirmation(file_, path_); }
  // The messages of an import that opened and ended: the question, the
  // reader's messages during it, and the result with its notes.
  std::vector<std::string> Shown(const std::vector<std::string>& during, const std::string& result) const {
    std::vector<std::string> shown{Confirmation()};
    shown.insert(shown.end(), during.begin(), during.end());
    shown.push_back(result);
    return shown;
  }

  NotedPrompts prompts_;
  NameMatcher matcher_{{{"Last", kFieldLastName},
                        {"First", kFieldFirstName},
                        {"Company", kFieldOrganization},
                        {"City", kFieldCity},
                        {"Note", kFieldNote},
                        {"Date1", kFieldEvent1Date},
                        {"Date2", kFieldEvent2Date},
                        {"Changed", kFieldLastModified}}};
  NotedView view_;
  std::vector<int32_t> added_;
  std::string file_;
};
