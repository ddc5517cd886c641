#pragma once

#include "entry/sheet/DlgAddPage.h"

// Page 1 "Primary": names, the primary address and the home telephones.
class CDlgAddPage1 : public CDlgAddPage {
 public:
  CDlgAddPage1(wxWindow* parent, CDlgAddSheet& sheet);
  const char* Title() const override { return "Primary"; }
  // The sheet's OK: false, with the message shown and the focus in the
  // Title edit, when the record has no name.
  bool CheckName();

 private:
  int FirstFieldId() const override;
};
