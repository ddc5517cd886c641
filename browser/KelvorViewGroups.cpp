// The view's group commands: Group Setup, Assign Groups, Show Groups and
// Show All Addresses. Each changes the book's groups or the document's group
// filter, then shows the group status pane again and reloads the list.

#include <wx/utils.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

#include "browser/KelvorView.h"
#include "core/document/KelvorDoc.h"
#include "core/record/CommandIds.h"
#include "core/services/ABUtility.h"
#include "core/store/ABAddressDatabase.h"
#include "core/ui/draw/ABDisplayFonts.h"
#include "entry/groups/DlgAssignGroups.h"
#include "entry/groups/DlgGroupSetup.h"
#include "entry/groups/DlgShowGroups.h"
#include "resources/StringIds.h"

namespace {

constexpr int32_t kKeep = CABAddressList::kKeepKey;

CABDatabase* DatabaseOf(CKelvorDoc* book) { return book ? book->GetDatabase() : nullptr; }

bool SameFilter(const GroupFilter& a, const GroupFilter& b) {
  return a.showAll == b.showAll && a.showUngrouped == b.showUngrouped &&
         std::equal(std::begin(a.groups), std::end(a.groups), std::begin(b.groups));
}

// Whether the record's memberships changed: each group the dialog decided
// on is set where it differs.
bool ApplyGroupMarks(AddrRec& rec, const CDlgAssignGroups& dialog) {
  bool changed = false;
  for (int group = 0; group < kGroupCount; ++group) {
    bool member = false;
    if (!dialog.GetGroupMark(group, member) || IsInGroup(&rec, group) == member) continue;
    SetGroupBit(&rec, group, member);
    changed = true;
  }
  return changed;
}

}  // namespace

void CKelvorView::BindGroupCommands() {
  commands_.SetHandler(kCmdGroupSetup, [this] { GroupSetup(); });
  commands_.SetHandler(kCmdAssignGroups, [this] { AssignGroups(); });
  commands_.SetHandler(kCmdShowGroups, [this] { ShowGroups(); });
  commands_.SetHandler(kCmdShowAll, [this] { ShowAllAddresses(); });
}

const wxFont* CKelvorView::ListFont() const { return services_.fonts ? services_.fonts->GetListFontObject() : nullptr; }

void CKelvorView::ReloadForGroups() {
  UpdateGroupStatusPane();
  Resort(kKeep, kKeep, kKeep, true);
}

void CKelvorView::GroupSetup() {
  CABDatabase* db = DatabaseOf(Book());
  if (!db || !EndInPlaceEdit()) return;
  auto dialog = [&] {
    wxBusyCursor wait;
    return std::make_unique<CDlgGroupSetup>(GetFrame(), *db);
  }();
  dialog->ShowModal();
  UpdateGroupStatusPane();
  // A deleted group may have been shown or hidden: the rows may differ.
  for (int group = 0; group < kGroupCount; ++group)
    if (dialog->WasDeleted(group)) {
      Resort(kKeep, kKeep, kKeep, true);
      return;
    }
}

void CKelvorView::AssignGroups() {
  CABDatabase* db = DatabaseOf(Book());
  CABAddressList* list = panes_.GetActiveList();
  if (!db || !list || !EndInPlaceEdit()) return;
  // The selected records, by id: rows are read again after the change, and
  // the same addresses (not the same row numbers) are selected again.
  std::vector<int32_t> ids;
  try {
    for (int row : list->GetSelItems())
      if (const int32_t id = list->GetItemData(row); id != kPlaceholderRowId) ids.push_back(id);
  } catch (const std::bad_alloc&) {
    theUtility.MessageBoxId(kMsgNoMemory, wxOK | wxICON_EXCLAMATION, -1);
    return;
  }
  auto dialog = [&] {
    wxBusyCursor wait;
    auto made = std::make_unique<CDlgAssignGroups>(GetFrame(), *db, ListFont());
    for (int32_t id : ids)
      if (db->GotoRecord(id))
        for (int group = 0; group < kGroupCount; ++group) made->SetGroupMark(group, db->IsGroupMember(group) == 1);
    return made;
  }();
  if (dialog->ShowModal() != wxID_OK || !dialog->GetResult()) return;
  Written(CBookEdits(*db).UpdateEach(ids, [&](AddrRec& rec) { return ApplyGroupMarks(rec, *dialog); }));
  ReloadForGroups();
  SelectRecords(ids);
}

void CKelvorView::SelectRecords(const std::vector<int32_t>& ids) {
  CABAddressList* list = panes_.GetActiveList();
  list->SetSel(-1, false);
  int first = -1;
  for (int32_t id : ids) {
    const int row = list->FindRowOfId(id);
    if (row < 0) continue;
    list->SetSel(row, true);
    first = first < 0 ? row : std::min(first, row);
  }
  if (first >= 0) list->SetCaretIndex(first);
  UpdateStatusPanes();
}

void CKelvorView::ShowGroups() {
  CKelvorDoc* book = Book();
  CABDatabase* db = DatabaseOf(book);
  if (!db) return;
  // An open row is stored while the filter that shows it still holds.
  if (!EndInPlaceEdit()) return;
  GroupFilter& filter = book->GetData().GetGroupFilter();
  CDlgShowGroups dialog(GetFrame(), *db, filter, ListFont());
  if (dialog.ShowModal() != wxID_OK || SameFilter(dialog.GetFilter(), filter)) return;
  filter = dialog.GetFilter();
  ReloadForGroups();
}

void CKelvorView::ShowAllAddresses() {
  CKelvorDoc* book = Book();
  if (!book || !EndInPlaceEdit()) return;
  book->GetData().GetGroupFilter() = GroupFilter();
  ReloadForGroups();
}
