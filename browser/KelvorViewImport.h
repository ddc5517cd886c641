#pragma once

#include <memory>

#include "exchange/io/ImportView.h"

class CKelvorView;
class wxWindowUpdateLocker;

// A book's view as the import loop fills it: its lists hold the added rows
// and its active list stays frozen from the first added row to the end, when
// the rows are placed in one step and row 0 is selected.
class CKelvorViewImport : public ImportView {
 public:
  explicit CKelvorViewImport(CKelvorView& view);
  ~CKelvorViewImport() override;
  CKelvorViewImport(const CKelvorViewImport&) = delete;
  CKelvorViewImport& operator=(const CKelvorViewImport&) = delete;

  bool EndInPlaceEdit() override;
  void BeginRows() override;
  bool AddRows(const AddrRec& rec, const CardMarksRec* marks) override;
  void DropRows(const std::vector<int32_t>& ids) override;
  void EndRows() override;
  void UpdateStatus() override;

 private:
  CKelvorView& view_;
  std::unique_ptr<wxWindowUpdateLocker> frozen_;
};
