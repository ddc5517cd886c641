#pragma once

#include "core/record/AddrRec.h"
#include "entry/sheet/DlgAddPage.h"

class CCCEdit1;

// Page 3 "Secondary": the secondary address and telephone, and which
// address to use: the primary, the secondary, or the secondary between two
// dates.
class CDlgAddPage3 : public CDlgAddPage {
 public:
  enum AddressChoice { kUsePrimary = 0, kUseSecondary = 1, kUseBetween = 2 };

  CDlgAddPage3(wxWindow* parent, CDlgAddSheet& sheet);
  const char* Title() const override { return "Secondary"; }

 private:
  int FirstFieldId() const override;
  bool FeedsListsFirst() const override { return true; }
  bool ExchangeMore(bool save) override;
  void Choose(int choice);
  int GetChoice() const;

  CCCEdit1* endDate_ = nullptr;
  CCCEdit1* startDate_ = nullptr;
};
