#include "comms/verify/DlgAmsRequired.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/BrowserLauncher.h"
#include "resources/StringIds.h"
#include "verify/ams/Ams.h"

namespace {

constexpr size_t kPathSize = 4096;

}  // namespace

int CDlgAmsRequired::StringOf(int status) {
  switch (status) {
    case kAmsNotResident: return kMsgAmsNotResident;
    case kAmsNotReady: return kMsgAmsNotReady;
    case kAmsExpired: return kMsgAmsExpired;
    default: return 0;
  }
}

CDlgAmsRequired::CDlgAmsRequired(wxWindow* parent, int stringId) : wxDialog(parent, kId, "AMS CD-ROM Required") {
  std::string text;
  theUtility.LoadText(stringId, text);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* message = new wxStaticText(this, kText, wxString::FromUTF8(Cp1252::ToUtf8(text.c_str())));
  message->Wrap(420);
  top->Add(message, 0, wxALL, 12);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kOrderOnline, "Order Online"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kSetup, "Setup"));
  top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 12);
  SetSizerAndFit(top);
  Centre();
  Bind(
      wxEVT_BUTTON,
      [](wxCommandEvent&) {
        if (BrowserLauncher* browser = BrowserLauncher::Installed()) browser->OpenUrl(kOrderPage);
      },
      kOrderOnline);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSetup(); }, kSetup);
}

void CDlgAmsRequired::OnSetup() {
  char folder[kPathSize] = {};
  theUtility.GetProgramDir(folder, sizeof folder);
  const wxString program = wxString::FromUTF8(folder) + kSetupProgram;
  if (!wxFileName::FileExists(program)) {
    theUtility.MessageBoxId(kMsgNoAmsSetup, wxOK | wxICON_EXCLAMATION, -1);
    return;
  }
  EndModal(wxID_CANCEL);
  const wxString::const_pointer argv[] = {program.wc_str(), nullptr};
  if (wxExecute(argv, wxEXEC_ASYNC) <= 0) theUtility.MessageBoxId(kMsgAmsSetupFailed, wxOK | wxICON_EXCLAMATION, -1);
}
