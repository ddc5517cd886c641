/*
 * Supplies what the wizard's pages share: a row with the PRINT button, and a side picture that
 * comes and goes with the page.
 */
#include "printwizard/ui/PrWizPage.h"

#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/ui/draw/MaskedBitmapButton.h"
#include "printcustom/ui/SidePicture.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/PrWizSht.h"

CPrWizPage::CPrWizPage(CPrWizSht* sheet, int templateId) : wxPanel(sheet->Book(), templateId), sheet_(sheet) {}

void CPrWizPage::AttachPrintNow() {
  if (PrintNowButton()) return;
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new CMaskedBitmapButton(this, kIdPrintNow, "PRINT"), 0, wxALIGN_CENTER_VERTICAL);
  row->Add(new wxStaticText(this, wxID_ANY, "Print now using current Print Wizard settings. Or click Next to continue."),
           0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
  // The row is added at the end of the page's sizer, so a page with its own layout has to set that
  // sizer before it calls this.
  if (!GetSizer()) SetSizer(new wxBoxSizer(wxVERTICAL));
  GetSizer()->Add(row, 0, wxALL, 8);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        // Printing starts only when the page accepts its values, the same condition that Next has
        // to meet.
        if (TakeValues()) Sheet().PrintNow(this);
      },
      kIdPrintNow);
}

wxWindow* CPrWizPage::PrintNowButton() const { return FindWindow(kIdPrintNow); }

CSidePicture* CPrWizPage::AddSidePicture(int bitmapId, bool stretch, const wxSize& size) {
  sidePicture_ = size == wxDefaultSize ? new CSidePicture(this, stretch) : new CSidePicture(this, stretch, size);
  sidePictureId_ = bitmapId;
  return sidePicture_;
}

void CPrWizPage::ShowSidePicture(bool shown) {
  // Pages without a side picture get this call too, hence the null test.
  if (sidePicture_) sidePicture_->FollowPage(shown, sidePictureId_);
}
