#pragma once

#include <cstdint>
#include <vector>

#include "core/record/WinPlacementRec.h"

// What a book's data services need of the book's first view: its active
// list, the sort keys of both lists, the placement of its frame and the
// in-place row editor. The view installs itself on the document when it is
// made and removes itself when it goes; while none is installed the book has
// no view.
class DocViewLink {
 public:
  virtual ~DocViewLink() = default;

  // The active list's horizontal scroll offset.
  virtual int GetScrollOffset() = 0;
  virtual bool ActiveListHasRows() = 0;
  // The record ids of the active list's rows in list order (no placeholder
  // rows).
  virtual std::vector<int32_t> GetListedRecordIds() = 0;
  // The record ids of the active list's selected rows in list order.
  virtual std::vector<int32_t> GetSelectedRecordIds() = 0;
  // Selects exactly the active list's rows of these records (the print
  // wizard's choice of addresses); a view without a list selects nothing.
  virtual void SelectRecordIds(const std::vector<int32_t>& /*ids*/) {}
  // Repaints the active list after a column width changed.
  virtual void RepaintActiveList() = 0;
  // Takes a changed column set into the active list: new metrics, new
  // extent, repainted.
  virtual void RefreshActiveList() = 0;
  // Sorts the active list again with its current keys.
  virtual void ResortActiveList() = 0;

  // The three sort keys (field ids, -1 none) of the Address Browser list
  // (browser true) or of the Card Tracker list.
  virtual void GetSortKeys(bool browser, int32_t (&keys)[3]) = 0;
  virtual void SetSortKeys(bool browser, const int32_t (&keys)[3]) = 0;

  // The placement of the book's child window as it stands now.
  virtual WinPlacementRec GetFramePlacement() = 0;

  // Commits an open in-place row edit; its result (0 when the row must stay
  // open).
  virtual int CommitInPlaceEdit() = 0;
};
