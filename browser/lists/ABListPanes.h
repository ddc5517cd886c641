#pragma once

// The two lists of a book's view, the Address Browser list and the Card
// Tracker list, of which one is active at a time (the view's mode). The
// forwarding operations act on the active list. The Card Tracker pair is
// made the first time it is asked for: most books are opened, read and
// closed without it, and a list that was never shown holds no rows to keep
// up to date (entering the Card Tracker fills it).

#include <cstdint>
#include <functional>

#include "browser/lists/AddressList.h"

class CABBrowserHeader;
class CABBrowserList;
class CABColumnHeader;
class CABTrackerHeader;
class CABTrackerList;
class wxWindow;

class CABListPanes {
 public:
  // Called with each list as it is made (the Address Browser list at once).
  using ListMade = std::function<void(CABAddressList&)>;

  // Makes the Address Browser list with its header in parent, active and
  // shown.
  void Create(wxWindow* parent, const AddressListSources& sources, ListMade listMade = {});

  CABAddressList* GetActiveList() const;
  CABBrowserList* GetBrowserList() const { return browser_; }
  // The Card Tracker pair, made hidden on the first call.
  CABTrackerList* GetTrackerList();
  CABTrackerHeader* GetTrackerHeader();
  // The Card Tracker list when it was made, else nullptr.
  CABTrackerList* FindTrackerList() const { return tracker_; }
  CABColumnHeader* GetActiveHeader() const;
  CABBrowserHeader* GetBrowserHeader() const { return browserHeader_; }
  bool IsBrowserActive() const { return browserActive_; }
  void SetActiveBrowser() { browserActive_ = true; }
  void SetActiveTracker();

  // The active list's Reload.
  bool Resort(int32_t key1, int32_t key2, int32_t key3, bool fillSmartLists, bool force);
  // Deletes the record of the active list's row from both lists (each finds
  // its own row of that record, since they may be sorted differently).
  void DeleteRow(int row);
  // Deletes the record's row from each list that has one.
  void DeleteRecordRows(int32_t id);
  // Drops the rows not yet stored from both lists.
  void RemovePlaceholderRows();
  // Adds the record's row to the Address Browser list when it passes the
  // kept browser filter and to the Card Tracker list when it passes the
  // mode's filter; the new row of the active list, -1 when not added there.
  int AddRecordRows(const AddrRec& rec, const CardMarksRec* marks);
  // The changed record's rows made again from it in each list whose filter
  // it passes, and gone from the others; the active list's row, else -1.
  int ReplaceRecordRows(const AddrRec& rec, const CardMarksRec* marks);
  // Whether a list holds a row of the record.
  bool IsListed(int32_t id) const;
  // Both lists hold the added rows until ReleaseRows places them in one step
  // (CABAddressList::HoldRows).
  void HoldRows();
  void ReleaseRows();
  void RefreshMetrics(int hint);
  // The active list scrolls over the width of the active column set.
  void UpdateHorizontalExtent();
  // The active list's horizontal scroll offset.
  int GetScrollOffset() const;
  void ShowList(bool show);
  void ShowHeader(bool show);
  // The active header's column menu for the column (1 to the last).
  void ShowColumnMenu(int column);

 private:
  void MakeTracker();

  wxWindow* parent_ = nullptr;
  AddressListSources sources_;
  ListMade listMade_;
  CABBrowserList* browser_ = nullptr;  // children of the parent window
  CABTrackerList* tracker_ = nullptr;
  CABBrowserHeader* browserHeader_ = nullptr;
  CABTrackerHeader* trackerHeader_ = nullptr;
  bool browserActive_ = true;
};
