// The view's sort-key commands: each sets one of the Address Browser list's
// three keys and leaves the other two; its menu item is checked while the
// active list has that key in that place.
//
// The list's order under three keys: rows compare by the text of key 1, then
// key 2, then key 3 (each cut or filled to 20 characters), then by the record
// id's decimal text (1234 before 99), under the program's one comparison of
// Windows-1252 texts: letter case ignored and accented letters weighing as
// their base letters (Å and Ä as A, é as e, ß as ss), so that keys differing
// only in case or accents are equal and the id decides between them.

#include <wx/menu.h>

#include <algorithm>
#include <iterator>

#include "browser/KelvorView.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"

namespace {

constexpr int32_t kNoKey = -1;

struct SortCommand {
  int command;
  int position;  // 0, 1 or 2 for keys 1, 2 and 3
  int32_t key;
};

constexpr SortCommand kSortCommands[] = {
    {kCmdSort1FirstColumn, 0, kFieldColumn1},
    {kCmdSort1NameOrOrganization, 0, kFieldNameOrOrganization},
    {kCmdSort1Name, 0, kFieldName},
    {kCmdSort1Organization, 0, kFieldOrganization},
    {kCmdSort1City, 0, kFieldCity},
    {kCmdSort1State, 0, kFieldState},
    {kCmdSort1Zip, 0, kFieldZip},
    {kCmdSort1Event1, 0, kFieldEvent1AndDate},
    {kCmdSort2SecondColumn, 1, kFieldColumn2},
    {kCmdSort2NameOrOrganization, 1, kFieldNameOrOrganization},
    {kCmdSort2Name, 1, kFieldName},
    {kCmdSort2Organization, 1, kFieldOrganization},
    {kCmdSort2City, 1, kFieldCity},
    {kCmdSort2State, 1, kFieldState},
    {kCmdSort2Zip, 1, kFieldZip},
    {kCmdSort2Event1, 1, kFieldEvent1AndDate},
    {kCmdSort2None, 1, kNoKey},
    {kCmdSort3ThirdColumn, 2, kFieldColumn3},
    {kCmdSort3NameOrOrganization, 2, kFieldNameOrOrganization},
    {kCmdSort3Name, 2, kFieldName},
    {kCmdSort3Organization, 2, kFieldOrganization},
    {kCmdSort3City, 2, kFieldCity},
    {kCmdSort3State, 2, kFieldState},
    {kCmdSort3Zip, 2, kFieldZip},
    {kCmdSort3Event1, 2, kFieldEvent1AndDate},
    {kCmdSort3None, 2, kNoKey},
};

const SortCommand* FindSortCommand(int command) {
  const auto found = std::find_if(std::begin(kSortCommands), std::end(kSortCommands),
                                  [command](const SortCommand& sort) { return sort.command == command; });
  return found == std::end(kSortCommands) ? nullptr : found;
}

}  // namespace

void CKelvorView::BindSortCommands() {
  for (const SortCommand& sort : kSortCommands)
    commands_.SetHandler(sort.command, [this, &sort] {
      int32_t keys[3] = {CABAddressList::kKeepKey, CABAddressList::kKeepKey, CABAddressList::kKeepKey};
      keys[sort.position] = sort.key;
      Resort(keys[0], keys[1], keys[2], false);
    });
}

void CKelvorView::MarkSortKey(wxUpdateUIEvent& event, int command) {
  const SortCommand* sort = FindSortCommand(command);
  const CABAddressList* list = panes_.GetActiveList();
  if (sort && list) MarkMode(event, list->GetSortKeys()[static_cast<size_t>(sort->position)] == sort->key);
}
