#pragma once

#include "entry/sheet/DlgAddPage.h"

// Page 4 "Family": the spouse's telephones and work, the children, and the
// birthdays and anniversary as date texts, which are checked when the page
// is left.
class CDlgAddPage4 : public CDlgAddPage {
 public:
  CDlgAddPage4(wxWindow* parent, CDlgAddSheet& sheet);
  const char* Title() const override { return "Family"; }

 private:
  int FirstFieldId() const override;
  bool FeedsListsFirst() const override { return true; }
  // The nine date texts, birthday first, must each be empty or a date.
  bool CheckOnLeave() override;
};
