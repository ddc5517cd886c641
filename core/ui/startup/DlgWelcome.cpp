/*
 * Offers a new or an existing file and records which was picked. The two choice buttons and Enter
 * end the dialog with OK, Escape and the close box with Cancel; each of these ways runs TakeData
 * before EndModal, so the check box state is kept. ShowModal clears the choice and sets the check
 * box again, so one object can be run more than once.
 */
#include "core/ui/startup/DlgWelcome.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "core/ui/draw/BitmapResource.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "core/ui/draw/MaskedBitmapButton.h"
#include "core/ui/ModalPresenter.h"

namespace {

constexpr int kIconId = 495;
// How far below the screen's centre the dialog stands.
constexpr int kDropBelowCentre = 15;

}  // namespace

CDlgWelcome::CDlgWelcome(wxWindow* parent, bool showAtStartup)
    : wxDialog(parent, kId, "Welcome to Address Book"), showAtStartup_(showAtStartup) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* intro = new wxBoxSizer(wxHORIZONTAL);
  wxBitmap icon;
  // If the picture does not load, the intro line simply has the text alone.
  if (LoadBitmapResource("BOOK495", icon)) intro->Add(new wxStaticBitmap(this, kIconId, icon), 0, wxRIGHT, 10);
  intro->Add(new wxStaticText(this, wxID_ANY, "To begin using Address Book, select one of the following options:"),
             1, wxALIGN_CENTER_VERTICAL);
  top->Add(intro, 0, wxALL | wxEXPAND, 12);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  // The order of creation sets the tab order, not the place in the sizer: Help comes before New
  // and Open here although it stands last in the row.
  auto* help = new CMaskedBitmapButton(this, kHelpButton, "HELP");
  auto* newButton = new CMaskedBitmapButton(this, kNewButton, "NEW");
  for (wxWindow* button : {static_cast<wxWindow*>(newButton),
                           static_cast<wxWindow*>(new CMaskedBitmapButton(this, kOpenButton, "OPEN")),
                           static_cast<wxWindow*>(help)})
    buttons->Add(button, 0, wxLEFT | wxRIGHT, 10);
  help->Enable(HelpLayer::Installed() != nullptr);
  top->Add(buttons, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT, 12);

  top->Add(new wxStaticText(this, wxID_ANY, "Kelvor 2, 3, 4, 5, and 6 files can be opened."), 0,
           wxALIGN_CENTER | wxTOP, 12);
  top->Add(new wxCheckBox(this, kShowCheck, "&Show Welcome Screen at Start Up"), 0, wxALL, 12);
  SetSizerAndFit(top);
  ModalPresenter::PresentOnShow(*this, *newButton);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(kChoiceNew); }, kNewButton);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(kChoiceOpen); }, kOpenButton);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* layer = HelpLayer::Installed()) layer->ShowContext(kHelpWelcome);
  }, kHelpButton);
  // The char hook comes before the focused control sees the key, so Enter reaches OnEnter instead
  // of pressing the button.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
      OnEnter();
    else if (event.GetKeyCode() == WXK_ESCAPE)
      Close();  // as a dialog's Cancel: no choice
    else
      event.Skip();
  });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
    TakeData();
    EndModal(wxID_CANCEL);
  });
}

int CDlgWelcome::ShowModal() {
  // A choice left from an earlier run would make OnEnter ignore the focused button.
  choice_ = kNoChoice;
  static_cast<wxCheckBox*>(FindWindow(kShowCheck))->SetValue(showAtStartup_);
  CentreOnScreen();
  // Centring comes first because the step is relative to it: a dialog centred at y 390 ends up at
  // 405.
  Move(GetPosition() + StepFromScreenMiddle());
  return wxDialog::ShowModal();
}

wxPoint CDlgWelcome::StepFromScreenMiddle() const { return {0, kDropBelowCentre}; }

void CDlgWelcome::TakeData() { showAtStartup_ = static_cast<wxCheckBox*>(FindWindow(kShowCheck))->GetValue(); }

void CDlgWelcome::Choose(int choice) {
  choice_ = choice;
  TakeData();
  EndModal(wxID_OK);
}

// Enter closes with OK; without a choice yet, the focused button decides.
void CDlgWelcome::OnEnter() {
  TakeData();
  // With the focus on Help or the check box the choice stays kNoChoice, yet the dialog still ends
  // with wxID_OK. A caller must therefore look at GetChoice as well as the result.
  if (choice_ == kNoChoice) {
    const wxWindow* focus = FindFocus();
    if (focus && focus->GetId() == kNewButton) choice_ = kChoiceNew;
    if (focus && focus->GetId() == kOpenButton) choice_ = kChoiceOpen;
  }
  EndModal(wxID_OK);
}
