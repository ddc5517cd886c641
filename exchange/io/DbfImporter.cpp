#include "exchange/io/DbfImporter.h"

#include <algorithm>
#include <cstring>

#include "core/services/ABUtility.h"
#include "exchange/io/DbfLayout.h"
#include "resources/StringIds.h"

namespace {

// Version bytes of the dBASE-family tables whose records this reader takes:
// FoxBase, dBASE III to V with and without memo files, Visual FoxPro,
// FoxPro with memo.
constexpr uint8_t kKnownVersions[] = {0x02, 0x03, 0x04, 0x05, 0x30, 0x31, 0x32, 0x43,
                                      0x63, 0x83, 0x8B, 0x8E, 0xCB, 0xF5, 0xFB};
// A header holds the table descriptor, at least one column and the terminator.
constexpr size_t kLeastHeaderSize = 2 * sizeof(DbfColumnDescriptor) + 1;
constexpr size_t kNameLength = 10;
// Column types taken as text.
constexpr char kOfferedTypes[] = "CNFDL";
constexpr char kMemoType = 'M';

uint32_t Little(const uint8_t* bytes, int count) {
  uint32_t value = 0;
  for (int k = count - 1; k >= 0; --k) value = value << 8 | bytes[k];
  return value;
}

bool IsKnownVersion(uint8_t version) {
  return std::find(std::begin(kKnownVersions), std::end(kKnownVersions), version) != std::end(kKnownVersions);
}

// The text between from and from + length, up to a zero byte, trimmed.
std::string TrimmedText(const char* from, size_t length) {
  std::string text(from, strnlen(from, length));
  CABUtility::TrimString(text);
  return text;
}

}  // namespace

bool CDbfImporter::Init() {
  columns_.clear();
  return CImporter::Init();
}

int CDbfImporter::MissingFileMessage() const { return kMsgImportMissing; }

bool CDbfImporter::OpenBytes(std::string bytes) {
  if (!IsInitialised()) return false;
  bytes_ = std::move(bytes);
  if (ReadDbfHeader() && ReadHeader()) return true;
  Close();
  return false;
}

bool CDbfImporter::Refuse(int stringId) {
  Report(stringId);
  return false;
}

bool CDbfImporter::ReadDbfHeader() {
  if (bytes_.size() < sizeof(DbfTableDescriptor)) return Refuse(kMsgImportFormat);
  DbfTableDescriptor table;
  std::memcpy(&table, bytes_.data(), sizeof table);
  if (!IsKnownVersion(table.version)) return Refuse(kMsgDbfVersion);
  recordCount_ = Little(table.recordCount, 4);
  headerSize_ = Little(table.headerSize, 2);
  recordSize_ = Little(table.recordSize, 2);
  if (recordSize_ == 0 || headerSize_ < kLeastHeaderSize || headerSize_ > bytes_.size())
    return Refuse(kMsgImportFormat);
  if ((bytes_.size() - headerSize_) / recordSize_ != recordCount_) return Refuse(kMsgImportFormat);
  if (!ReadColumns()) return false;
  size_t used = 1;  // the deletion flag
  for (const Column& column : columns_) used += column.length;
  if (used > recordSize_) return Refuse(kMsgImportFormat);
  next_ = 0;
  return true;
}

bool CDbfImporter::ReadColumns() {
  columns_.clear();
  memoColumn_ = -1;
  size_t at = sizeof(DbfTableDescriptor);
  for (; at < headerSize_ && static_cast<uint8_t>(bytes_[at]) != kDbfHeaderTerminator;
       at += sizeof(DbfColumnDescriptor)) {
    if (at + sizeof(DbfColumnDescriptor) > headerSize_) break;
    if (columns_.size() + 1 >= static_cast<size_t>(kMaxColumns)) return Refuse(kMsgImportIncomplete);
    DbfColumnDescriptor descriptor;
    std::memcpy(&descriptor, bytes_.data() + at, sizeof descriptor);
    Column column;
    column.length = descriptor.length;
    column.offered = descriptor.type != '\0' && std::strchr(kOfferedTypes, descriptor.type) != nullptr;
    if (column.offered) column.name = TrimmedText(descriptor.name, kNameLength);
    if (descriptor.type == kMemoType) memoColumn_ = static_cast<int>(columns_.size());
    columns_.push_back(column);
  }
  if (at >= headerSize_ || static_cast<uint8_t>(bytes_[at]) != kDbfHeaderTerminator || columns_.empty())
    return Refuse(kMsgImportFormat);
  return true;
}

bool CDbfImporter::ReadHeader() {
  for (const Column& column : columns_) AddColumnName(column.name);
  return MatchFields();
}

bool CDbfImporter::ReadRecord(AddrRec* record) {
  if (next_ >= recordCount_ || bytes_.empty()) return false;
  StepMeter(next_, recordCount_);
  const char* at = bytes_.data() + headerSize_ + size_t{next_} * recordSize_ + 1;
  for (size_t k = 0; k < columns_.size(); ++k) {
    if (columns_[k].offered) SetField(record, TrimmedText(at, columns_[k].length), static_cast<int>(k));
    at += columns_[k].length;
  }
  ApplyDefaults(record);
  ++next_;
  return true;
}

bool CDbfImporter::Close() {
  bytes_.clear();
  bytes_.shrink_to_fit();
  return true;
}
