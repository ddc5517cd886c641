#include <wx/app.h>
#include <wx/utils.h>

#include <string_view>

#include "core/document/DlgAddressEmail.h"
#include "core/document/HomePageAddress.h"
#include "core/document/KelvorDoc.h"
#include "core/document/MailtoAddress.h"
#include "core/record/CommandIds.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "core/services/BrowserLauncher.h"
#include "core/store/ABAddressDatabase.h"
#include "resources/StringIds.h"

// Address E-Mail and Display Home Page hand the book's addresses to the
// user's mail program and browser. Both are started with an argument vector,
// never through a shell, and what they get is checked first: the mail
// program a percent-encoded mailto: address, the browser only web pages.

namespace {

wxString ForReading(std::string_view text) { return wxString::FromUTF8(Cp1252::ToUtf8(std::string(text))); }

}  // namespace

void CKelvorDoc::BindOutsideCommands() {
  const int addressEmail = WxCommandId(kCmdAddressEmail), homePage = WxCommandId(kCmdHomePage);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnAddressEmail(); }, addressEmail);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnDisplayHomePage(); }, homePage);
  Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(CanSendMail()); }, addressEmail);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(HasHomePage()); }, homePage);
}

// ---- Address E-Mail -------------------------------------------------------------

void CKelvorDoc::OnAddressEmail() {
  if (!CanSendMail()) {
    theUtility.MessageBoxId(kMsgNoMailSystem, wxOK, -1);
    return;
  }
  std::vector<std::string> recipients;
  DocViewLink* view = data_->GetView();
  if (view && IsAttached() && !CollectRecipients(view->GetSelectedRecordIds(), recipients)) return;

  MailLaunch launched;
  {
    wxBusyCursor wait;
    launched = LaunchMail({kMailProgram, MailtoAddress::Build(recipients)});
  }
  if (launched == MailLaunch::kMissing)
    theUtility.MessageBoxId(kMsgNoMailSystem, wxOK, -1);
  else if (launched == MailLaunch::kFailed)
    theUtility.MessageBoxId(kMsgSendMailFailed, wxOK, -1);
}

// Each selected person in list order adds E-Mail 1, or the address the user
// picks when E-Mail 2 is filled too; a person without E-Mail 1 adds nobody.
// Collecting stops at the first record that cannot be loaded.
bool CKelvorDoc::CollectRecipients(const std::vector<int32_t>& ids, std::vector<std::string>& recipients) {
  for (int32_t id : ids) {
    if (!db_->GotoRecord(id)) break;
    const AddrRec* rec = db_->GetCurrent();
    const std::string_view email1 = GetFieldText(rec, kFieldEmail), email2 = GetFieldText(rec, kFieldEmail2);
    if (email1.empty()) continue;
    std::string_view chosen = email1;
    if (!email2.empty()) {
      CDlgAddressEmail chooser(wxTheApp->GetTopWindow(), ForReading(email1), ForReading(email2));
      if (chooser.ShowModal() != wxID_OK) return false;
      if (chooser.GetChoice() == 1) chosen = email2;
    }
    recipients.push_back(Cp1252::ToUtf8(std::string(chosen)));
  }
  return true;
}

// ---- Display Home Page ---------------------------------------------------------------

bool CKelvorDoc::HasHomePage() const {
  return IsAttached() && db_->GetCurrent() && !GetFieldText(db_->GetCurrent(), kFieldHomePage).empty() &&
         BrowserLauncher::Installed();
}

void CKelvorDoc::OnDisplayHomePage() {
  if (!HasHomePage()) return;
  const std::string text(GetFieldText(db_->GetCurrent(), kFieldHomePage));
  const std::optional<std::string> address = HomePageAddress::ToWebAddress(Cp1252::ToUtf8(text));
  if (!address) {
    std::string message;
    theUtility.LoadText(kMsgNotWebAddress, message);
    if (const size_t at = message.find("%s"); at != std::string::npos) message.replace(at, 2, text);
    theUtility.MessageBoxText(message, wxOK | wxICON_EXCLAMATION, -1);
    return;
  }
  BrowserLauncher::Installed()->OpenUrl(*address);
}
