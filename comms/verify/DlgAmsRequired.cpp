/*
 * Tells the user why the postal database cannot be used and lets another file be named. OnSetup
 * passes the chosen path to UseDatabase, which tries it by way of the profile and hands back the
 * library's status. A ready file closes the dialog with OK, so that the caller's loop asks for the
 * status again; after any other status the reason is shown and the dialog stays open.
 */
#include "comms/verify/DlgAmsRequired.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "comms/verify/MorluxLibrary.h"
#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/BrowserLauncher.h"
#include "platform/Profile.h"
#include "resources/StringIds.h"
#include "verify/ams/Ams.h"
#include "verify/engine/CassSettings.h"

int CDlgAmsRequired::StringOf(int status) {
  switch (status) {
    case kAmsNotResident: return kMsgAmsNotResident;
    case kAmsNotReady: return kMsgAmsNotReady;
    case kAmsExpired: return kMsgAmsExpired;
    // 0 stands for "no text": RunVerification then gives up without a dialog, and OnSetup falls
    // back to the not-ready text.
    default: return 0;
  }
}

CDlgAmsRequired::CDlgAmsRequired(wxWindow* parent, int stringId) : wxDialog(parent, kId, "AMS CD-ROM Required") {
  std::string text;
  theUtility.LoadText(stringId, text);
  auto* top = new wxBoxSizer(wxVERTICAL);
  // The loaded text is handled as code page 1252, so it is turned into UTF-8 before wxString takes
  // it.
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
  // The chooser opens where the database named before is, else at home.
  const wxFileName earlier(
      wxString::FromUTF8(Profile::Get().GetString(CassSettings::kSection, CassSettings::kDatabase, "")));
  // DirExists() tests the folder, not the file: a name whose file is gone still opens its old
  // folder.
  const wxString folder = earlier.IsOk() && earlier.DirExists() ? earlier.GetPath() : wxGetHomeDir();
  wxFileDialog chooser(this, kChooseCaption, folder, earlier.GetFullName(), wxFileSelectorDefaultWildcardStr,
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  const std::string path = chooser.ShowModal() == wxID_OK ? chooser.GetPath().utf8_string() : std::string();
  if (path.empty()) return;
  const int status = UseDatabase(path);
  if (status == kAmsReady) {
    EndModal(wxID_OK);
    return;
  }
  std::string refused, reason;
  theUtility.LoadText(kMsgAmsFileRefused, refused);
  const int reasonId = StringOf(status);
  theUtility.LoadText(reasonId ? reasonId : kMsgAmsNotReady, reason);
  // The path goes from UTF-8 to code page 1252 to match the two loaded texts it is joined with.
  theUtility.MessageBoxText(refused + "\n\n" + Cp1252::FromUtf8(path) + "\n\n" + reason, wxOK | wxICON_EXCLAMATION, -1);
}

// The library reads the database's name from the profile: the file is
// named there for the check, and the earlier name goes back when the
// library does not find it ready.
int CDlgAmsRequired::UseDatabase(const std::string& path) {
  Profile& profile = Profile::Get();
  const std::string earlier = profile.GetString(CassSettings::kSection, CassSettings::kDatabase, "");
  // When the name cannot be written, the library would check the file named before, so its status
  // would say nothing about path.
  if (!profile.WriteString(CassSettings::kSection, CassSettings::kDatabase, path)) return kAmsNotReady;
  const int status = IsAmsReady();
  if (status != kAmsReady) profile.WriteString(CassSettings::kSection, CassSettings::kDatabase, earlier);
  return status;
}
