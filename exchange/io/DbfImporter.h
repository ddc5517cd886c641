#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/io/Importer.h"

// Reads a dBASE table. The header is checked whole before any record is
// read: a known version byte, column descriptors ending at the terminator
// inside the header, 1 to 99 columns whose lengths fit the record size, and
// exactly the declared number of records in the file. Text, number, date
// and logical columns are offered for matching, as their trimmed text;
// memo, binary, integer, time-stamp and other columns are passed over.
// Deleted records are imported like any other.
class CDbfImporter : public CImporter {
 public:
  explicit CDbfImporter(const ProgramOptions& options) : CImporter(options) {}

  bool Init() override;
  bool OpenBytes(std::string bytes) override;
  bool ReadHeader() override;
  bool ReadRecord(AddrRec* record) override;
  bool Close() override;
  // Checks the header and reads the column descriptors; false with the
  // reason shown.
  virtual bool ReadDbfHeader();

  int GetRecordCount() const { return static_cast<int>(recordCount_); }
  // The last memo column, -1 when none.
  int GetMemoColumn() const { return memoColumn_; }

 protected:
  int MissingFileMessage() const override;

 private:
  struct Column {
    std::string name;
    size_t length = 0;
    bool offered = false;
  };
  // Reads the descriptors up to the terminator; false when there is none
  // inside the header.
  bool ReadColumns();
  bool Refuse(int stringId);

  std::string bytes_;
  size_t headerSize_ = 0;
  size_t recordSize_ = 0;
  uint32_t recordCount_ = 0;
  uint32_t next_ = 0;
  int memoColumn_ = -1;
  std::vector<Column> columns_;
};
