#pragma once

// The base of the import readers: the names of the file's columns, the map
// from the exchanged fields to those columns, storing a value into a record
// field, and the confirmation and result messages. Each
// reader knows one file format.
//
// A reader lives for one import:
//   construct -> Init -> Attach -> ConfirmImport -> Open
//   (header and field matching) -> ReadRecord until false -> Close ->
//   ReportResult.
// Readers read the whole file when they open it and never trust a count or
// length the file gives.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/record/AddrRec.h"
#include "core/services/HelpIds.h"
#include "exchange/io/ImportUi.h"

class CKelvorDocData;
struct ProgramOptions;

class CImporter {
 public:
  static constexpr int kMaxColumns = 100;
  static constexpr size_t kColumnNameMax = 59;
  // Help id of every message of the readers.
  static constexpr int kHelpImport = kHelpImportMessages;
  // Files larger than this are refused before they are read: a book holds
  // 2002 addresses, far less than this.
  static constexpr size_t kMaxFileSize = size_t{256} << 20;

  // options give the labels every imported record gets; they must outlive
  // the reader.
  explicit CImporter(const ProgramOptions& options);
  virtual ~CImporter() = default;
  CImporter(const CImporter&) = delete;
  CImporter& operator=(const CImporter&) = delete;

  virtual bool Init();
  virtual void Attach(CKelvorDocData* document) { document_ = document; }
  // Reads the file and its header (with the field matching); on failure the
  // reader is closed and false returned, the reason shown.
  virtual bool Open(const std::string& path);
  // The same on bytes already read.
  virtual bool OpenBytes(std::string bytes) = 0;
  virtual bool ReadHeader() = 0;
  // Fills the next record (a blank record with its extension handed in);
  // false when no further record follows. A reader writes each field at
  // most once, as a text and its terminating zero, and changes a text only
  // within it: the import loop makes the record blank again from that.
  virtual bool ReadRecord(AddrRec* record) = 0;
  virtual bool Close();
  // The count imported, then the reader's notes (ResultNotes) when there
  // are any.
  virtual void ReportResult();
  virtual bool MatchFields();
  // Stores the value of file column `column` into the field matched to it.
  // A date written as ISO 8601 is taken in the user's short-date form. An
  // event date that does not parse leaves its field empty (the parser's
  // message is shown for the first of them only); a date text that does not
  // parse is kept as written and counted.
  virtual void SetField(AddrRec* record, const std::string& text, int column);
  // Copies at most width - 1 characters and always terminates.
  virtual void CopyText(char* destination, const char* source, size_t width);
  virtual bool ConfirmImport(const std::string& path);
  // The program's four labels into the record.
  void ApplyDefaults(AddrRec* record);

  // ---- What the import loop keeps -------------------------------------
  int GetImportedCount() const { return imported_; }
  void SetImportedCount(int count) { imported_ = count; }
  bool GetHidden() const { return hidden_; }
  void SetHidden(bool hidden) { hidden_ = hidden; }

  // ---- State --------------------------------------------------------------
  const std::vector<std::string>& GetColumnNames() const { return names_; }
  const ImportUi::ColumnMap& GetColumnMap() const { return map_; }
  void SetColumnMap(const ImportUi::ColumnMap& map);
  // Characters of the file that became '?'.
  int GetReplacedCount() const { return replaced_; }
  // Values cut at their field's width.
  int GetShortenedCount() const { return shortened_; }
  // Dates of the file left empty because they did not parse.
  int GetEmptiedDateCount() const { return emptiedDates_; }
  // Dates of the file kept as written because they could not be read as dates.
  int GetUnreadDateCount() const { return unreadDates_; }
  // True once ReadRecord has stopped at a record not in the format (the
  // reason shown) rather than at the end of the file.
  bool HasFailed() const { return failed_; }

 protected:
  bool IsInitialised() const { return initialised_; }
  // The message shown when the file does not exist.
  virtual int MissingFileMessage() const;
  // Stores a column name (cut to 59 characters, blanks trimmed); false once
  // 100 names are held.
  bool AddColumnName(const std::string& name);
  void SetReplacedCount(int count) { replaced_ = count; }
  void AddReplacedCount(int count) { replaced_ += count; }
  void CountUnreadDate() { ++unreadDates_; }
  // The field the values of file column `column` go to, or -1.
  int FieldOfColumn(int column) const;
  // Appends to text, after a blank line, the notes of the end message: the
  // characters that became '?', the values shortened to their field and the
  // dates left empty or kept as written, when there were any.
  virtual void ResultNotes(std::string& text) const;
  // Appends the message stringId with count to text when count is not 0.
  static void AppendNote(std::string& text, int count, int stringId);
  void MarkFailed() { failed_ = true; }
  // Copies text into a field of this width as CopyText does; a text the
  // field cannot hold whole is counted as shortened.
  void StoreCut(char* destination, const std::string& text, size_t width);
  // Shows one of the readers' messages.
  static void Report(int stringId, std::initializer_list<std::string> values = {});
  // Percent of done of total for the status-bar meter, held within 1..99.
  static void StepMeter(size_t done, size_t total);
  // Reads the whole file; false (nothing shown) when it cannot be read.
  static bool ReadFile(const std::string& path, std::string& bytes);
  CKelvorDocData* GetDocument() const { return document_; }

 private:
  // A date field's value: an event date parsed, a date text stored as it is.
  void StoreDate(AddrRec* record, int fieldId, const std::string& text);
  // A text field's value, cut to the field.
  void StoreText(AddrRec* record, int fieldId, const std::string& text);

  const ProgramOptions& options_;
  CKelvorDocData* document_ = nullptr;
  std::vector<std::string> names_;
  ImportUi::ColumnMap map_;
  // The field the values of each file column go to (the first exchange
  // place matched to the column), or -1; made with the map, so that a value
  // finds its field without searching the map.
  std::vector<int> columnFields_;
  int imported_ = 0;
  bool hidden_ = false;
  bool initialised_ = false;
  int replaced_ = 0;
  int shortened_ = 0;
  int emptiedDates_ = 0;
  int unreadDates_ = 0;
  bool failed_ = false;
};
