#pragma once

#include "entry/sheet/DlgAddPage.h"

// Page 2 "Work/E-Mail": job title, work telephones, e-mail, home page and
// the organisation (also on page 1).
class CDlgAddPage2 : public CDlgAddPage {
 public:
  CDlgAddPage2(wxWindow* parent, CDlgAddSheet& sheet);
  const char* Title() const override { return "Work/E-Mail"; }

 private:
  int FirstFieldId() const override;
  bool FeedsListsFirst() const override { return true; }
};
