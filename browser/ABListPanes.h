#pragma once

// The two lists of a book's view, the Address Browser list and the Card
// Tracker list, of which one is active at a time (the view's mode). The
// forwarding operations act on the active list.

#include <cstdint>

#include "browser/AddressList.h"

class CABBrowserHeader;
class CABBrowserList;
class CABColumnHeader;
class CABTrackerHeader;
class CABTrackerList;
class wxWindow;

class CABListPanes {
 public:
  // Makes both lists with their headers in parent, the Address Browser pair
  // active and shown.
  void Create(wxWindow* parent, const AddressListSources& sources);

  CABAddressList* GetActiveList() const;
  CABBrowserList* GetBrowserList() const { return browser_; }
  CABTrackerList* GetTrackerList() const { return tracker_; }
  CABColumnHeader* GetActiveHeader() const;
  CABBrowserHeader* GetBrowserHeader() const { return browserHeader_; }
  CABTrackerHeader* GetTrackerHeader() const { return trackerHeader_; }
  bool IsBrowserActive() const { return browserActive_; }
  void SetActiveBrowser() { browserActive_ = true; }
  void SetActiveTracker() { browserActive_ = false; }

  // The active list's Reload.
  bool Resort(int32_t key1, int32_t key2, int32_t key3, bool fillSmartLists, bool force);
  // Deletes the record of the active list's row from both lists (each finds
  // its own row of that record, since they may be sorted differently).
  void DeleteRow(int row);
  // Adds the record's row to the Address Browser list when it passes the
  // kept browser filter and to the Card Tracker list when it passes the
  // mode's filter; the new row of the active list, -1 when not added there.
  int AddRecordRows(const AddrRec& rec, const CardMarksRec* marks);
  void RefreshMetrics(int hint);
  // The active list scrolls over the width of the active column set.
  void UpdateHorizontalExtent();
  // The active list's horizontal scroll offset.
  int GetScrollOffset() const;
  void ShowList(bool show);
  void ShowHeader(bool show);

 private:
  CABBrowserList* browser_ = nullptr;  // children of the parent window
  CABTrackerList* tracker_ = nullptr;
  CABBrowserHeader* browserHeader_ = nullptr;
  CABTrackerHeader* trackerHeader_ = nullptr;
  CKelvorDocData* data_ = nullptr;
  bool browserActive_ = true;
};
