#include "printwizard/ui/PrWizPg1.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/services/PrintRequest.h"
#include "entry/controls/PictureToggleButton.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/AccessibleName.h"
#include "printwizard/ui/PrWizSht.h"

CPrWizPg1::CPrWizPg1(CPrWizSht* sheet, PrintWizardKind start) : CPrWizPage(sheet, kIdKindPage) {
  constexpr int kColumns = 4;
  auto* grid = new wxGridSizer(kColumns, 8, 8);
  for (const PrintWizardKindInfo& info : AllKinds()) {
    auto* button = new CPictureToggleButton(this, info.buttonId, info.bitmap, info.kind == start,
                                            wxDefaultPosition, wxDefaultSize,
                                            info.kind == kWizardReport ? wxRB_GROUP : 0);
    button->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { Sheet().Next(); });
    // The picture alone does not say which printout it is: its name stands
    // under it, comes up as its tip and is what a screen reader says.
    button->SetToolTip(info.name);
    AccessibleName::Set(*button, info.name);
    buttons_[info.kind] = button;
    auto* cell = new wxBoxSizer(wxVERTICAL);
    cell->Add(button, 1, wxEXPAND);
    cell->Add(new wxStaticText(this, wxID_ANY, info.name), 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 2);
    grid->Add(cell, 0, wxEXPAND);
  }
  SetSizer(grid);
}

PrintWizardKind CPrWizPg1::ChosenKind() const {
  for (const PrintWizardKindInfo& info : AllKinds())
    if (buttons_[info.kind]->GetCheck()) return info.kind;
  return kWizardReport;
}

void CPrWizPg1::OnSetActive() {
  if (!requestApplied_) ApplyRequest();
  Sheet().SetWizardButtons(false, true, false);
  // The focus stands on the printout chosen, the one Next goes on with.
  buttons_[ChosenKind()]->SetFocus();
}

void CPrWizPg1::ApplyRequest() {
  requestApplied_ = true;
  const uint16_t mask = PrintRequest::Current().mask;
  if (mask == 0) return;
  const RequestedKinds kinds = KindsForRequest(mask);
  for (const PrintWizardKindInfo& info : AllKinds())
    buttons_[info.kind]->Enable(kinds.enabled[info.kind]);
  if (kinds.chosen) buttons_[*kinds.chosen]->CheckExclusive();
}
