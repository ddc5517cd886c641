#include "exchange/io/DbfImporter.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "exchange/io/DbfLayout.h"
#include "exchange/io/ImportDate.h"
#include "resources/StringIds.h"

namespace {

// Version bytes of the dBASE-family tables whose records this reader takes:
// FoxBase and dBASE II (in a layout of their own), dBASE III to V with and
// without memo files, Visual FoxPro, FoxPro with memo.
constexpr uint8_t kKnownVersions[] = {kDbfIIVersion, 0x03, 0x04, 0x05, 0x30, 0x31, 0x32, 0x43,
                                      0x63, 0x83, 0x8B, 0x8E, 0xCB, 0xF5, 0xFB};
// Version bytes of the Visual FoxPro tables, which write where each column
// starts in its descriptor.
constexpr uint8_t kPlacingVersions[] = {0x30, 0x31, 0x32};
// A header holds the table descriptor, at least one column and the terminator.
constexpr size_t kLeastHeaderSize = 2 * sizeof(DbfTableDescriptor) + 1;
constexpr size_t kNameLength = 10;
// Column types taken as text.
constexpr char kOfferedTypes[] = "CNFDL";
constexpr char kMemoType = 'M';
constexpr char kDateType = 'D';
constexpr char kTextType = 'C';
constexpr char kNumberTypes[] = "NF";
// What a writer puts in a number column whose value does not fit it.
constexpr char kNumberOverflow = '*';
// The ".cpg" file beside a table names its code page in a short line.
constexpr std::uintmax_t kLongestCodePageFile = 256;
constexpr const char* kCodePageExtensions[] = {".cpg", ".CPG"};

uint32_t Little(const uint8_t* bytes, int count) {
  uint32_t value = 0;
  for (int k = count - 1; k >= 0; --k) value = value << 8 | bytes[k];
  return value;
}

bool IsKnownVersion(uint8_t version) {
  return std::find(std::begin(kKnownVersions), std::end(kKnownVersions), version) != std::end(kKnownVersions);
}

bool PlacesColumns(uint8_t version) {
  return std::find(std::begin(kPlacingVersions), std::end(kPlacingVersions), version) != std::end(kPlacingVersions);
}

bool IsTerminator(char byte) {
  const auto value = static_cast<uint8_t>(byte);
  return value == kDbfHeaderTerminator || value == kDbfHeaderTerminatorLf;
}

bool IsOneOf(char type, const char* types) { return type != '\0' && std::strchr(types, type) != nullptr; }

// A number column's text of asterisks only: the value did not fit.
bool IsNumberOverflow(const std::string& value) {
  return !value.empty() && value.find_first_not_of(kNumberOverflow) == std::string::npos;
}

// The text of the ".cpg" file beside the table; empty when there is none.
std::string CodePageFileText(const std::string& tablePath) {
  for (const char* extension : kCodePageExtensions) {
    std::filesystem::path path(tablePath);
    path.replace_extension(extension);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kLongestCodePageFile) continue;
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (in.read(text.data(), static_cast<std::streamsize>(size))) return text;
  }
  return {};
}

}  // namespace

bool CDbfImporter::Init() {
  columns_.clear();
  codePageName_.clear();
  deleted_ = 0;
  return CImporter::Init();
}

int CDbfImporter::MissingFileMessage() const { return kMsgImportMissing; }

bool CDbfImporter::Open(const std::string& path) {
  SetCodePageName(CodePageFileText(path));
  return CImporter::Open(path);
}

bool CDbfImporter::OpenBytes(std::string bytes) {
  if (!IsInitialised()) return false;
  bytes_ = std::move(bytes);
  if (ReadDbfHeader() && ReadHeader()) return true;
  Close();
  return false;
}

bool CDbfImporter::Refuse(int stringId, std::initializer_list<std::string> values) {
  Report(stringId, values);
  return false;
}

bool CDbfImporter::ReadDbfHeader() {
  if (bytes_.empty()) return Refuse(kMsgImportFormat);
  const auto version = static_cast<uint8_t>(bytes_[0]);
  if (!IsKnownVersion(version)) return Refuse(kMsgDbfVersion);
  const bool dbaseII = version == kDbfIIVersion;
  placesColumns_ = PlacesColumns(version);
  uint8_t language = 0;
  if (!(dbaseII ? ReadDbfIINumbers() : ReadDbfIIINumbers(language))) return Refuse(kMsgImportFormat);
  std::optional<CImportCodePage> named = CImportCodePage::FromName(codePageName_);
  if (!named) named = CImportCodePage::FromDbfLanguage(language);
  codePage_ = named ? std::move(*named) : CImportCodePage();
  if (!ReadColumns(dbaseII ? kDbfIIColumnLayout : kDbfIIIColumnLayout)) return false;
  next_ = 0;
  return true;
}

// The table holds exactly the declared records.
bool CDbfImporter::ReadDbfIIINumbers(uint8_t& language) {
  if (bytes_.size() < sizeof(DbfTableDescriptor)) return false;
  DbfTableDescriptor table;
  std::memcpy(&table, bytes_.data(), sizeof table);
  recordCount_ = Little(table.recordCount, 4);
  headerSize_ = Little(table.headerSize, 2);
  recordSize_ = Little(table.recordSize, 2);
  language = table.language;
  return recordSize_ != 0 && headerSize_ >= kLeastHeaderSize && headerSize_ <= bytes_.size() &&
         (bytes_.size() - headerSize_) / recordSize_ == recordCount_;
}

// The table holds at least the declared records: it is filled up to a
// whole block after its end mark.
bool CDbfImporter::ReadDbfIINumbers() {
  if (bytes_.size() < kDbfIIHeaderSize) return false;
  DbfIITableDescriptor table;
  std::memcpy(&table, bytes_.data(), sizeof table);
  recordCount_ = Little(table.recordCount, 2);
  headerSize_ = kDbfIIHeaderSize;
  recordSize_ = Little(table.recordSize, 2);
  return recordSize_ != 0 && (bytes_.size() - headerSize_) / recordSize_ >= recordCount_;
}

size_t CDbfImporter::CountDescriptors(const DbfDescriptorLayout& layout) const {
  size_t count = 0;
  for (size_t at = layout.first;
       at + layout.size <= headerSize_ && !IsTerminator(bytes_[at]); at += layout.size)
    ++count;
  return count;
}

bool CDbfImporter::ReadColumns(const DbfDescriptorLayout& layout) {
  columns_.clear();
  memoColumn_ = -1;
  const size_t count = CountDescriptors(layout);
  if (count >= static_cast<size_t>(kMaxColumns))
    return Refuse(kMsgDbfTooManyColumns, {std::to_string(count), std::to_string(kMaxColumns - 1)});
  const size_t terminator = layout.first + count * layout.size;
  if (count == 0 || terminator >= headerSize_ || !IsTerminator(bytes_[terminator])) return Refuse(kMsgImportFormat);
  size_t offset = 1;  // after the deletion flag
  for (size_t k = 0; k < count; ++k) {
    const char* descriptor = bytes_.data() + layout.first + k * layout.size;
    if (descriptor[layout.type] == kMemoType) memoColumn_ = static_cast<int>(k);
    columns_.push_back(ReadColumn(descriptor, layout, offset));
    offset += columns_.back().length;
  }
  if (!CheckPlaces(layout)) return false;
  if (std::none_of(columns_.begin(), columns_.end(), [](const Column& c) { return c.offered; }))
    return Refuse(kMsgDbfNoColumnToMatch);
  return true;
}

CDbfImporter::Column CDbfImporter::ReadColumn(const char* descriptor, const DbfDescriptorLayout& layout,
                                              size_t offset) {
  const char type = descriptor[layout.type];
  Column column;
  column.offset = offset;
  column.length = static_cast<uint8_t>(descriptor[layout.length]);
  if (type == kTextType && layout.textLengthInTwoBytes)
    column.length |= size_t{static_cast<uint8_t>(descriptor[layout.decimals])} << 8;
  column.offered = IsOneOf(type, kOfferedTypes);
  column.date = type == kDateType;
  column.number = IsOneOf(type, kNumberTypes);
  if (placesColumns_) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(descriptor);
    column.placed = Little(bytes + offsetof(DbfColumnDescriptor, displacement), 4);
  }
  if (column.offered) column.name = Text(descriptor, kNameLength, false);
  return column;
}

// Writers of Visual FoxPro tables count a column's place from the record's
// start or from after its deletion flag: the places are compared with the
// first column's. A table whose places are all 0 does not give them.
bool CDbfImporter::CheckPlaces(const DbfDescriptorLayout& layout) {
  const bool placed =
      placesColumns_ && std::any_of(columns_.begin(), columns_.end(), [](const Column& c) { return c.placed != 0; });
  for (size_t k = 0; k < columns_.size(); ++k) {
    const Column& column = columns_[k];
    const int64_t place = int64_t{column.placed} - columns_.front().placed;
    const bool misplaced = placed && place != static_cast<int64_t>(column.offset) - 1;
    if (column.offset + column.length <= recordSize_ && !misplaced) continue;
    const char* descriptor = bytes_.data() + layout.first + k * layout.size;
    return Refuse(kMsgDbfColumnOutsideRecord, {Text(descriptor, kNameLength, false)});
  }
  return true;
}

bool CDbfImporter::ReadHeader() {
  for (const Column& column : columns_) AddColumnName(column.name);
  return MatchFields();
}

std::string CDbfImporter::Text(const char* from, size_t length, bool counted) {
  DecodedText decoded = codePage_.Decode(std::string_view(from, strnlen(from, length)));
  if (counted) AddReplacedCount(decoded.replaced);
  CABUtility::TrimString(decoded.text);
  return std::move(decoded.text);
}

std::string CDbfImporter::DateText(const std::string& value, int column) {
  if (CImportDate::IsBlankDbfDate(value)) return {};
  if (std::optional<std::string> shortDate = CImportDate::IsoToShortDate(value)) return *shortDate;
  const int fieldId = FieldOfColumn(column);
  if (fieldId >= 0 && CABUtility::GetFieldValueType(fieldId) != kValueDate) CountUnreadDate();
  return value;
}

std::string CDbfImporter::Value(const char* record, size_t k) {
  const Column& column = columns_[k];
  std::string value = Text(record + column.offset, column.length, true);
  if (column.date) return DateText(value, static_cast<int>(k));
  if (column.number && IsNumberOverflow(value)) value.clear();
  return value;
}

bool CDbfImporter::ReadRecord(AddrRec* record) {
  for (; next_ < recordCount_ && !bytes_.empty(); ++next_) {
    const char* at = bytes_.data() + headerSize_ + size_t{next_} * recordSize_;
    if (*at != kDbfDeleted) break;
    ++deleted_;
  }
  if (next_ >= recordCount_ || bytes_.empty()) return false;
  StepMeter(next_, recordCount_);
  const char* at = bytes_.data() + headerSize_ + size_t{next_} * recordSize_;
  for (size_t k = 0; k < columns_.size(); ++k) {
    const int column = static_cast<int>(k);
    if (columns_[k].offered && FieldOfColumn(column) >= 0) SetField(record, Value(at, k), column);
  }
  ApplyDefaults(record);
  ++next_;
  return true;
}

void CDbfImporter::ResultNotes(std::string& text) const {
  CImporter::ResultNotes(text);
  AppendNote(text, deleted_, kMsgDeletedNotImported);
}

bool CDbfImporter::Close() {
  bytes_.clear();
  bytes_.shrink_to_fit();
  return true;
}
