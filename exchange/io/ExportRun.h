#pragma once

// Runs an export over an open book: the listed or selected rows of a view
// (record ids in list order) through a record writer or into a text export
// file, and the mail-merge file of the greeting-card bridge. Long runs show
// the wait cursor and step the status-bar meter. A run that stops early
// leaves no file under the user's name and says how far it came; success is
// reported only when the file is in place.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/io/ExchangeFieldOrder.h"

class CExporter;
class CExportWriterSet;
class CKelvorDocData;

class CExportRun {
 public:
  // Modes of ExportMailMergeFile besides "all" and "the listed ids".
  static constexpr int kMailMergeGroup = 2;
  // The text of the end of a text export.
  static constexpr const char* kTextExportDone = "Export is complete";

  // The document and its database must outlive the run.
  explicit CExportRun(CKelvorDocData& document) : document_(document) {}

  // Exports rows through writer into path and reports the result (the Word
  // mail-merge file gets its instructions instead); true when the file is in
  // place whole.
  bool RunExport(CExporter& writer, const std::string& path, const std::vector<int32_t>& rows);

  // Writes fileName in the program folder with every field: the members of
  // the group named by text's first line (mode 2), every record (all), or
  // the records whose ids are the second line of each pair of lines of
  // text. False without a database or when the file cannot be written.
  bool ExportMailMergeFile(const std::string& text, const std::string& fileName, bool all, int mode);

  // Writes "Comma Delimited", "Tab Delimited" or "Fixed Width" text of the
  // included fields (include[k] for place k of the standard order).
  void ExportText(const std::string& formatText, const std::string& path, const std::vector<int32_t>& rows,
                  const int32_t (&include)[kExchangeOrderSize]);
  bool WriteTextExportHeader(CExportWriterSet& writers, const int32_t (&include)[kExchangeOrderSize],
                             const ExchangeOrder& order);
  bool WriteTextExportRecord(CExportWriterSet& writers, const int32_t (&include)[kExchangeOrderSize],
                             const ExchangeOrder& order);

  // The text format id of a format text; 0 for another text.
  static int TextFormatId(const std::string& formatText);

 private:
  // Makes each row's record current and writes it, stepping the meter at
  // each new percentage; the number written before the first failure.
  template <class Write>
  size_t WriteRows(const std::vector<int32_t>& rows, Write write);
  // The record ids of the mail-merge file.
  std::vector<int32_t> MailMergeIds(const std::string& text, bool all, int mode);
  std::vector<int32_t> BookIds(int group);

  CKelvorDocData& document_;
  // The record text and the field text being made, kept for the next record.
  std::string recordText_;
  std::string fieldText_;
};
