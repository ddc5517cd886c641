/*
 * Keeps the two lists and their column headers over one book, and passes the view's operations to
 * whichever pair is active. Changing the active pair only flips a flag; showing and hiding the
 * windows is left to ShowList and ShowHeader. Create must run first, because the forwarding calls
 * use the active pointers directly.
 */
#include "browser/ABListPanes.h"

#include "browser/ABBrowserHeader.h"
#include "browser/ABBrowserList.h"
#include "browser/ABTrackerHeader.h"
#include "browser/ABTrackerList.h"
#include "core/store/KelvorDocData.h"

void CABListPanes::Create(wxWindow* parent, const AddressListSources& sources) {
  data_ = sources.data;
  browser_ = new CABBrowserList(parent);
  tracker_ = new CABTrackerList(parent);
  browser_->Attach(sources);
  tracker_->Attach(sources);
  tracker_->Hide();
  browserHeader_ = new CABBrowserHeader(parent, sources);
  trackerHeader_ = new CABTrackerHeader(parent, sources);
  browserHeader_->SetList(browser_);
  trackerHeader_->SetList(tracker_);
  browser_->InitEditor(browserHeader_);
  tracker_->InitEditor(trackerHeader_);
  trackerHeader_->Hide();
  browserActive_ = true;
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

// A row number counts only in the active list, so it is turned into a record id before both lists
// are asked. A placeholder row stands for no record and goes from the active list alone.
void CABListPanes::DeleteRow(int row) {
  const int32_t id = GetActiveList()->GetItemData(row);
  if (id == kPlaceholderRowId) {
    GetActiveList()->DeleteRow(row);
    return;
  }
  browser_->DeleteRecordRow(id);
  tracker_->DeleteRecordRow(id);
}

// Each list applies its own filter whatever the mode, so the inactive list keeps step too.
int CABListPanes::AddRecordRows(const AddrRec& rec, const CardMarksRec* marks) {
  int browserRow = -1;
  int trackerRow = -1;
  if (data_ && data_->PassesBrowserFilterSaved(&rec)) browserRow = browser_->AddRecordRow(rec, marks);
  if (data_ && data_->PassesModeFilter(&rec)) trackerRow = tracker_->AddRecordRow(rec, marks);
  return browserActive_ ? browserRow : trackerRow;
}

void CABListPanes::RefreshMetrics(int hint) { GetActiveList()->RefreshMetrics(hint); }

void CABListPanes::UpdateHorizontalExtent() { GetActiveList()->UpdateHorizontalExtent(); }

int CABListPanes::GetScrollOffset() const { return GetActiveList()->GetScrollOffset(); }

void CABListPanes::ShowList(bool show) { GetActiveList()->Show(show); }

void CABListPanes::ShowHeader(bool show) { GetActiveHeader()->Show(show); }
