/*
 * Binds the main window's commands to the program and carries them out: books, fonts, help, web
 * pages, the survey, tips and the Welcome dialog. InstallCommands needs frame_ to exist and the
 * telephone and backup services to be installed, because it looks those two up once, while help
 * and the browser are looked up again at each use. The Open dialog, the stored desktop and the
 * command text all open their books through OpenDocumentFile. The books then belong to
 * wxDocManager, and UpdateAllDocuments and RunCommandLine reach their views with hints.
 */
#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include <strings.h>

#include "browser/KelvorView.h"
#include "core/about/DlgAbout.h"
#include "core/record/UpdateHints.h"
#include "core/store/ABConfigFile.h"
#include "core/ui/draw/ABDisplayFonts.h"
#include "core/ui/ClipboardTransferCleanUp.h"
#include "core/ui/FileWildcard.h"
#include "core/services/ABUtility.h"
#include "core/services/BackupServices.h"
#include "core/services/BrowserLauncher.h"
#include "core/record/CommandIds.h"
#include "core/record/Cp1252.h"
#include "core/ui/startup/DlgSurvey.h"
#include "core/ui/startup/DlgTipOfDay.h"
#include "core/ui/startup/DlgWelcome.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "core/ui/help/HtmlHelpLayer.h"
#include "core/ui/frame/MainFrame.h"
#include "core/services/PhoneServices.h"
#include "core/services/PrintRequest.h"
#include "browser/print/DlgPrintSetup.h"
#include "app/CommandText.h"
#include "app/KelvorApp.h"
#include "core/document/BookFile.h"
#include "core/document/BookPrefetch.h"
#include "core/document/KelvorHint.h"
#include "platform/Profile.h"
#include "resources/StringIds.h"

namespace {


// Room for a folder's path.
constexpr size_t kFolderSize = 4096;

// The help topics of the Help menu.
constexpr int kHelpCommands[] = {
    kCmdTechnicalSupport, kCmdOfficeCompatible, kCmdHowAddAddress,     kCmdHowEditAddress,
    kCmdHowFindAddress,   kCmdHowUseGroups,     kCmdHowPrintAddresses, kCmdHowPrintLabels,
    kCmdHowDial,          kCmdHowCallLog,       kCmdHowTrackCards,     kCmdHowEventReminder,
    kCmdHowImportExport,  kCmdHowBackUp,        kCmdHowSearchReplace,  kCmdHowSetupColumns};

// The maker's pages of the Online menu and the survey.
struct OnlinePage {
  // The id is bound to its page by InstallOnlineCommands, so a new row in the table is enough to
  // give another command its page.
  int command;
  const char* address;
};
constexpr OnlinePage kOnlinePages[] = {
    {kCmdOnlineWeb, "https://www.tovrane.example/kelvor/"},
    {kCmdOnlineNews, "https://www.tovrane.example/kelvor/news"},
    {kCmdOnlineUpdates, "https://www.tovrane.example/kelvor/updates"},
    {kCmdOnlineSupport, "https://www.tovrane.example/kelvor/support"},
    {kCmdOnlineQuestions, "https://www.tovrane.example/kelvor/faq"},
    {kCmdOnlineRegister, "https://www.tovrane.example/kelvor/register"},
};
// Opened from two places: the survey menu command and a Yes to the invitation in CountRun.
constexpr const char* kSurveyPage = "https://www.tovrane.example/kelvor/survey";

// GetExt gives the extension without its dot, and Upper makes the test blind to case, so
// "List.ab2" passes and "List.txt" does not.
bool HasBookExtension(const wxString& path) { return wxFileName(path).GetExt().Upper() == "AB2"; }

}  // namespace

// ---- Commands -------------------------------------------------------------------

void CKelvorApp::InstallCommands() {
  // The frame calls back into the program through these hooks. The lambdas hold this, so the
  // program object must outlive their use by the frame.
  CMainFrame::Hooks hooks;
  hooks.runCommandLine = [this](const std::string& text) { RunCommandLine(text); };
  hooks.openDocumentFile = [this](const std::string& path) { OpenDocumentFile(path); };
  hooks.saveAllModified = [this] { SaveAllModified(); };
  hooks.cleanUpClipboard = [] { ClipboardTransferCleanUp::RunOnClipboard(); };
  hooks.runToolbarsDialog = &CKelvorApp::RunToolbarsDialog;
  frame_->SetHooks(std::move(hooks));

  // Asked anew at each call, so the answer follows the book that is current at that moment.
  const auto haveBook = [this] { return manager_->GetCurrentDocument() != nullptr; };
  frame_->SetCommandHandler(kCmdFileNew, [this] { manager_->CreateNewDocument(); });
  frame_->SetCommandHandler(kCmdFileOpen, [this] { OnFileOpen(); });
  frame_->SetCommandHandler(
      kCmdFileClose, [this] { manager_->CloseDocument(manager_->GetCurrentDocument()); }, haveBook);
  // Close sends the window's close event, so Exit takes the same way out as closing the window by
  // hand.
  frame_->SetCommandHandler(kCmdExit, [this] { frame_->Close(); });
  frame_->SetCommandHandler(kCmdCloseAll, [this] { CloseAllDocuments(); });
  frame_->SetCommandHandler(kCmdBrowserFont, [this] { ChooseFont(true); });
  frame_->SetCommandHandler(kCmdPreviewFont, [this] { ChooseFont(false); });
  frame_->SetCommandHandler(kCmdTipOfTheDay, [this] { RunTipOfDay(); });
  frame_->SetCommandHandler(kCmdAbout, [this] { RunAbout(); });

  frame_->SetCommandHandler(kCmdPrintSetup, [this] { CDlgPrintSetup::Run(frame_); });
  // The handlers keep this pointer, so the service must be installed before this point and stay
  // alive while the commands can run. With none installed, these commands get no handler here.
  if (PhoneServices* phone = PhoneServices::Installed())
    for (int command : {kCmdDial, kCmdDialSetup, kCmdModemSetup, kCmdEnterCall, kCmdCallLog})
      frame_->SetCommandHandler(command, [phone, command] { phone->RunCommand(command); });
  // As with the telephone, the service found now is the one the two handlers go on using.
  if (BackupServices* backup = BackupServices::Installed()) {
    frame_->SetCommandHandler(kCmdBackup, [backup] { backup->Backup(); });
    frame_->SetCommandHandler(kCmdRestore, [backup] { backup->Restore(); });
  }
  InstallHelpCommands();
  InstallOnlineCommands();
  InstallSettingsCommands();
}

void CKelvorApp::InstallHelpCommands() {
  // The topic number is kHelpCommandBase plus the command id, so changing an id in this list also
  // changes the topic it asks for.
  for (int command : kHelpCommands)
    frame_->SetCommandHandler(
        command,
        [command] {
          if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpCommandBase + command);
        },
        [] { return HelpLayer::Installed() != nullptr; });
  // The two commands below use this program's own help_ object and not the installed layer, so
  // without it they get no handler.
  if (!help_) return;
  frame_->SetCommandHandler(kCmdHelpTopics, [this] { help_->ShowContents(); });
  frame_->SetCommandHandler(kCmdHelp, [this] { help_->ShowWindowHelp(wxWindow::FindFocus()); });
}

void CKelvorApp::InstallOnlineCommands() {
  const auto haveBrowser = [] { return BrowserLauncher::Installed() != nullptr; };
  // Captures nothing, so each handler below can hold its own copy after this method has returned.
  // Without a browser service it does nothing.
  const auto open = [](const char* address) {
    if (BrowserLauncher* browser = BrowserLauncher::Installed()) browser->OpenUrl(address);
  };
  // Each handler copies its page row; the address in it points to a string literal, which lasts as
  // long as the program.
  for (const OnlinePage& page : kOnlinePages)
    frame_->SetCommandHandler(page.command, [open, page] { open(page.address); }, haveBrowser);
  // This handler uses the installed launcher without a test of its own, so it relies on
  // haveBrowser being passed with it.
  frame_->SetCommandHandler(
      kCmdSetupBrowser, [] { BrowserLauncher::Installed()->SelectBrowser(); }, haveBrowser);
  frame_->SetCommandHandler(kCmdSurvey, [open] { open(kSurveyPage); }, haveBrowser);
}

// Run 14 fails on the count alone. From run 15 on the stored answer decides, and a missing answer
// reads as "No".
bool CKelvorApp::SurveyOffered(int runs) const {
  return runs >= kSurveyRun && Profile::Get().GetString(kProgramSection, kSurveyLaterKey, "No") != "Yes";
}

// The survey item is only on the menus while the survey is offered. The run
// count and the survey answer are final once the run is counted, so the item
// goes then, before any menu can be opened.
void CKelvorApp::WithdrawSurveyItem(int runs) {
  if (!SurveyOffered(runs)) frame_->WithdrawMenuItem(kCmdSurvey);
}

void CKelvorApp::OnFileOpen() {
  // The help id belongs to the open dialog, so it has to be cleared again on the way out, whether
  // a file was chosen or not.
  theUtility.SetHelpId(kHelpOpenDialog);
  std::string title;
  theUtility.LoadText(kStrOpenTitle, title);
  // The title text is in code page 1252 and is turned into UTF-8 first, because FromUTF8 would not
  // read its accented letters correctly.
  wxFileDialog dialog(frame_, wxString::FromUTF8(Cp1252::ToUtf8(title)), wxString::FromUTF8(OpenFolder()), wxString(),
                      CaseBlindWildcard("Address Book (*.AB2)|*.AB2|All files|*"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() == wxID_OK) {
    // The folder is remembered before the file is checked, so the next dialog starts there even if
    // this file is refused.
    openFolder_ = dialog.GetDirectory().utf8_string();
    // The "All files" filter lets the user pick a file of another kind, so the extension is
    // checked before anything is opened.
    if (HasBookExtension(dialog.GetPath()))
      OpenDocumentFile(dialog.GetPath().utf8_string());
    else
      theUtility.MessageBoxId(kMsgWrongFormat, wxOK | wxICON_EXCLAMATION, kMsgWrongFormat);
  }
  theUtility.ClearHelpId();
}

// The folder a book was last chosen in, else the one where new books go.
std::string CKelvorApp::OpenFolder() const {
  if (!openFolder_.empty()) return openFolder_;
  char folder[kFolderSize] = "";
  theUtility.GetProgramDir(folder, sizeof folder);
  return folder;
}

void CKelvorApp::ChooseFont(bool list) {
  // Without the font store there is nothing to choose from or to update.
  if (!fonts_) return;
  theUtility.SetHelpId(kHelpFontDialog);
  const bool changed = list ? fonts_->ChooseListFont(frame_) : fonts_->ChoosePreviewFont(frame_);
  theUtility.ClearHelpId();
  // A cancelled or unchanged choice sends no hint. The hint names the font that changed, so views
  // can tell a list font from a preview font.
  if (changed) UpdateAllDocuments(list ? kHintListFont : kHintPreviewFont);
}

// ---- Books --------------------------------------------------------------------

// The book is opened on a worker thread while its window is made. A book
// opened with no row selected in its active list starts on row 0.
wxDocument* CKelvorApp::OpenDocumentFile(const std::string& path) {
  if (!manager_) return nullptr;
  // Must come before CreateDocument, since the time gained is the overlap between reading the book
  // and making its window.
  CBookPrefetch::Start(BookFile::FullPath(path));
  wxDocument* book = manager_->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
  CBookPrefetch::Drop();  // not taken: the book was open already, or no book was made
  // The current view is asked, not the returned book, and the cast also yields null when there is
  // no view. A selection already present is kept, and an empty list is left alone.
  if (auto* view = dynamic_cast<CKelvorView*>(manager_->GetCurrentView()))
    if (CABAddressList* list = view->GetListPanes().GetActiveList(); list && list->GetSelItems().empty() && list->GetCount() > 0)
      list->SelectRow(0);
  return book;
}

bool CKelvorApp::IsSelectionBook(const std::string& path) const {
  // The first test keeps an empty selectionPath_ from matching an empty path; the comparison
  // ignores case.
  return !selectionPath_.empty() && strcasecmp(selectionPath_.c_str(), path.c_str()) == 0;
}

bool CKelvorApp::SaveAllModified() {
  SaveDesktop();
  return true;
}

// The list is rewritten every time: emptied while "Save Desktop" is off.
void CKelvorApp::SaveDesktop() {
  // Both are needed: manager_ knows the open books and config_ holds the stored list.
  if (!config_ || !manager_) return;
  config_->BeginOpenList();
  // A book without a file name has no path to reopen it by, so it is left out.
  if (options_.saveDesktop)
    for (wxDocument* book : manager_->GetDocumentsVector())
      if (!book->GetFilename().empty()) config_->AddOpenPath(book->GetFilename().utf8_string());
  config_->EndOpenList();
}

void CKelvorApp::RestoreDesktop() {
  if (!config_) return;
  // The stored list is read to its end before the first book is opened, so no opening comes
  // between two steps of the FirstOpenPath and NextOpenPath walk.
  std::vector<std::string> paths;
  std::string path;
  for (bool more = config_->FirstOpenPath(path); more; more = config_->NextOpenPath(path)) paths.push_back(path);
  for (const std::string& book : paths) OpenDocumentFile(book);
}

int CKelvorApp::CountOpenDocuments() const {
  return manager_ ? static_cast<int>(manager_->GetDocumentsVector().size()) : 0;
}

void CKelvorApp::CloseAllDocuments() {
  // With force set, wxDocManager removes a book even when its own Close refuses.
  if (manager_) manager_->CloseDocuments(true);
}

void CKelvorApp::UpdateAllDocuments(int hint) {
  // The hint lives on the stack for this call, so a view must not keep its address. The null
  // sender means that no view is passed over.
  CKelvorHint object(hint);
  if (manager_)
    for (wxDocument* book : manager_->GetDocumentsVector()) book->UpdateAllViews(nullptr, &object);
}

std::vector<wxView*> CKelvorApp::AddressViews() {
  // Takes at most one view per book, its first, and leaves out a book whose first view is missing
  // or of another class.
  std::vector<wxView*> views;
  if (manager_)
    for (wxDocument* book : manager_->GetDocumentsVector())
      if (wxView* view = book->GetFirstView(); dynamic_cast<CKelvorView*>(view)) views.push_back(view);
  return views;
}

// ---- Command text ----------------------------------------------------------------

int CKelvorApp::RunCommandLine(const std::string& text) {
  const CommandText::Request request = CommandText::Parse(text);
  // Without a book path nothing further runs, not even a print request in the same text.
  if (request.path.empty()) return 0;
  // While the text runs, its book is the one named for selection: its list
  // is sorted afresh even when the list cache filled it.
  selectionPath_ = request.path;
  OpenDocumentFile(request.path);
  // Idle work caused by the opening runs here, while IsSelectionBook still answers true for this
  // book; clearing the path first would lose that.
  wxTheApp->ProcessIdle();
  selectionPath_.clear();
  // The hint goes to the views of every open book and carries the path, which tells them which
  // book is meant.
  if (request.select && manager_) {
    CSelectAddressHint hint(request.path, request.key, request.byOrganisation);
    for (wxDocument* book : manager_->GetDocumentsVector()) book->UpdateAllViews(nullptr, &hint);
  }
  if (frame_ && frame_->IsIconized()) frame_->Restore();
  // An outside print request: the print wizard offers only the printouts
  // of the mask.
  if (!request.printText.empty() && request.printMask != 0) {
    // Stored before the print command is posted, so the request is in place when the command runs.
    PrintRequest::Current() = PrintRequest{request.printMask, request.printText};
    PostCommand(kCmdPrint);
  }
  return 0;
}

// ---- Start-up windows -------------------------------------------------------------

void CKelvorApp::RunWelcomeLoop() {
  // One dialog object serves all rounds of the loop. The splash is closed before the dialog is
  // first shown.
  CDlgWelcome dialog(frame_, welcomeShow_);
  CloseSplash();
  for (;;) {
    const int result = dialog.ShowModal();
    // Read before the result is tested, so the show-at-startup choice is kept even when the user
    // cancels.
    welcomeShow_ = dialog.GetShowAtStartup();
    if (result != wxID_OK) return;
    switch (dialog.GetChoice()) {
      case CDlgWelcome::kChoiceNew:
        // RunOptionsWizard reads this flag later to go on to Add Address.
        newChosenAtStartup_ = true;
        manager_->CreateNewDocument();
        break;
      case CDlgWelcome::kChoiceOpen:
        OnFileOpen();
        break;
      default:
        if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpMainWindow);
        return;
    }
    // A cancelled Open leaves the count at 0, so the dialog comes up again; one open book ends the
    // loop.
    if (CountOpenDocuments() > 0) return;
  }
}

void CKelvorApp::RunAbout() {
  CDlgAbout about(frame_, fonts_ ? fonts_->GetListFontObject() : nullptr);
  about.ShowModal();
}

void CKelvorApp::RunTipOfDay() {
  CloseSplash();
  CDlgTipOfDay dialog(frame_, tipIndex_, tipShow_ != 0, fonts_ ? fonts_->GetListFontObject() : nullptr);
  dialog.ShowModal();
  // Both values are taken whatever closed the dialog, so the next tip starts from the index
  // reached here.
  tipIndex_ = dialog.GetTipIndex();
  tipShow_ = dialog.GetShowAtStartup() ? 1 : 0;
}

// The count is written durably, once per start. With no survey to show, the
// write waits until the window has been painted (or the program ends first).
int CKelvorApp::CountRun() {
  Profile& profile = Profile::Get();
  // A missing count reads as 0, which makes the first start run 1.
  const int runs = profile.GetInt(kProgramSection, kRunCountKey, 0) + 1;
  // Holds the count by value and fetches the profile itself, because it may run long after this
  // method has returned.
  const auto store = [runs] { Profile::Get().WriteInt(kProgramSection, kRunCountKey, runs); };
  // Run 14 with "No" stored takes this branch and shows nothing. Run 15 goes on to the survey, and
  // so does run 16 if "Later" was answered on run 15.
  if (runs != kSurveyRun && profile.GetString(kProgramSection, kSurveyLaterKey, "No") != "Yes") {
    afterFirstPaint_->Add(store, CAfterFirstPaint::AtEnd::kRun);
    return runs;
  }
  // Written before the dialog opens, so the run stays counted even if the program ends while the
  // survey is on the screen.
  store();
  CDlgSurvey survey(frame_);
  const int answer = survey.ShowModal();
  // An answer other than Later stores "No", which stops the invitation from run 16 on.
  profile.WriteString(kProgramSection, kSurveyLaterKey, answer == CDlgSurvey::kLater ? "Yes" : "No");
  if (answer == CDlgSurvey::kYes)
    if (BrowserLauncher* browser = BrowserLauncher::Installed()) browser->OpenUrl(kSurveyPage);
  return runs;
}
