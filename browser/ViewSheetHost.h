#pragma once

#include "entry/sheet/AddressSheetHost.h"

class CKelvorView;

// The book's main view as the add/edit sheet's host: records are stored
// through the view's record operations, and Next and Previous walk the
// view's active list.
class CViewSheetHost : public AddressSheetHost {
 public:
  explicit CViewSheetHost(CKelvorView& view) : view_(view) {}

  bool SaveNewRecord(AddrRec& rec, CardMarksRec* marks) override;
  bool SaveEditedRecord(AddrRec& rec, CardMarksRec* marks) override;
  bool IsFirstRow() override;
  bool IsLastRow() override;
  bool LoadNeighbourRecord(bool next, AddrRec& rec, CardMarksRec& marks) override;
  CABDatabase* GetDatabase() override;
  std::vector<int32_t> GetListedRecordIds() override;

 private:
  CKelvorView& view_;
};
