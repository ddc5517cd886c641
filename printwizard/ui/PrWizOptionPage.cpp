/*
 * Gives option pages their common button state and their two-column layout. The three
 * PlaceColumns() overloads share one template, because wxSizer::Add() takes a window or a sizer.
 */
#include "printwizard/ui/PrWizOptionPage.h"

#include <wx/sizer.h>

#include "printwizard/ui/PrWizSht.h"

namespace {

constexpr int kColumnBorder = 4;

// The two columns side by side.
template <class Left, class Right>
wxSizer* Columns(Left* left, Right* right) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(left, 1, wxEXPAND | wxALL, kColumnBorder);
  top->Add(right, 0, wxALL, kColumnBorder);
  return top;
}

}  // namespace

// A page that overrides this must call it to keep Back and Next.
void CPrWizOptionPage::OnSetActive() { Sheet().SetWizardButtons(true, true, false); }

void CPrWizOptionPage::PlaceColumns(wxWindow* left, wxSizer* right) { SetSizer(Columns(left, right)); }
void CPrWizOptionPage::PlaceColumns(wxSizer* left, wxWindow* right) { SetSizer(Columns(left, right)); }
void CPrWizOptionPage::PlaceColumns(wxSizer* left, wxSizer* right) { SetSizer(Columns(left, right)); }
