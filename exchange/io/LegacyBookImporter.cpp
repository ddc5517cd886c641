/*
 * Imports an address book kept as a record file, a schema file and a group file. Open derives the
 * three paths from the chosen one; OpenBytes loads the side files, checks the signatures, sets a
 * fixed column map and reads the slot count. ReadRecord then walks the slots with next_, passing
 * over free ones, and fills one record from each used slot. The file contents stay in memory until
 * Close, and SlotInFile must succeed before the current slot is read.
 */
#include "exchange/io/LegacyBookImporter.h"

#include <wx/defs.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "core/record/FieldIds.h"
#include "core/services/ABUtility.h"
#include "core/services/TableText.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/ExchangeMessages.h"
#include "exchange/io/LegacyBookLayout.h"
#include "resources/StringIds.h"

namespace {

// Each column's width and the field it feeds.
struct LegacyColumn {
  int width;
  int fieldId;
};

// The order is that of the texts within a slot: TakeColumns adds up the widths to find each text,
// and ReadHeader uses the row's index as the column number.
constexpr LegacyColumn kLegacyColumns[CLegacyBookImporter::kColumns] = {
    {41, kFieldOrganization}, {41, kFieldJobTitle},    {16, kFieldFirstName},     {26, kFieldLastName},
    {36, kFieldAddressLine1}, {36, kFieldAddressLine2}, {21, kFieldCity},         {11, kFieldState},
    {11, kFieldZip},          {16, kFieldCountry},      {26, kFieldWorkPhone},    {5, kFieldWorkPhoneExt},
    {26, kFieldHomePhone},    {5, kFieldHomePhoneExt},  {26, kFieldWorkFax},      {97, kFieldNote},
};

constexpr int ColumnsWidth() {
  int sum = 0;
  for (const LegacyColumn& column : kLegacyColumns) sum += column.width;
  return sum;
}
// The widths add up to 440. A wrong width would shift the columns after it, so the build stops
// when the sum no longer matches the slot.
static_assert(ColumnsWidth() == sizeof(LegacyRecordSlot::columns));

// Works from the last byte down, so the bytes 02 01 give 0x0102 = 258. It checks no bounds: the
// caller makes sure that offset + size lies within bytes.
uint32_t Little(const std::string& bytes, size_t offset, size_t size) {
  uint32_t value = 0;
  for (size_t k = size; k-- > 0;) value = (value << 8) | static_cast<uint8_t>(bytes[offset + k]);
  return value;
}

// True when bytes hold the text at offset.
bool HasText(const std::string& bytes, size_t offset, const std::string& text) {
  return bytes.compare(offset, text.size(), text) == 0;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

// The file at path, else the one in its folder whose name differs only in
// letter case (books copied from other systems often have lower-case
// extensions), else path itself.
std::string FileInAnyCase(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path wanted(path);
  if (std::filesystem::exists(wanted, ec)) return path;
  const std::filesystem::path folder = wanted.has_parent_path() ? wanted.parent_path() : ".";
  const std::string name = wanted.filename().string();
  // With an error code the iterator does not throw; a folder that cannot be listed ends the loop
  // and path is returned unchanged.
  for (std::filesystem::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec))
    if (SameIgnoringCase(entry->path().filename().string(), name)) return (folder / entry->path().filename()).string();
  return path;
}

}  // namespace

int CLegacyBookImporter::MissingFileMessage() const { return kMsgLegacyRecordsMissing; }

void CLegacyBookImporter::ReadSideFile(const std::string& path, std::string& bytes, bool& isOpen) {
  isOpen = ReadFile(path, bytes);
  if (!isOpen) Report(kMsgImportUnopenable);
}

bool CLegacyBookImporter::Open(const std::string& path) {
  const std::string records = TableText(kStrLegacyRecordExtension);
  const std::string schema = TableText(kStrLegacySchemaExtension);
  const std::string groups = TableText(kStrLegacyGroupExtension);
  if (records.empty() || schema.empty() || groups.empty()) return false;
  const std::string base = std::filesystem::path(path).replace_extension().string();
  // Both side paths are set before the base class opens the record file, because OpenSideFiles
  // takes an empty schema path to mean that there are no side files.
  schemaPath_ = FileInAnyCase(base + schema);
  groupPath_ = FileInAnyCase(base + groups);
  return CImporter::Open(FileInAnyCase(base + records));
}

bool CLegacyBookImporter::OpenBytes(std::string bytes) {
  if (!IsInitialised()) return false;
  records_ = std::move(bytes);
  if (OpenSideFiles() && OpenRecords()) return true;
  Close();
  return false;
}

// The schema and group files beside the record file, when the book was
// opened by its path: a missing schema file is reported and passed over, a
// missing group file asks whether to go on without groups.
bool CLegacyBookImporter::OpenSideFiles() {
  if (schemaPath_.empty()) return true;
  std::error_code ec;
  if (std::filesystem::exists(schemaPath_, ec))
    ReadSideFile(schemaPath_, schema_, hasSchema_);
  else
    Report(kMsgImportMissing);
  if (std::filesystem::exists(groupPath_, ec)) {
    // A group file that cannot be read is reported but does not stop the import: hasGroups_ is
    // false and the records come in without groups.
    ReadSideFile(groupPath_, groups_, hasGroups_);
    return true;
  }
  return CExchangeMessages::Show(kMsgLegacyGroupsMissing, kHelpImport, {}, wxYES_NO) == wxYES;
}

bool CLegacyBookImporter::OpenRecords() { return CheckSignatures() && ReadHeader() && ReadRecordCount(); }

bool CLegacyBookImporter::CheckSignatures() {
  const auto check = [](const std::string& bytes, size_t offset, int signatureId) {
    const std::string signature = TableText(signatureId);
    // The size is tested first because compare throws when offset lies past the end. A file that
    // is too short is thus reported as incomplete, not as having the wrong format.
    if (bytes.size() < offset + signature.size()) {
      Report(kMsgImportIncomplete);
      return false;
    }
    if (!HasText(bytes, offset, signature)) {
      Report(kMsgImportFormat);
      return false;
    }
    return true;
  };
  if (hasSchema_ && !check(schema_, offsetof(LegacySchemaHead, signature), kStrLegacySchemaSignature)) return false;
  return check(records_, offsetof(LegacyRecordFileHead, signature), kStrLegacyRecordSignature);
}

bool CLegacyBookImporter::ReadHeader() {
  ImportUi::ColumnMap map;
  // The map is indexed by position in ImportFieldOrder, not by field id, and holds column numbers;
  // a field that no column feeds keeps -1.
  map.fill(-1);
  for (int column = 0; column < kColumns; ++column)
    for (int k = 0; k < kExchangeFieldCount; ++k)
      if (ImportFieldOrder[k] == kLegacyColumns[column].fieldId) map[k] = static_cast<int16_t>(column);
  SetColumnMap(map);
  return true;
}

bool CLegacyBookImporter::ReadRecordCount() {
  const size_t at = offsetof(LegacyRecordFileHead, slotCountPlusOne);
  if (records_.size() < at + 4) return false;
  // The file stores the slot count plus one, so 4 means 3 slots. The subtraction is done in 64
  // bits so that a stored 0 gives -1, which max raises to 0, instead of wrapping.
  slots_ = std::max<int64_t>(0, int64_t{Little(records_, at, 4)} - 1);
  next_ = 0;
  return true;
}

size_t CLegacyBookImporter::SlotOffset(int64_t slot) {
  // Page 0 holds the file head, so slot 0 starts at 1 x 512 + 4 = 516 and slot 2 at 3 x 512 + 4 =
  // 1540.
  return static_cast<size_t>(slot + 1) * kLegacyPageSize + kLegacySlotStart;
}

bool CLegacyBookImporter::SlotInFile() {
  // The slot's 458 bytes must be present, but not the rest of its page: slot 0 needs 516 + 458 =
  // 974 bytes.
  if (SlotOffset(next_) + sizeof(LegacyRecordSlot) <= records_.size()) return true;
  ReportShortRead();
  return false;
}

// The count is of the addresses the file really holds, whatever number of
// slots it states.
void CLegacyBookImporter::ReportShortRead() {
  Report(kMsgImportPartial, {std::to_string(GetImportedCount()), std::to_string(UsedSlotsHeld())});
  MarkFailed();
}

int64_t CLegacyBookImporter::UsedSlotsHeld() const {
  int64_t held = 0;
  for (int64_t slot = 0; slot < slots_ && SlotOffset(slot) < records_.size(); ++slot)
    if (!IsFreeSlot(slot)) ++held;
  return held;
}

bool CLegacyBookImporter::IsFreeSlot(int64_t slot) const {
  // The length is given explicitly because the mark contains zero bytes. The substr below throws
  // when the slot starts past the end of the file, so callers check that first.
  const std::string_view free(reinterpret_cast<const char*>(kLegacyFreeSlot), sizeof kLegacyFreeSlot);
  return std::string_view(records_).substr(SlotOffset(slot), free.size()) == free;
}

bool CLegacyBookImporter::ReadGroupName() {
  groupName_.clear();
  const uint32_t number = Little(records_, SlotOffset(next_) + offsetof(LegacyRecordSlot, group), 2);
  if (number == 0) return true;  // no group
  // Group 9 is entry 1 of page 2, so its name starts at 2 x 512 + 1 x 72 + 34 = 1130.
  const size_t entry = (number - 1) % kLegacyGroupsPerPage;
  const size_t page = (number - 1) / kLegacyGroupsPerPage + 1;
  const size_t at = page * kLegacyPageSize + entry * kLegacyGroupEntrySize + kLegacyGroupNameOffset;
  if (at + kLegacyGroupNameSize > groups_.size()) return false;
  const std::string name = groups_.substr(at, kLegacyGroupNameSize);
  // A name filling all 40 bytes has no zero; find then returns npos and the whole name is kept.
  groupName_ = name.substr(0, name.find('\0'));
  CABUtility::TrimString(groupName_);
  return true;
}

bool CLegacyBookImporter::ReadRecord(AddrRec* record) {
  if (next_ >= slots_) return false;
  StepMeter(static_cast<size_t>(next_), static_cast<size_t>(slots_));
  for (;;) {
    if (!SlotInFile()) return false;
    if (!IsFreeSlot(next_)) break;
    // Only free slots were left, which is a normal end and not a short read.
    if (++next_ == slots_) return false;
  }
  groupName_.clear();
  // An unreadable group does not cost the record; the flag makes ReportResult mention it once,
  // however many records were affected.
  if (hasGroups_ && !ReadGroupName()) groupsFailed_ = true;
  TakeColumns(record);
  JoinGroup(record);
  ApplyDefaults(record);
  // Advances last, because the steps above locate the slot through next_.
  ++next_;
  return true;
}

void CLegacyBookImporter::TakeColumns(AddrRec* record) {
  const char* column = records_.data() + SlotOffset(next_) + offsetof(LegacyRecordSlot, columns);
  for (int c = 0; c < kColumns; ++c) {
    const int width = kLegacyColumns[c].width;
    // Stopping at width - 1 keeps a text without its closing zero from running into the next
    // column; a width of 41 gives at most 40 bytes.
    std::string text(column, strnlen(column, static_cast<size_t>(width - 1)));
    CABUtility::TrimString(text);
    SetField(record, text, c);
    column += width;
  }
}

// The record joins the book's group of that name (letter case ignored),
// which is added when missing; no group when the book's table is full.
void CLegacyBookImporter::JoinGroup(AddrRec* record) {
  if (groupName_.empty() || !GetDocument()) return;
  const int slot = GetDocument()->GroupIndexByName(groupName_);
  if (slot >= 0) SetGroupBit(record, slot, true);
}

bool CLegacyBookImporter::Close() {
  records_.clear();
  schema_.clear();
  groups_.clear();
  hasSchema_ = hasGroups_ = false;
  return true;
}

void CLegacyBookImporter::ReportResult() {
  if (groupsFailed_) Report(kMsgLegacyGroupsFailed);
  CImporter::ReportResult();
}
