// Column sets, filters, card lists and the layout of CKelvorDocData.

#include "core/store/KelvorDocData.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "core/store/ABConfigFile.h"
#include "core/store/ABDatabase.h"
#include "core/services/ABUtility.h"
#include "core/store/DocViewLink.h"
#include "core/record/FieldTable.h"
#include "core/record/TextCompare.h"

namespace {

constexpr int kMinColumnWidth = 20;
constexpr int kLastColumn = kDocColumnCount - 1;

// The column sets of a new book.
const std::initializer_list<int32_t> kDefaultBrowserFields = {
    kFieldFirstName,     kFieldName,          kFieldSpouseName,   kFieldOrganization,
    kFieldJobTitle,      kFieldAddressLine1,  kFieldAddressLine2, kFieldCity,
    kFieldState,         kFieldZip,           kFieldCountry,      kFieldHomePhoneAndExt,
    kFieldHomeFax,       kFieldCellularPhone, kFieldPager,        kFieldWorkPhoneAndExt,
    kFieldWorkFax,       kFieldEmail,         kFieldHomePage,     kFieldBirthday,
    kFieldSpouseBirthday};
const std::initializer_list<int32_t> kDefaultTrackerFields = {
    kFieldFirstName,    kFieldNameOrOrganization, kFieldSent1995,     kFieldReceived1995, kFieldSent1996,
    kFieldReceived1996, kFieldSent1997,           kFieldReceived1997, kFieldSent1998,     kFieldReceived1998,
    kFieldSent1999,     kFieldReceived1999,       kFieldSent2000,     kFieldReceived2000, kFieldSent2001,
    kFieldReceived2001, kFieldSent2002,           kFieldReceived2002, kFieldSent2003,     kFieldReceived2003};

// The first id goes into hidden column 0 with width 0, so the shown columns start at the second
// id: the 20 tracker ids give a last index of 19. Slots past it stay zero. The list must not hold
// more ids than a set has columns.
LayoutColumnSet MakeColumnSet(std::initializer_list<int32_t> fieldIds) {
  LayoutColumnSet set{};
  int column = 0;
  for (int32_t id : fieldIds) {
    set.fieldIds[column] = id;
    set.widths[column] = column == 0 ? 0 : CKelvorDocData::DefaultColumnWidth(id);
    ++column;
  }
  set.lastIndex = column - 1;
  return set;
}

bool IsColumn(int column) { return column >= 0 && column <= kLastColumn; }

// The length is bounded by the field, so a name that fills all 40 bytes without a terminator is
// not read past its end. The view points into the table and is valid only as long as that is.
std::string_view NameIn(const char (&field)[40]) { return {field, strnlen(field, sizeof field)}; }

}  // namespace

// ---- Group filter ----------------------------------------------------------------

GroupFilter::GroupFilter() { std::fill(std::begin(groups), std::end(groups), 1); }

// Show-all has an effect only together with show-ungrouped; otherwise the group flags decide. One
// flagged group is enough: a record in groups 2 and 5 with only flag 5 set fails to match at 2,
// then passes at 5. Show-ungrouped does not help a record that has a group, even when none of its
// groups is flagged.
bool GroupFilter::Passes(const AddrRecImage& rec) const {
  if (showAll && showUngrouped) return true;
  bool inAnyGroup = false;
  for (int group = 0; group < kGroupCount; ++group) {
    if (!IsInGroup(&rec, group)) continue;
    if (groups[group]) return true;
    inAnyGroup = true;
  }
  return !inAnyGroup && showUngrouped;
}

GroupFilter GroupFilter::FromCardList(const CardListEntry& entry) {
  GroupFilter filter;
  filter.showAll = entry.showAll;
  filter.showUngrouped = entry.showUngrouped;
  std::copy(std::begin(entry.groups), std::end(entry.groups), std::begin(filter.groups));
  return filter;
}

// Flags are normalized to 0 or 1 on the way out, whereas FromCardList takes the stored values as
// they are.
void GroupFilter::ToCardList(CardListEntry& entry) const {
  entry.showAll = showAll ? 1 : 0;
  entry.showUngrouped = showUngrouped ? 1 : 0;
  for (int group = 0; group < kGroupCount; ++group) entry.groups[group] = groups[group] ? 1 : 0;
}

// ---- Construction ----------------------------------------------------------------

CKelvorDocData::CKelvorDocData(const ProgramOptions& options)
    : options_(options),
      tracker_(MakeColumnSet(kDefaultTrackerFields)),
      browser_(MakeColumnSet(kDefaultBrowserFields)) {
  // The header gives this array no initializer, so every element is set here; otherwise SaveLayout
  // would write indeterminate values for a book that never loaded a layout.
  markValues_[0] = 2;
  std::fill(std::begin(markValues_) + 1, std::end(markValues_), -1);
  // Matches the initial browserActive_ of true; the active set must belong to the mode that flag
  // names.
  Activate(browser_);
}

int CKelvorDocData::PositionalColumn(int fieldId) {
  switch (fieldId) {
    case kFieldColumn1:
      return 1;
    case kFieldColumn2:
      return 2;
    case kFieldColumn3:
      return 3;
    default:
      return 0;
  }
}

int CKelvorDocData::DefaultColumnWidth(int fieldId) {
  if (fieldId == kFieldNameOrOrganization || fieldId == kFieldName) return 180;
  // In the range of card years the parity of the id tells the two kinds apart: even ids get the
  // Sent width, odd ids the Received width. Renumbering these fields must keep that parity.
  if ((fieldId >= kFieldSent1994 && fieldId <= kFieldReceived2003 && fieldId % 2 == 0) || fieldId == kFieldSentColumn)
    return 65;  // "Sent"
  if ((fieldId >= kFieldReceived1994 && fieldId <= kFieldReceived2003 && fieldId % 2 == 1) ||
      fieldId == kFieldReceivedColumn)
    return 88;  // "Received"
  return 135;
}

// ---- The active column set ---------------------------------------------------------

void CKelvorDocData::Activate(const LayoutColumnSet& set) {
  // This is a copy: a later change to the saved set does not reach the active one unless it is
  // written to both or activated again.
  active_.set = set;
  ComputeRightEdges(0);
}

void CKelvorDocData::ComputeRightEdges(int from) {
  // Each edge builds on the one before it, so the edges left of the starting column must be right
  // already. Widths 0, 180 and 65 give edges 0, 180 and 245. The loop runs past the last index to
  // the end of the array, so edges of unused columns are defined too.
  for (int column = std::max(from, 0); column <= kLastColumn; ++column)
    active_.rightEdges[column] = column == 0 ? 0 : active_.rightEdges[column - 1] + active_.set.widths[column];
}

void CKelvorDocData::SetColumnWidth(int column, int position) {
  if (column < 0 || column > active_.set.lastIndex) return;
  if (!view_) {
    theUtility.MessageBoxFailed();
    return;
  }
  // The position is relative to the visible part of the list; the scroll offset turns it into a
  // list coordinate. With a left edge of 180 and an offset of 100, position 150 gives width 70,
  // while position 90 gives 10 and is raised to 20.
  active_.set.widths[column] = std::max(position + view_->GetScrollOffset() - GetColumnLeft(column), kMinColumnWidth);
  // The mode's saved set keeps the width, so that the book's layout stores it.
  (browserActive_ ? browser_ : tracker_).widths[column] = active_.set.widths[column];
  // Changing one width moves this column's right edge and all edges after it; those before it
  // stay.
  ComputeRightEdges(column);
  if (view_->ActiveListHasRows()) view_->RepaintActiveList();
}

int CKelvorDocData::GetColumnWidth(int column) const { return IsColumn(column) ? active_.set.widths[column] : 0; }

int CKelvorDocData::SumColumnWidths(int n) const {
  if (!IsColumn(n)) return -1;
  int sum = 0;
  for (int column = 0; column <= n; ++column) sum += active_.set.widths[column];
  return sum;
}

void CKelvorDocData::SetColumnField(int column, int fieldId) {
  if (!IsColumn(column)) return;
  active_.set.fieldIds[column] = fieldId;
  (browserActive_ ? browser_ : tracker_).fieldIds[column] = fieldId;
}

int CKelvorDocData::GetColumnField(int column) const { return IsColumn(column) ? active_.set.fieldIds[column] : -1; }

// A column starts where its predecessor ends. Column 1 therefore starts at 0, which is also the
// answer for column 0 and for columns out of range.
int CKelvorDocData::GetColumnLeft(int column) const {
  return column > 0 && column <= kLastColumn ? active_.rightEdges[column - 1] : 0;
}

int CKelvorDocData::GetColumnRight(int column) const { return IsColumn(column) ? active_.rightEdges[column] : 0; }

// Ranges include their left edge but not their right one, so neighbours never both match: with
// edges 0, 180 and 245, x 180 belongs to column 2. Hidden column 0 has an empty range and is not
// found. A negative x gives -1.
int CKelvorDocData::ColumnAtX(int x) const {
  for (int column = 0; column <= active_.set.lastIndex; ++column)
    if (x >= GetColumnLeft(column) && x < GetColumnRight(column)) return column;
  return -1;
}

bool CKelvorDocData::GetColumnExtent(int column, int& left, int& right) const {
  if (column <= 0 || column > active_.set.lastIndex) return false;
  left = GetColumnLeft(column);
  right = GetColumnRight(column);
  return true;
}

// ---- The saved column sets -----------------------------------------------------------

void CKelvorDocData::SwitchColumnSet(bool toBrowser) {
  (browserActive_ ? browser_ : tracker_) = active_.set;
  // The active set has been written back by now, so a call for the mode already shown still saves
  // it.
  if (toBrowser == browserActive_) return;
  browserActive_ = toBrowser;
  Activate(toBrowser ? browser_ : tracker_);
}

// Unlike SwitchColumnSet, this does not write the active set back first. After LoadLayout the
// active set is still the old one, and writing it back would overwrite the browser set just
// loaded.
void CKelvorDocData::UseSavedBrowserSet() {
  browserActive_ = true;
  Activate(browser_);
}

void CKelvorDocData::SetBrowserColumns(const int32_t (&fieldIds)[kDocColumnCount], int lastIndex) {
  SetSavedColumns(browser_, true, fieldIds, lastIndex);
}

void CKelvorDocData::SetTrackerColumns(const int32_t (&fieldIds)[kDocColumnCount], int lastIndex) {
  SetSavedColumns(tracker_, false, fieldIds, lastIndex);
}

void CKelvorDocData::SetSavedColumns(LayoutColumnSet& saved, bool browserSet,
                                     const int32_t (&fieldIds)[kDocColumnCount], int lastIndex) {
  if (!IsColumn(lastIndex)) return;
  // Compared before the new fields are copied in, while the old ones are still there. Entry 0
  // stays false and stands for sort keys that are not tied to a column position.
  bool changed[4] = {};
  for (int column = 1; column <= 3; ++column)
    changed[column] = column > saved.lastIndex || saved.fieldIds[column] != fieldIds[column];

  std::copy(std::begin(fieldIds), std::end(fieldIds), std::begin(saved.fieldIds));
  // Widths belong to positions, not fields: growing the last index from 5 to 7 gives columns 6 and
  // 7 default widths, while 1 to 5 keep theirs even if their fields changed. Starting at 1 or
  // later leaves hidden column 0 alone.
  for (int column = std::max(saved.lastIndex + 1, 1); column <= lastIndex; ++column)
    saved.widths[column] = DefaultColumnWidth(fieldIds[column]);
  saved.lastIndex = lastIndex;

  // A change to the set of the other mode is only stored; it shows when SwitchColumnSet activates
  // it.
  if (browserSet != browserActive_) return;
  Activate(saved);
  if (!view_) return;
  view_->RefreshActiveList();
  int32_t keys[3];
  view_->GetSortKeys(browserActive_, keys);
  for (int32_t key : keys) {
    // A positional key sorts by whatever field its column holds, so a new field there makes the
    // current order stale. Other ids, and -1 for no key, map to entry 0 and cause no sort. One
    // sort covers all three keys, hence the return.
    if (changed[PositionalColumn(key)]) {
      view_->ResortActiveList();
      return;
    }
  }
}

void CKelvorDocData::RemoveColumn(int column, bool browserSet) {
  LayoutColumnSet& saved = browserSet ? browser_ : tracker_;
  if (column < 1 || column > saved.lastIndex) return;
  // SetSavedColumns finds changed columns by comparing its argument with the saved set, so the
  // shifted fields are built in a copy; shifting them in place would hide the change and skip the
  // new sort.
  int32_t fieldIds[kDocColumnCount];
  std::copy(std::begin(saved.fieldIds), std::end(saved.fieldIds), std::begin(fieldIds));
  // Widths move along with their fields here because SetSavedColumns keeps widths by position.
  // Removing column 2 moves 3 to 30 down to 2 to 29. Removing the sole shown column leaves last
  // index 0, which is still accepted.
  for (int c = column; c < kLastColumn; ++c) {
    fieldIds[c] = fieldIds[c + 1];
    saved.widths[c] = saved.widths[c + 1];
  }
  SetSavedColumns(saved, browserSet, fieldIds, saved.lastIndex - 1);
}

void CKelvorDocData::ResetBrowserColumnWidths(int first, int last) { ResetColumnWidths(browser_, true, first, last); }

void CKelvorDocData::ResetTrackerColumnWidths(int first, int last) { ResetColumnWidths(tracker_, false, first, last); }

// Only widths and edges change; no repaint is requested, so that is up to the caller. A range that
// is empty after clamping changes nothing.
void CKelvorDocData::ResetColumnWidths(LayoutColumnSet& saved, bool browserSet, int first, int last) {
  first = std::max(first, 0);
  last = last == -1 ? kLastColumn : std::min(last, kLastColumn);
  const bool active = browserSet == browserActive_;
  for (int column = first; column <= last; ++column) {
    saved.widths[column] = column == 0 ? 0 : DefaultColumnWidth(saved.fieldIds[column]);
    if (active) active_.set.widths[column] = saved.widths[column];
  }
  if (active && first <= last) ComputeRightEdges(first);
}

// ---- Filters -------------------------------------------------------------------------------

const AddrRec* CKelvorDocData::RecordOrCurrent(const AddrRec* rec) const {
  if (rec) return rec;
  return db_ ? db_->GetCurrent() : nullptr;
}

// The pointer leads into the database's own table, so writing through it changes the card list
// itself. It is null without a database, a table or a current card list.
CardListEntry* CKelvorDocData::CurrentCardListEntry() const {
  CardListTable* table = db_ ? db_->GetCardListTable() : nullptr;
  return table && IsCardList(cardList_) ? &table->lists[cardList_] : nullptr;
}

bool CKelvorDocData::PassesGroupFilter(const AddrRec* rec) const {
  rec = RecordOrCurrent(rec);
  return rec && filter_.Passes(*rec);
}

bool CKelvorDocData::PassesModeFilter(const AddrRec* rec) const {
  // The group filter belongs to the mode on screen. While the browser is shown, the tracker's
  // flags are found in the current card list's entry instead.
  if (!browserActive_) return PassesGroupFilter(rec);
  const CardListEntry* entry = CurrentCardListEntry();
  rec = RecordOrCurrent(rec);
  return entry && rec && GroupFilter::FromCardList(*entry).Passes(*rec);
}

// The kept filter is as recent as the last SaveBrowserFilter, so that must run before the group
// filter is loaded with a card list's flags; until it has run, the kept filter passes everything.
bool CKelvorDocData::PassesBrowserFilterSaved(const AddrRec* rec) const {
  if (browserActive_) return PassesGroupFilter(rec);
  rec = RecordOrCurrent(rec);
  return rec && keptBrowserFilter_.Passes(*rec);
}

void CKelvorDocData::SaveCardListFilter() {
  if (CardListEntry* entry = CurrentCardListEntry()) filter_.ToCardList(*entry);
}

void CKelvorDocData::LoadCardListFilter() {
  if (const CardListEntry* entry = CurrentCardListEntry()) filter_ = GroupFilter::FromCardList(*entry);
}

int CKelvorDocData::GroupIndexByName(const std::string& name) {
  GroupNameTable* table = db_ ? db_->GetGroupTable() : nullptr;
  // A group name is kept as its field holds it: at most 39 characters.
  const std::string kept = name.substr(0, sizeof(GroupNameTable::names[0]) - 1);
  // An empty name would compare equal to the first slot with an empty name and return it as if it
  // were a group, so it is refused.
  if (!table || kept.empty()) return -1;
  for (int slot = 0; slot < kGroupCount; ++slot)
    if (CompareNoCase1252(std::string(NameIn(table->names[slot])).c_str(), kept.c_str()) == 0) return slot;
  // Reached when no slot matches. The new group's slot is then looked up by the shortened name,
  // the form it was added under.
  if (!db_->AddGroup(kept)) return -1;
  return db_->FindGroup(kept);
}

bool CKelvorDocData::IsInNamedGroup(const AddrRec* rec, const std::string& name) const {
  rec = RecordOrCurrent(rec);
  if (!rec || !db_) return false;
  const int slot = db_->FindGroup(name);
  // A negative slot means there is no such group and must not be used as a group index.
  return slot >= 0 && IsInGroup(rec, slot);
}

// ---- Card lists -------------------------------------------------------------------------------

bool CKelvorDocData::GetCardListName(std::string& output) const {
  const CardListEntry* entry = CurrentCardListEntry();
  if (!entry) return false;
  output = NameIn(entry->name);
  return true;
}

// ---- Layout --------------------------------------------------------------------------------------

bool CKelvorDocData::LoadLayout(CABConfigFile& config, const std::string& path) {
  BookLayoutRec layout;
  if (!config.GetBookLayout(path, layout)) return false;
  // The view holds the sort keys, so a layout cannot be taken completely without one. Testing
  // before TakeLayout keeps a failed load from changing any member.
  if (!view_) {
    theUtility.MessageBoxFailed();
    return false;
  }
  TakeLayout(layout);
  // The record is packed: the keys are copied out before they are handed on.
  int32_t browserSort[3], trackerSort[3];
  std::memcpy(browserSort, layout.browserSort, sizeof browserSort);
  std::memcpy(trackerSort, layout.trackerSort, sizeof trackerSort);
  view_->SetSortKeys(true, browserSort);
  view_->SetSortKeys(false, trackerSort);
  return true;
}

// A stored column set whose last index lies outside the set (a damaged
// file) is not taken; the book keeps the set it has.
void CKelvorDocData::TakeLayout(const BookLayoutRec& layout) {
  placement_ = layout.placement;
  // Only the saved sets are replaced; the active set keeps its old columns until the loaded one is
  // activated, as UseSavedBrowserSet does.
  if (IsColumn(layout.browser.lastIndex)) browser_ = layout.browser;
  if (IsColumn(layout.tracker.lastIndex)) tracker_ = layout.tracker;
  filter_.showAll = layout.showAll;
  filter_.showUngrouped = layout.showUngrouped;
  // The record is packed: its arrays are copied byte for byte, never bound
  // to references.
  static_assert(sizeof layout.groups == sizeof filter_.groups && sizeof layout.markSettings == sizeof markSettings_ &&
                sizeof layout.markValues == sizeof markValues_ && sizeof layout.splitter == sizeof splitter_);
  std::memcpy(filter_.groups, layout.groups, sizeof filter_.groups);
  // Goes through the setter so that a stored index outside the card lists becomes -1 rather than a
  // bad table index.
  SetCardList(layout.cardList);
  std::memcpy(markSettings_, layout.markSettings, sizeof markSettings_);
  std::memcpy(markValues_, layout.markValues, sizeof markValues_);
  std::memcpy(splitter_, layout.splitter, sizeof splitter_);
}

bool CKelvorDocData::SaveLayout(CABConfigFile& config) {
  BookLayoutRec layout{};
  StoreFieldText(layout.path, sizeof layout.path, path_.c_str());
  // Without a view these stay -1, so the stored layout has no sort keys, and the placement written
  // is the one last loaded or set.
  int32_t browserSort[3] = {-1, -1, -1}, trackerSort[3] = {-1, -1, -1};
  if (view_) {
    placement_ = view_->GetFramePlacement();
    view_->GetSortKeys(true, browserSort);
    view_->GetSortKeys(false, trackerSort);
  }
  // The record is packed: arrays are copied in byte for byte.
  static_assert(sizeof layout.browserSort == sizeof browserSort && sizeof layout.trackerSort == sizeof trackerSort);
  std::memcpy(layout.browserSort, browserSort, sizeof browserSort);
  std::memcpy(layout.trackerSort, trackerSort, sizeof trackerSort);
  layout.placement = placement_;
  // The saved sets can be stored without first copying the active one back, because the methods
  // that change an active width or field write the same value to the saved set of the mode shown.
  layout.browser = browser_;
  layout.tracker = tracker_;
  layout.showAll = filter_.showAll;
  layout.showUngrouped = filter_.showUngrouped;
  std::memcpy(layout.groups, filter_.groups, sizeof layout.groups);
  layout.cardList = cardList_;
  std::memcpy(layout.markSettings, markSettings_, sizeof layout.markSettings);
  std::memcpy(layout.markValues, markValues_, sizeof layout.markValues);
  std::memcpy(layout.splitter, splitter_, sizeof layout.splitter);
  return config.PutBookLayout(layout);
}

// ---- The view --------------------------------------------------------------------------------------

int CKelvorDocData::EndInPlaceEdit() { return view_ ? view_->CommitInPlaceEdit() : 0; }
