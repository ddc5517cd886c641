// Groups, card lists and card marks of CABDatabase.

#include <cstring>
#include <string_view>

#include "core/store/ABDatabase.h"
#include "core/record/CardMark.h"
#include "core/record/FieldTable.h"
#include "core/store/BookEdits.h"
#include "kordex/Kordex32.h"

using namespace kordex;

namespace {

// A name that fills its whole slot has no ending zero byte, so the length is bounded by the slot's
// size. The view points into the table and is good only until that name changes.
std::string_view SlotName(const GroupNameTable& table, int slot) {
  return std::string_view(table.names[slot], strnlen(table.names[slot], sizeof table.names[slot]));
}

bool IsCardMarkInRange(int list, int year) {
  return list >= 0 && list < kCardListCount && year >= kFirstCardYear && year < kFirstCardYear + kCardYearCount;
}

}  // namespace

// ---- Groups ------------------------------------------------------------------------

bool CABDatabase::GroupTableIo(int op) {
  if (!CanUseFile() || !m_pGroups) return false;
  // Without a remembered index the table goes through index 1; afterwards
  // index 0's walk starts again from its first record.
  const int index = m_rememberedIndex;
  // Index 0 and no remembered index (-1) both go through index 1; any other, say 2, is passed on
  // as it is and needs no restart.
  const bool replaced = index == -1 || index == 0;
  const bool done = Call(op, replaced ? 1 : index, m_pGroups) == kDone;
  if (replaced && index != -1) First(index);
  // Tells only how the table call went; the outcome of the restarted walk is not reported.
  return done;
}

bool CABDatabase::ReadGroups() {
  if (!GroupTableIo(kOpReadGroups)) return false;
  // Set only after a successful read, because GetGroupCount takes this flag as proof that the
  // names came from the file.
  m_groupsLoaded = true;
  return true;
}

bool CABDatabase::WriteGroups() { return GroupTableIo(kOpWriteGroups); }

// When the first read fails, the table in memory is written out and read back. The write's result
// can be ignored because the second read decides.
bool CABDatabase::LoadGroups() {
  if (ReadGroups()) return true;
  WriteGroups();
  return ReadGroups();
}

int CABDatabase::FindGroup(const std::string& name) const {
  // An empty name would otherwise match the first free slot.
  if (!m_pGroups || name.empty()) return -1;
  for (int slot = 0; slot < kGroupCount; ++slot)
    if (SlotName(*m_pGroups, slot) == name) return slot;
  return -1;
}

bool CABDatabase::AddGroup(const std::string& name) {
  if (!m_pGroups || name.empty()) return false;
  // The first slot that starts with a zero byte is taken, so a gap in the middle is filled before
  // later slots. A full table gives false and nothing is written.
  for (auto& slot : m_pGroups->names) {
    if (slot[0] != '\0') continue;
    StoreFieldText(slot, sizeof slot, name.c_str());
    return WriteGroups();
  }
  return false;
}

bool CABDatabase::RenameGroup(const std::string& oldName, const std::string& newName) {
  const int slot = FindGroup(oldName);
  if (slot < 0 || newName.empty()) return false;
  StoreFieldText(m_pGroups->names[slot], sizeof m_pGroups->names[slot], newName.c_str());
  return WriteGroups();
}

// One batch: the group is gone from the table and from every record, or
// stays whole.
bool CABDatabase::DeleteGroup(const std::string& name) {
  return CanUseFile() && CBookEdits(*this).DeleteGroup(name) == EditResult::kDone;
}

int CABDatabase::GetGroupCount() const {
  // -1 says that no table has been read, which differs from 0, a table read without names in it.
  if (!m_groupsLoaded || !m_pGroups) return -1;
  int count = 0;
  for (int slot = 0; slot < kGroupCount; ++slot)
    if (!SlotName(*m_pGroups, slot).empty()) ++count;
  return count;
}

int CABDatabase::SetGroupMember(int group, bool on, AddrRec* rec) {
  return Call(kOpSetGroupMember, group, KordexValue(on ? 1 : 0), rec);
}

int CABDatabase::IsGroupMember(int group, AddrRec* rec) {
  return CanUseFile() ? CallEngine(kOpIsGroupMember, group, nullptr, rec) : 0;
}

// ---- Card lists ------------------------------------------------------------------------

bool CABDatabase::WriteCardLists() {
  return CanUseFile() && m_pCardLists && Call(kOpWriteCardLists, 0, m_pCardLists) == kDone;
}

bool CABDatabase::ReadCardLists() {
  return CanUseFile() && m_pCardLists && Call(kOpReadCardLists, 0, m_pCardLists) == kDone;
}

bool CABDatabase::LoadCardLists() {
  if (ReadCardLists()) return true;
  WriteCardLists();
  return ReadCardLists();
}

// ---- Card marks ------------------------------------------------------------------------

int CABDatabase::ClearCardListMarks(int list) { return Call(kOpClearCardList, list, m_pMarks); }

bool CABDatabase::UpdateCardMarks() { return UpdateCardMarksFrom(m_pMarks); }

bool CABDatabase::UpdateCardMarksFrom(CardMarksRec* marks) {
  return CanUseFile() && marks && Call(kOpUpdateCardMarks, 0, marks) == kDone;
}

bool CABDatabase::InsertCardMarks() { return InsertCardMarksFor(m_pCurrent, m_pMarks); }

// The current record, when it is the same address, links the new side
// record too.
bool CABDatabase::InsertCardMarksFor(AddrRec* rec, CardMarksRec* marks) {
  if (!CanUseFile() || !rec || !marks || Call(kOpInsertCardMarks, 0, marks, rec) != kDone) return false;
  // When rec is a separate copy of the current address, m_pCurrent would otherwise keep its old
  // cardMarksId.
  if (m_pCurrent->id == rec->id) m_pCurrent->cardMarksId = rec->cardMarksId;
  return true;
}

bool CABDatabase::LoadCardMarks(int32_t addressId) { return LoadCardMarksInto(addressId, m_pMarks); }

bool CABDatabase::LoadCardMarksInto(int32_t addressId, CardMarksRec* marks) {
  if (!CanUseFile() || !marks) return false;
  // The buffer is blanked before the load, so that it does not go on holding the marks of an
  // address loaded earlier.
  return Call(kOpBlankCardMarks, 0, marks) == kDone && Call(kOpLoadCardMarks, addressId, marks) == kDone;
}

bool CABDatabase::BlankCardMarks() {
  if (!CanUseFile() || !m_pMarks) return false;
  Call(kOpBlankCardMarks, 0, m_pMarks);
  return true;
}

char CABDatabase::GetCardMark(int list, int year, const CardMarksRec* marks) const {
  if (!IsCardMarkInRange(list, year)) return CardMark::kNone;
  if (!marks) {
    // Without marks from the caller, the database's own are used only when both the current record
    // and m_pMarks carry an id other than -1.
    const bool ownHoldsCurrent = m_pCurrent && m_pCurrent->cardMarksId != -1 && m_pMarks && m_pMarks->id != -1;
    if (!ownHoldsCurrent) return CardMark::kNone;
    marks = m_pMarks;
  }
  return marks->marks[CardMarkIndex(list, year)];
}

void CABDatabase::SetCardMark(int list, int year, char mark, CardMarksRec* marks) {
  // Unlike GetCardMark, this asks for no ids, so marks can be set before their side record is
  // inserted. Only memory changes; UpdateCardMarks or InsertCardMarks writes it out.
  if (!marks) marks = m_pMarks;
  if (marks && IsCardMarkInRange(list, year)) marks->marks[CardMarkIndex(list, year)] = mark;
}
