#include "printwizard/ui/PrWizPartialPage.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>

#include "entry/controls/CCMeasureEdit.h"
#include "entry/controls/CCSpinner.h"
#include "printdefs/ABBaseReportDef.h"
#include "printwizard/DefinitionChoices.h"
#include "printwizard/PrintWizardState.h"
#include "printwizard/OptionPageIds.h"
#include "printwizard/ui/PrWizControls.h"
#include "printwizard/ui/PrWizSheetPicture.h"

namespace {

// The picture's distance from the box's left edge (and from the box's caption).
constexpr int kPictureInset = 10;

// The most a count edit takes (PrWizControls).
constexpr int32_t kMostCount = 100;

// The whole number an edit shows while it is typed in, or `kept` while it
// shows none from 1 to 100 (the edit itself corrects it when left).
int32_t TypedCount(const CCMeasureEdit& edit, int32_t kept) {
  long typed = 0;
  return edit.GetValue().Trim().Trim(false).ToLong(&typed) && typed >= 1 && typed <= kMostCount
             ? static_cast<int32_t>(typed)
             : kept;
}

// The last row or column of a stock; kMostCount while the stock gives none.
int32_t LastOf(int32_t stock) { return stock >= 1 ? std::min(stock, kMostCount) : kMostCount; }

// Brings the edit onto last when it names more.
void KeepAtMost(CCMeasureEdit& edit, int32_t last) {
  if (CountOf(edit) <= last) return;
  edit.SetValueInUnits(last, CCMeasureEdit::kAsShown);
  edit.ShowValue();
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
      CallAfter([this] {
        KeepWithinStock();
        ShowStart();
      });
    };
    edit->Bind(EVT_AB_SPIN_UP, later);
    edit->Bind(EVT_AB_SPIN_DOWN, later);
    edit->Bind(wxEVT_KILL_FOCUS, later);
  }
}

void CPrWizPartialPage::ShowStock(const PrintWizardState& state) {
  stockRows_ = stockColumns_ = 0;
  if (const auto definition = DefinitionChoices::MakeDefinition(state.Kind())) {
    definition->LoadAt(state.Chosen().index);
    if (definition->GetRows() >= 1 && definition->GetColumns() >= 1) {
      stockRows_ = definition->GetRows();
      stockColumns_ = definition->GetColumns();
    }
  }
  if (stockRows_ == 0)
    picture_->SetSheet(CPrWizSheetPicture::kDefaultRows, CPrWizSheetPicture::kDefaultColumns);
  else
    picture_->SetSheet(stockRows_, stockColumns_);
  KeepWithinStock();
  ShowStart();
}

void CPrWizPartialPage::KeepWithinStock() {
  KeepAtMost(*row_, LastOf(stockRows_));
  KeepAtMost(*column_, LastOf(stockColumns_));
}

void CPrWizPartialPage::ShowStart() {
  picture_->SetStart(TypedCount(*row_, picture_->MarkedRow()), TypedCount(*column_, picture_->MarkedColumn()));
}

int32_t CPrWizPartialPage::Row() const { return std::min(CountOf(*row_), LastOf(stockRows_)); }
int32_t CPrWizPartialPage::Column() const { return std::min(CountOf(*column_), LastOf(stockColumns_)); }
