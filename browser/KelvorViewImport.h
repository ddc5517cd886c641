#pragma once

#include <memory>

#include "exchange/io/ImportView.h"

class CKelvorView;
class wxWindowUpdateLocker;

// A book's view while the import loop fills the book: its lists hold the
// rows the book announces and its active list stays frozen until the end,
// when the rows are placed in one step and row 0 is selected.
class CKelvorViewImport : public ImportView {
 public:
  explicit CKelvorViewImport(CKelvorView& view);
  ~CKelvorViewImport() override;
  CKelvorViewImport(const CKelvorViewImport&) = delete;
  CKelvorViewImport& operator=(const CKelvorViewImport&) = delete;

  bool EndInPlaceEdit() override;
  void BeginRows() override;
  void EndRows() override;
  bool ShowsAll(const std::vector<int32_t>& ids) override;
  void UpdateStatus() override;

 private:
  CKelvorView& view_;
  std::unique_ptr<wxWindowUpdateLocker> frozen_;
};
