#include "printwizard/ui/PrWizPartialPage.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

#include "entry/controls/CCMeasureEdit.h"
#include "entry/controls/CCSpinner.h"
#include "printwizard/OptionPageIds.h"
#include "printwizard/ui/PrWizControls.h"
#include "printwizard/ui/PrWizSheetPicture.h"

namespace {

// The picture's distance from the box's left edge (and from the box's caption).
constexpr int kPictureInset = 10;

// The whole number an edit shows while it is typed in, or `kept` while it
// shows none from 1 to 100 (the edit itself corrects it when left).
int32_t TypedCount(const CCMeasureEdit& edit, int32_t kept) {
  long typed = 0;
  return edit.GetValue().Trim().Trim(false).ToLong(&typed) && typed >= 1 && typed <= 100 ? static_cast<int32_t>(typed)
                                                                                         : kept;
}

}  // namespace

CPrWizPartialPage::CPrWizPartialPage(wxWindow* parent, int boxId, const char* rowText, int32_t row, int32_t column)
    : wxPanel(parent) {
  auto* box = new wxStaticBoxSizer(new wxStaticBox(this, boxId, "Partial Page (Optional)"), wxHORIZONTAL);
  picture_ = new CPrWizSheetPicture(box->GetStaticBox(), row, column);
  box->Add(picture_, 0, wxLEFT | wxTOP | wxBOTTOM, kPictureInset);
  auto* edits = new wxBoxSizer(wxVERTICAL);
  row_ = AddCountEdit(box->GetStaticBox(), edits, kIdStartRow, rowText, "", row);
  column_ = AddCountEdit(box->GetStaticBox(), edits, kIdStartColumn, "Colu&mn:", "", column);
  box->Add(edits, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
  SetSizer(box);
  // The picture follows what the edits show: typed text, a spinner step,
  // the value the edit corrects to when left.
  for (CCMeasureEdit* edit : {row_, column_}) {
    edit->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
      event.Skip();
      ShowStart();
    });
    const auto later = [this](wxEvent& event) {
      event.Skip();
      CallAfter([this] { ShowStart(); });
    };
    edit->Bind(EVT_AB_SPIN_UP, later);
    edit->Bind(EVT_AB_SPIN_DOWN, later);
    edit->Bind(wxEVT_KILL_FOCUS, later);
  }
}

void CPrWizPartialPage::ShowStart() {
  picture_->SetStart(TypedCount(*row_, picture_->MarkedRow()), TypedCount(*column_, picture_->MarkedColumn()));
}

int32_t CPrWizPartialPage::Row() const { return CountOf(*row_); }
int32_t CPrWizPartialPage::Column() const { return CountOf(*column_); }
