/*
 * Turns a list of keys into a store record and back, checking the form of each key on the way in.
 * Reading fills a separate list that replaces the caller's only when the whole record is sound.
 */
#include "printdefs/ABKeyList.h"

#include <algorithm>
#include <cctype>

#include "printdefs/ABPrintStore.h"
#include "printdefs/ABRecordReader.h"
#include "printdefs/ABRecordWriter.h"

namespace {

constexpr size_t kPrefixLength = 3;

// The prefix must itself be three characters, or the comparison fails. The cast is needed because
// isdigit is undefined for negative char values.
bool HasForm(const std::string& key, const std::string& prefix) {
  if (key.size() != kKeyLength || key.compare(0, kPrefixLength, prefix) != 0) return false;
  return std::all_of(key.begin() + kPrefixLength, key.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::vector<uint8_t> CABKeyList::Encode(const std::vector<std::string>& keys) {
  CABRecordWriter writer;
  writer.Int32(static_cast<int32_t>(keys.size()));
  for (std::string key : keys) {
    // Entries have no terminators, so each must fill exactly ten bytes for the next to be found.
    key.resize(kKeyLength, '\0');
    writer.Bytes(key);
  }
  return writer.Data();
}

bool CABKeyList::Parse(const std::vector<uint8_t>& record, const std::string& prefix,
                       std::vector<std::string>& keys) {
  CABRecordReader reader(record.data(), record.size());
  uint32_t count = 0;
  reader.UInt32(count);
  // Checked before the list is sized, so a damaged count cannot ask for a huge allocation: 20
  // remaining bytes allow at most 2 keys.
  reader.Check(count <= reader.Remaining() / kKeyLength);
  std::vector<std::string> read(reader.Ok() ? count : 0);
  for (std::string& key : read) {
    reader.Bytes(key, kKeyLength);
    reader.Check(HasForm(key, prefix));
  }
  if (!reader.Ok()) return false;
  keys = std::move(read);
  return true;
}

int32_t CABKeyList::NumberOf(const std::string& key) {
  // The key's own first three characters serve as the prefix, so only length and digits are
  // tested. Seven digits always fit an int, so stoi cannot overflow.
  if (key.size() != kKeyLength || !HasForm(key, key.substr(0, kPrefixLength))) return -1;
  return std::stoi(key.substr(kPrefixLength));
}

size_t CABKeyList::MaxKeys() { return (kPrintStoreMaxRecord - RecordFixedSize(kKeyListHeader)) / kKeyLength; }
