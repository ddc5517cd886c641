#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "exchange/io/DbfLayout.h"
#include "exchange/io/ImportCodePage.h"
#include "exchange/io/Importer.h"

// Reads a dBASE table (FoxBase and dBASE II tables too, in their own
// layout). The header is checked whole before any record is read: a known
// version byte, column descriptors ending at the terminator (CR, or LF as
// some writers end them) inside the header, 1 to 99 columns each lying
// within the record (and, in a Visual FoxPro table, where its descriptor
// places it, counted from the first column's place), at least one column that can be matched, and exactly the
// declared number of records in the file. A text column's length above 255
// bytes is read from its two bytes. Text, number, date and logical columns
// are offered for matching, as their trimmed text; a number of asterisks
// only (a value that did not fit its column) is empty. Memo, binary,
// integer, time-stamp and other columns are passed over. Texts are read in the code page that a
// ".cpg" file beside the table names, else in the one of the header's
// language byte, else as the text readers guess; a date column's values
// (YYYYMMDD) become dates in the user's short-date form. Records marked as
// deleted are passed over and counted.
class CDbfImporter : public CImporter {
 public:
  explicit CDbfImporter(const ProgramOptions& options) : CImporter(options) {}

  bool Init() override;
  // Reads the table and the ".cpg" file beside it, when there is one.
  bool Open(const std::string& path) override;
  bool OpenBytes(std::string bytes) override;
  bool ReadHeader() override;
  bool ReadRecord(AddrRec* record) override;
  bool Close() override;
  // Checks the header and reads the column descriptors; false with the
  // reason shown.
  virtual bool ReadDbfHeader();

  // The text of the ".cpg" file that names the table's code page; taken by
  // OpenBytes until Init.
  void SetCodePageName(std::string name) { codePageName_ = std::move(name); }

  int GetRecordCount() const { return static_cast<int>(recordCount_); }
  // The last memo column, -1 when none.
  int GetMemoColumn() const { return memoColumn_; }
  // Records passed over because they are marked as deleted.
  int GetDeletedCount() const { return deleted_; }

 protected:
  int MissingFileMessage() const override;
  void ResultNotes(std::string& text) const override;

 private:
  struct Column {
    std::string name;
    size_t offset = 0;   // in the record, after the deletion flag
    uint32_t placed = 0; // where a Visual FoxPro descriptor places it
    size_t length = 0;
    bool offered = false;
    bool date = false;
    bool number = false;
  };
  // The header's numbers and the language byte of a dBASE III and later
  // table, or the numbers of a FoxBase or dBASE II table; false when they do
  // not fit the file.
  bool ReadDbfIIINumbers(uint8_t& language);
  bool ReadDbfIINumbers();
  // Reads the descriptors of the layout up to the terminator; false (the
  // reason shown) when there is none inside the header or no column can be
  // matched.
  bool ReadColumns(const DbfDescriptorLayout& layout);
  // The number of descriptors before the terminator (or the header's end).
  size_t CountDescriptors(const DbfDescriptorLayout& layout) const;
  // The column of the descriptor at `descriptor`, placed after the column
  // before it.
  Column ReadColumn(const char* descriptor, const DbfDescriptorLayout& layout, size_t offset);
  // False (the reason shown) when a column does not lie within the record,
  // or, in a table that places its columns, not where its descriptor says.
  bool CheckPlaces(const DbfDescriptorLayout& layout);
  bool Refuse(int stringId, std::initializer_list<std::string> values = {});
  // The bytes of a text, up to a zero byte, in Windows-1252 and trimmed;
  // characters that became '?' are counted when the text is a value.
  std::string Text(const char* from, size_t length, bool counted);
  // A date column's value in the user's short-date form; one that is not a
  // date stays as written and is counted unless its field counts it.
  std::string DateText(const std::string& value, int column);
  // A column's value as it is stored: dates in the short-date form, a
  // number that did not fit empty.
  std::string Value(const char* record, size_t k);

  std::string bytes_;
  std::string codePageName_;
  CImportCodePage codePage_;
  size_t headerSize_ = 0;
  size_t recordSize_ = 0;
  uint32_t recordCount_ = 0;
  // Visual FoxPro tables write where each column starts in its descriptor.
  bool placesColumns_ = false;
  uint32_t next_ = 0;
  int memoColumn_ = -1;
  int deleted_ = 0;
  std::vector<Column> columns_;
};
