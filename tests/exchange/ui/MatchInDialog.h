#pragma once

// Answers the Import File dialog as a user does: matches file columns to
// fields, then presses OK or Cancel.

#include <wx/testing.h>

#include <utility>
#include <vector>

#include "exchange/io/ExchangeFieldOrder.h"
#include "exchange/ui/DlgImportFields.h"
#include "tests/exchange/ui/DialogDriver.h"

// The exchange place of a field id.
inline int PlaceOf(int fieldId) {
  for (int k = 0; k < kExchangeFieldCount; ++k)
    if (ImportFieldOrder[k] == fieldId) return k;
  return -1;
}

// Matches in the Import File dialog: each (field id, column row) in turn,
// then OK, or Cancel.
class MatchInDialog : public wxExpectModalBase<CDlgImportFields, MatchInDialog> {
 public:
  MatchInDialog(std::vector<std::pair<int, int>> matches, int answer = wxID_OK)
      : matches_(std::move(matches)), answer_(answer) {}

 protected:
  int OnInvoked(CDlgImportFields* dialog) const override {
    for (const auto& [fieldId, row] : matches_) {
      SelectRow(dialog, CDlgImportFields::kIdFields, PlaceOf(fieldId));
      SelectRow(dialog, CDlgImportFields::kIdColumns, row);
      Press(dialog, CDlgImportFields::kIdMatch);
    }
    return answer_;
  }

 private:
  std::vector<std::pair<int, int>> matches_;
  int answer_;
};
