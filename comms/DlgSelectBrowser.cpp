/*
 * Asks for a browser program and, on OK, either stores its path or tries to start it. The
 * constructor fills the edit from the profile and binds the buttons; OnBrowse only fills the edit,
 * and OnOk closes the dialog before it hands the text to StorePath or LaunchPath by mode. Both
 * report failure in a message box after the dialog has closed, so another try needs a new dialog.
 */
#include "comms/DlgSelectBrowser.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "comms/BrowserLaunch.h"
#include "core/ui/DialogPlacement.h"
#include "platform/Profile.h"

namespace {

constexpr char kTitle[] = "Select Internet Browser";
// Where programs are installed; the file dialog starts there.
constexpr char kProgramsFolder[] = "/usr/bin";

// The box stands over the dialog, or over the window it belongs to once the
// dialog has closed.
void Tell(const wxWindow* dialog, const std::string& text) {
  wxMessageBox(wxString::FromUTF8(text), kTitle, wxOK | wxICON_EXCLAMATION, DialogPlacement::Owner(dialog));
}

}  // namespace

CDlgSelectBrowser::CDlgSelectBrowser(wxWindow* parent, Mode mode, Launch launch)
    : wxDialog(parent, kId, kTitle), mode_(mode), launch_(std::move(launch)) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* text = new wxStaticText(this, wxID_ANY,
                                "To link to your internet browser,  enter the location of your browser application "
                                "below or find it by selecting browse.");
  text->Wrap(380);
  top->Add(text, 0, wxALL, 10);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  const std::string stored = Profile::Get().GetString(CBrowserLaunch::kSection, CBrowserLaunch::kBrowserPathKey, "");
  path_ = new wxTextCtrl(this, kPathEdit, wxString::FromUTF8(stored), wxDefaultPosition, wxSize(300, -1));
  row->Add(path_, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  row->Add(new wxButton(this, kBrowseButton, "Browse..."), 0, wxALIGN_CENTER_VERTICAL);
  top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  top->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); }, kBrowseButton);
  // This handler takes the place of the dialog's own OK handling, so OnOk has to call EndModal
  // itself.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
  SetSizerAndFit(top);
  Centre();
}

void CDlgSelectBrowser::OnBrowse() {
  wxFileDialog dialog(this, kTitle, kProgramsFolder, wxString(), "Any File (*)|*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() == wxID_OK) path_->SetValue(dialog.GetPath());
}

// The dialog closes first; what the path leads to follows.
void CDlgSelectBrowser::OnOk() {
  const std::string path = path_->GetValue().utf8_string();
  // EndModal ends the modal loop but does not destroy the dialog, so its members can still be used
  // below.
  EndModal(wxID_OK);
  if (mode_ == Mode::kSetup)
    StorePath(path);
  else
    LaunchPath(path);
}

void CDlgSelectBrowser::StorePath(const std::string& path) {
  // An empty path skips the check and is stored, which clears the choice: RunBrowserExe refuses an
  // empty program, and OpenUrlInBrowser goes on to the known browsers.
  if (!path.empty() && !wxFileName::FileExists(wxString::FromUTF8(path))) {
    Tell(this, "Path " + path + " is invalid!");
    return;
  }
  Profile::Get().WriteString(CBrowserLaunch::kSection, CBrowserLaunch::kBrowserPathKey, path);
}

void CDlgSelectBrowser::LaunchPath(const std::string& path) {
  wxFileName full(wxString::FromUTF8(path));
  // A relative path is resolved against the current directory, not searched for in PATH: "firefox"
  // typed while in /home becomes "/home/firefox".
  full.MakeAbsolute();
  // An empty path stays empty, as making it absolute would name the current directory.
  const std::string program = path.empty() ? path : full.GetFullPath().utf8_string();
  // launch_ is empty when the caller gave none, and calling an empty std::function throws, hence
  // the first test.
  if (launch_ && launch_(program)) {
    Profile::Get().WriteString(CBrowserLaunch::kSection, CBrowserLaunch::kBrowserPathKey, program);
    return;
  }
  Tell(this, path.empty() ? std::string("Could not locate internet browser!") : "Could not execute " + path + "!");
}
