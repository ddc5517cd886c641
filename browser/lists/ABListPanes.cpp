/*
 * Splits the work on a book's two record lists: what concerns the display goes to the active list
 * or header, and what concerns a record goes to both. Create makes the first list with its header
 * at once and keeps the parent, the sources and the callback, from which MakeTracker later builds
 * the second pair. Until then tracker_ is null, and the calls for both lists pass it over. Create
 * has to come first, because the row calls use browser_ without a check.
 */
#include "browser/lists/ABListPanes.h"

#include "browser/lists/ABBrowserHeader.h"
#include "browser/lists/ABBrowserList.h"
#include "browser/lists/ABTrackerHeader.h"
#include "browser/lists/ABTrackerList.h"
#include "core/store/KelvorDocData.h"

void CABListPanes::Create(wxWindow* parent, const AddressListSources& sources, ListMade listMade) {
  parent_ = parent;
  sources_ = sources;
  listMade_ = std::move(listMade);
  browser_ = new CABBrowserList(parent);
  browser_->Attach(sources);
  browserHeader_ = new CABBrowserHeader(parent, sources);
  browserHeader_->SetList(browser_);
  browser_->InitEditor(browserHeader_);
  browserActive_ = true;
  // Called last, so that the callback gets a list already attached and joined to its header and
  // editor.
  if (listMade_) listMade_(*browser_);
}

void CABListPanes::MakeTracker() {
  // A second call changes nothing, and before Create there is no parent to make the pair in, so
  // the getters then return nullptr.
  if (tracker_ || !parent_) return;
  tracker_ = new CABTrackerList(parent_);
  // A new child window is shown by default and would appear over or beside the active list.
  tracker_->Hide();
  tracker_->Attach(sources_);
  trackerHeader_ = new CABTrackerHeader(parent_, sources_);
  trackerHeader_->Hide();
  trackerHeader_->SetList(tracker_);
  tracker_->InitEditor(trackerHeader_);
  if (listMade_) listMade_(*tracker_);
}

CABTrackerList* CABListPanes::GetTrackerList() {
  MakeTracker();
  return tracker_;
}

CABTrackerHeader* CABListPanes::GetTrackerHeader() {
  MakeTracker();
  return trackerHeader_;
}

void CABListPanes::SetActiveTracker() {
  MakeTracker();
  // Only the flag changes here; windows are shown and hidden through ShowList and ShowHeader.
  browserActive_ = false;
}

CABAddressList* CABListPanes::GetActiveList() const {
  if (browserActive_) return browser_;
  return tracker_;
}

CABColumnHeader* CABListPanes::GetActiveHeader() const {
  if (browserActive_) return browserHeader_;
  return trackerHeader_;
}

bool CABListPanes::Resort(int32_t key1, int32_t key2, int32_t key3, bool fillSmartLists, bool force) {
  return GetActiveList()->Reload(key1, key2, key3, fillSmartLists, force);
}

void CABListPanes::DeleteRow(int row) {
  const int32_t id = GetActiveList()->GetItemData(row);
  // A placeholder's id names no stored record, so the row goes by its position, from the active
  // list alone.
  if (id == kPlaceholderRowId) {
    GetActiveList()->DeleteRow(row);
    return;
  }
  DeleteRecordRows(id);
}

void CABListPanes::DeleteRecordRows(int32_t id) {
  browser_->DeleteRecordRow(id);
  if (tracker_) tracker_->DeleteRecordRow(id);
}

void CABListPanes::RemovePlaceholderRows() {
  browser_->RemovePlaceholderRows();
  if (tracker_) tracker_->RemovePlaceholderRows();
}

int CABListPanes::AddRecordRows(const AddrRec& rec, const CardMarksRec* marks) {
  int browserRow = -1;
  int trackerRow = -1;
  CKelvorDocData* data = sources_.data;
  if (data && data->PassesBrowserFilterSaved(&rec)) browserRow = browser_->AddRecordRow(rec, marks);
  if (tracker_ && data && data->PassesModeFilter(&rec)) trackerRow = tracker_->AddRecordRow(rec, marks);
  // With the tracker active, a record that passes only the browser filter is added to the browser
  // list, yet the result is -1.
  return browserActive_ ? browserRow : trackerRow;
}

int CABListPanes::ReplaceRecordRows(const AddrRec& rec, const CardMarksRec* marks) {
  CKelvorDocData* data = sources_.data;
  const auto replace = [&rec, marks](CABAddressList& list, bool passes) {
    if (passes) return list.ReplaceRecordRow(rec, marks);
    // Does nothing in a list without such a row, so a record that never passed the filter is fine
    // here.
    list.DeleteRecordRow(rec.id);
    return -1;
  };
  const int browserRow = replace(*browser_, data && data->PassesBrowserFilterSaved(&rec));
  const int trackerRow = tracker_ ? replace(*tracker_, data && data->PassesModeFilter(&rec)) : -1;
  return browserActive_ ? browserRow : trackerRow;
}

bool CABListPanes::IsListed(int32_t id) const {
  return browser_->IsListed(id) || (tracker_ && tracker_->IsListed(id));
}

void CABListPanes::HoldRows() {
  browser_->HoldRows();
  if (tracker_) tracker_->HoldRows();
}

void CABListPanes::ReleaseRows() {
  browser_->ReleaseRows();
  if (tracker_) tracker_->ReleaseRows();
}

void CABListPanes::RefreshMetrics(int hint) { GetActiveList()->RefreshMetrics(hint); }

void CABListPanes::UpdateHorizontalExtent() { GetActiveList()->UpdateHorizontalExtent(); }

int CABListPanes::GetScrollOffset() const { return GetActiveList()->GetScrollOffset(); }

void CABListPanes::ShowList(bool show) { GetActiveList()->Show(show); }

void CABListPanes::ShowHeader(bool show) { GetActiveHeader()->Show(show); }

void CABListPanes::ShowColumnMenu(int column) { GetActiveHeader()->ShowColumnMenu(column); }
