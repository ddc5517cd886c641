/*
 * Shows four check boxes that edit a private copy of the tool bar values. Validators tie each box
 * to a bool member; the transfer to the window fills the boxes from those bools, and the transfer
 * back reads them and copies them into values_. EnableLook follows standard_, so it has to run
 * after that bool is up to date.
 */
#include "entry/settings/DlgToolbars.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/valgen.h>

#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"

namespace {

// Where the dialog opens, from the centre of its parent.
constexpr int kShiftRight = 70;
constexpr int kShiftDown = 42;

}  // namespace

CDlgToolbars::CDlgToolbars(wxWindow* parent, const ToolbarValues& values)
    : wxDialog(parent, kId, "Toolbars"),
      values_(values),
      colour_(values.colorButtons != 0),
      large_(values.largeButtons != 0),
      tips_(values.toolTips != 0),
      standard_(values.visible != 0) {
  auto* checks = new wxStaticBoxSizer(wxVERTICAL, this, "Toolbars");
  checks->Add(new wxCheckBox(this, kStandard, "S&tandard", wxDefaultPosition, wxDefaultSize, 0,
                             wxGenericValidator(&standard_)), 0, wxALL, 3);
  checks->Add(new wxCheckBox(this, kColorButtons, "C&olor Buttons", wxDefaultPosition, wxDefaultSize, 0,
                             wxGenericValidator(&colour_)), 0, wxALL, 3);
  checks->Add(new wxCheckBox(this, kLargeButtons, "&Large Buttons", wxDefaultPosition, wxDefaultSize, 0,
                             wxGenericValidator(&large_)), 0, wxALL, 3);
  checks->Add(new wxCheckBox(this, kToolTips, "&Show ToolTips", wxDefaultPosition, wxDefaultSize, 0,
                             wxGenericValidator(&tips_)), 0, wxALL, 3);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 4);
  buttons->Add(new wxButton(this, kHelp, "&Help"), 0, wxALL, 4);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(checks, 1, wxEXPAND | wxALL, 8);
  top->Add(buttons, 0, wxALL, 8);
  SetSizerAndFit(top);
  CentreOnParent();
  // The shift is added to the centred position, so it must follow CentreOnParent: a dialog centred
  // at 300, 200 moves to 370, 242.
  Move(GetPosition() + wxPoint(kShiftRight, kShiftDown));

  Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    // standard_ changes only through its validator, so the click is read back before EnableLook
    // uses it. This also updates values_ at once, which is why GetValues counts only after OK.
    TransferDataFromWindow();
    EnableLook();
  }, kStandard);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpToolbars);
  }, kHelp);
  TransferDataToWindow();
}

void CDlgToolbars::EnableLook() {
  for (int id : {kColorButtons, kLargeButtons, kToolTips}) FindWindow(id)->Enable(standard_);
}

bool CDlgToolbars::TransferDataToWindow() {
  if (!wxDialog::TransferDataToWindow()) return false;
  EnableLook();
  return true;
}

bool CDlgToolbars::TransferDataFromWindow() {
  // A failed read leaves values_ as it was.
  if (!wxDialog::TransferDataFromWindow()) return false;
  values_.visible = standard_;
  values_.colorButtons = colour_;
  values_.largeButtons = large_;
  values_.toolTips = tips_;
  return true;
}
