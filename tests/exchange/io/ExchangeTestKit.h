#pragma once

// What the import and export tests share: message boxes noted and answered
// without a display, a field matcher that maps columns by name, a book in a
// temporary home with its data services, and file helpers.

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/StatusPanes.h"
#include "core/services/UserPrompts.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/BookEditNotice.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/ExchangeMessages.h"
#include "exchange/io/ImportUi.h"
#include "exchange/io/ImportView.h"
#include "exchange/io/Importer.h"
#include "tests/core/services/IntlFixture.h"

// Notes every message box (Windows-1252 text as shown) and answers each
// with `answer` (wxOK, wxYES or wxNO).
class NotedPrompts : public UserPrompts {
 public:
  explicit NotedPrompts(int answer = wxYES) : answer_(answer), previous_(Install(this)) {}
  ~NotedPrompts() override { Install(previous_); }
  int ShowMessage(const std::string& text, long style) override {
    shown.push_back(text);
    return (style & wxYES_NO) ? answer_ : wxOK;
  }
  void BeginBusy() override { ++busy; }
  void EndBusy() override { --busy; }

  std::vector<std::string> shown;
  int busy = 0;

 private:
  int answer_;
  UserPrompts* previous_;
};

// Notes the status-bar meter's steps.
class NotedMeter : public StatusPanes {
 public:
  NotedMeter() : previous_(Install(this)) {}
  ~NotedMeter() override { Install(previous_); }
  void SetPaneText(int, const std::string&) override {}
  void SetDispatchAll(bool) override {}
  void SetMeter(int percent, bool) override { steps.push_back(percent); }

  std::vector<int> steps;

 private:
  StatusPanes* previous_;
};

// Matches each file column whose name is a key to the exchange place of the
// field id it maps to; cancels when cancel is set. Notes the names offered.
class NameMatcher : public ImportUi {
 public:
  explicit NameMatcher(std::map<std::string, int> byName) : byName_(std::move(byName)), previous_(Install(this)) {}
  ~NameMatcher() override { Install(previous_); }
  bool MatchFields(CKelvorDocData&, const std::vector<std::string>& names, ColumnMap& map) override {
    offered = names;
    for (size_t column = 0; column < names.size(); ++column) {
      const auto it = byName_.find(names[column]);
      if (it == byName_.end()) continue;
      for (int k = 0; k < kExchangeFieldCount; ++k)
        if (ImportFieldOrder[k] == it->second && map[k] == -1) map[k] = static_cast<int16_t>(column);
    }
    return !cancel;
  }
  bool ChooseFile(std::string&, const std::string&) override { return false; }
  // Matches by these names from now on.
  void MatchNames(std::map<std::string, int> byName) { byName_ = std::move(byName); }

  std::vector<std::string> offered;
  bool cancel = false;

 private:
  std::map<std::string, int> byName_;
  ImportUi* previous_;
};

// Notes what the import and merge loops do to the view's lists, and the
// addresses the book announces as added, as the view's lists take them; the
// list shows a row of every record unless told otherwise.
class NotedView : public ImportView {
 public:
  NotedView()
      : edits_(CBookEditNotice::Subscribe([this](CABDatabase&, const BookEdit& edit) {
          if (edit.kind != BookEdit::Kind::kAdded) return;
          ++announcements;
          rows.insert(rows.end(), edit.ids.begin(), edit.ids.end());
        })) {}
  // Forgets what it noted.
  void Reset() {
    showsRows = true;
    begun = endings = statusUpdates = announcements = 0;
    rows.clear();
  }

  bool EndInPlaceEdit() override { return true; }
  void BeginRows() override { ++begun; }
  void EndRows() override { ++endings; }
  bool ShowsAll(const std::vector<int32_t>&) override { return showsRows; }
  void UpdateStatus() override { ++statusUpdates; }

  bool showsRows = true;
  int begun = 0;
  int endings = 0;
  int statusUpdates = 0;
  // The ids of the announced additions, and how many announcements told them.
  std::vector<int32_t> rows;
  int announcements = 0;

 private:
  CBookEditNotice::Subscription edits_;
};

// A blank record with its extension, as the import loop hands it to a reader.
struct BlankRecord : AddrRecBuffer {
  std::string Field(int fieldId) const { return std::string(GetFieldText(&rec, fieldId)); }
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A new book in a temporary home, its data services and the labels set;
// dates as "M/d/yy".
class BookFixture : public IntlFixture {
 protected:
  void SetUp() override {
    SetDatePicture("M/d/yy");
    options_.customField1 = "Boat";
    options_.customField2 = "Car";
    options_.customPhone1 = "Office";
    options_.customPhone2 = "Cabin";
    path_ = home_.Path("Fixture.AB2");
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.CreateFile(path_));
    doc_.SetDatabase(&db_);
    doc_.SetPath(path_);
  }
  void TearDown() override { db_.CloseFile(); }

  // Adds an address with these fields (Windows-1252); its id.
  int32_t Add(const std::vector<std::pair<int, std::string>>& fields) {
    EXPECT_TRUE(db_.BlankRecord());
    for (const auto& [id, text] : fields) {
      if (id == kFieldNote) {
        StoreFieldText(db_.GetCurrent()->note, sizeof db_.GetCurrent()->note, text.c_str());
      } else {
        db_.SetField(id, text.c_str());
      }
    }
    EXPECT_TRUE(db_.AddRecord());
    return db_.GetCurrent()->id;
  }

  // Writes bytes to a file, opens it with reader and reads every record
  // into records; false when the open failed.
  bool ImportFile(CImporter& reader, const std::string& bytes, std::deque<BlankRecord>& records) {
    reader.Init();
    reader.Attach(&doc_);
    const std::string file = home_.Path("import.bin");
    WriteBytes(file, bytes);
    if (!reader.Open(file)) return false;
    for (;;) {
      records.emplace_back();
      if (!reader.ReadRecord(&records.back().rec)) break;
    }
    records.pop_back();
    return reader.Close();
  }

  ProgramOptions options_;
  std::string path_;
  CABAddressDatabase db_;
  CKelvorDocData doc_{options_};
};

// The message of a string id with its places filled, as shown.
inline std::string Message(int stringId, std::initializer_list<std::string> values = {}) {
  return CExchangeMessages::Text(stringId, values);
}
