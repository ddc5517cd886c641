#include "printwizard/ui/PrWizPg4.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/PrWizSht.h"

CPrWizPg4::CPrWizPg4(CPrWizSht* sheet) : CPrWizPage(sheet, kIdFinishPage) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->AddStretchSpacer();
  top->Add(new wxStaticText(this, kIdFinishClosingLine,
                            sheet->State().Preview() ? "Press Finish to Preview" : "Press Finish to Print."),
           0, wxALL, 8);
  SetSizer(top);
}

void CPrWizPg4::OnSetActive() { Sheet().SetWizardButtons(true, false, true); }
