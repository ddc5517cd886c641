#include "printwizard/ui/PrWizPartialPage.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>

#include "core/ui/draw/BitmapResource.h"
#include "printwizard/OptionPageIds.h"
#include "printwizard/ui/PrWizControls.h"

namespace {

// The picture of a partly used label sheet, 110 by 128.
constexpr const char* kPartialPagePicture = "BMP354";
// Its distance from the box's left edge (and from the box's caption).
constexpr int kPictureInset = 10;

}  // namespace

CPrWizPartialPage::CPrWizPartialPage(wxWindow* parent, int boxId, const char* rowText, int32_t row, int32_t column)
    : wxPanel(parent) {
  auto* box = new wxStaticBoxSizer(new wxStaticBox(this, boxId, "Partial Page (Optional)"), wxHORIZONTAL);
  wxBitmap picture;
  LoadBitmapResource(kPartialPagePicture, picture);
  if (picture.IsOk()) {
    auto* shown = new wxStaticBitmap(box->GetStaticBox(), wxID_ANY, picture);
    box->Add(shown, 0, wxLEFT | wxTOP | wxBOTTOM, kPictureInset);
  }
  auto* edits = new wxBoxSizer(wxVERTICAL);
  row_ = AddCountEdit(box->GetStaticBox(), edits, kIdStartRow, rowText, "", row);
  column_ = AddCountEdit(box->GetStaticBox(), edits, kIdStartColumn, "Colu&mn:", "", column);
  box->Add(edits, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
  SetSizer(box);
}

int32_t CPrWizPartialPage::Row() const { return CountOf(*row_); }
int32_t CPrWizPartialPage::Column() const { return CountOf(*column_); }
