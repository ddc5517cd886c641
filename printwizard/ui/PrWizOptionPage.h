#pragma once

#include "printwizard/ui/PrWizPage.h"

class wxSizer;
class wxWindow;

// An options page of the print wizard: it offers Back and Next and lays its
// controls out in two columns, the first taking the room that is left.
class CPrWizOptionPage : public CPrWizPage {
 public:
  using CPrWizPage::CPrWizPage;

  void OnSetActive() override;

 protected:
  void PlaceColumns(wxWindow* left, wxSizer* right);
  void PlaceColumns(wxSizer* left, wxWindow* right);
  void PlaceColumns(wxSizer* left, wxSizer* right);
};
