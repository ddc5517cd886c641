// The document's group services for merging another book into this one.

#include <wx/defs.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"
#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"
#include "resources/StringIds.h"

namespace {

template <size_t N>
std::string NameOf(const char (&slot)[N]) {
  // N comes from the array type, so a name that fills its slot with no zero byte is still read
  // within bounds.
  return std::string(slot, strnlen(slot, N));
}

// The slot of the table's group of that name (letter case ignored), or -1.
int SlotNamed(const GroupNameTable& table, const std::string& name) {
  // An empty name would otherwise match the first free slot.
  if (name.empty()) return -1;
  for (int slot = 0; slot < kGroupCount; ++slot)
    if (CompareNoCase1252(NameOf(table.names[slot]).c_str(), name.c_str()) == 0) return slot;
  return -1;
}

bool IsFull(const GroupNameTable& table) {
  // A slot whose first byte is zero is free.
  for (const auto& slot : table.names)
    if (slot[0] == '\0') return false;
  return true;
}

}  // namespace

void CKelvorDocData::MergeGroupNames(const GroupNameTable& source) {
  GroupNameTable* table = db_ ? db_->GetGroupTable() : nullptr;
  // A full table ends the merge here, before the loop could report a failure for every new name.
  if (!table || IsFull(*table)) return;
  for (const auto& slot : source.names) {
    const std::string name = NameOf(slot);
    if (name.empty() || SlotNamed(*table, name) >= 0) continue;
    if (!db_->AddGroup(name)) theUtility.MessageBoxId(kMsgTooManyGroups, wxOK, kMsgTooManyGroups);
  }
}

void CKelvorDocData::RemapGroupBits(const GroupNameTable& source, AddrRec* rec) const {
  const GroupNameTable* table = db_ ? db_->GetGroupTable() : nullptr;
  if (!table || !rec) return;
  // The new memberships are collected before any bit is written. If source group 0 is slot 3 here,
  // setting bit 3 at once would make the record look like a member of source group 3 when the loop
  // got there.
  std::array<bool, kGroupCount> member{};
  for (int i = 0; i < kGroupCount; ++i) {
    // A group whose name this book lacks gives -1 and its membership is dropped, so
    // MergeGroupNames should run first.
    const int slot = IsInGroup(rec, i) ? SlotNamed(*table, NameOf(source.names[i])) : -1;
    if (slot >= 0) member[static_cast<size_t>(slot)] = true;
  }
  // Writes all slots, so bits that held only by the source's numbering are cleared as well.
  for (int slot = 0; slot < kGroupCount; ++slot) SetGroupBit(rec, slot, member[static_cast<size_t>(slot)]);
}
