/*
 * Carries one record's group memberships from the database into the list's ticks and back again.
 */
#include "entry/sheet/GroupMemberList.h"

#include <wx/wupdlock.h>

#include <cstring>

#include "core/record/AddrRec.h"
#include "core/store/ABDatabase.h"

namespace {

// The engine's answer for a member.
constexpr int kMember = 1;

}  // namespace

void CGroupMemberList::Fill(CABDatabase& db, AddrRec& rec, bool scroll) {
  GroupNameTable* groups = db.GetGroupTable();
  // Without a group table the list keeps what it showed before.
  if (!groups) return;
  {
    wxWindowUpdateLocker frozen(this);
    CGroupTickList::Fill(*groups, [&](int slot) { return db.IsGroupMember(slot, &rec) == kMember; });
    int first = wxNOT_FOUND;
    for (int item = 0; item < Count(); ++item) {
      if (!IsSelected(static_cast<size_t>(item))) continue;
      // Only a strictly smaller name takes over, so of equal names the earlier item wins. The size
      // bound keeps the comparison inside one name slot even if no zero byte ends it.
      if (first == wxNOT_FOUND ||
          std::strncmp(groups->names[SlotAt(item)], groups->names[SlotAt(first)], sizeof groups->names[0]) < 0)
        first = item;
    }
    if (scroll && first != wxNOT_FOUND) {
      ScrollToRow(static_cast<size_t>(first));
      DoSetCurrent(first);
    }
  }
  Refresh();
}

void CGroupMemberList::Save(CABDatabase& db, AddrRec& rec) const {
  for (int item = 0; item < Count(); ++item) db.SetGroupMember(SlotAt(item), IsSelected(static_cast<size_t>(item)), &rec);
}
