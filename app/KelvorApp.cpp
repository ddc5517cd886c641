#include "app/KelvorApp.h"
#include "entry/settings/OptionsWizard.h"

#include <wx/docview.h>
#include <wx/fileconf.h>
#include <wx/filehistory.h>
#include <wx/log.h>
#include <wx/snglinst.h>
#include <wx/stdpaths.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <utility>

#include "browser/KelvorView.h"
#include "core/store/ABConfigFile.h"
#include "core/ui/draw/ABDisplayFonts.h"
#include "core/store/ABOpenFileCache.h"
#include "core/ui/ABPasswordPrompt.h"
#include "core/ui/frame/ABStatusBar.h"
#include "core/services/ABUtility.h"
#include "core/record/CommandIds.h"
#include "core/ui/frame/MainFrame.h"
#include "core/ui/help/HtmlHelpLayer.h"
#include "core/services/PhoneServices.h"
#include "core/services/StoreFileNotice.h"
#include "browser/print/ProgramPrinter.h"
#include "app/BenchTiming.h"
#include "app/RecentFiles.h"
#include "app/CommandText.h"
#include "browser/lists/AddressList.h"
#include "core/document/KelvorDoc.h"
#include "platform/InstanceBus.h"
#include "platform/Profile.h"
#include "platform/ProgramFolders.h"
#include "platform/durable/DurableFile.h"
#include "resources/StringIds.h"

namespace {

constexpr const char* kInstanceName = "Kelvor";
constexpr StoreFileTexts kProfileTexts{kMsgProfileSetAside, kMsgProfileReadOnly};
constexpr const char* kRecentSection = "Recent File List";
constexpr int kRecentFileCount = 4;
constexpr const char* kSharedIni = "TOVRANE.INI";
constexpr const char* kSharedSection = "TovraneKelvor";
constexpr const char* kSharedPathKey = "AddrBook2Exe";

// The splash stays until the clock has passed this many whole seconds.
constexpr long kSplashSeconds = 2;

long WholeSeconds() { return static_cast<long>(std::time(nullptr)); }

std::string RecentKey(int index) { return "File" + std::to_string(index + 1); }

// The document manager of the program: a recent-file list of four.
class CKelvorDocManager : public wxDocManager {
 public:
  // Set up here, not by the base constructor, so that the recent-file list
  // is the one made below.
  CKelvorDocManager() : wxDocManager(0, false) { Initialize(); }

  // The menu names each book by its file name alone, wherever it lies.
  wxFileHistory* OnCreateFileHistory() override {
    auto* history = new CRecentFiles(kRecentFileCount);
    history->SetMenuPathStyle(wxFH_PATH_SHOW_NEVER);
    return history;
  }
};

}  // namespace

CKelvorApp::CKelvorApp()
    : previousBrowser_(BrowserLauncher::Install(&browserLaunch_)), previousPhone_(PhoneServices::Install(&phone_)) {
  // The program draws nothing with OpenGL, so the toolkit need not probe the
  // display's OpenGL support when it starts (a large part of the start-up
  // time). Made before the toolkit starts; a value the user set is kept.
  setenv("GDK_GL", "disable", 0);
  // The desktop is ending: the window's placement and the open-book list are
  // stored while the books are still open, then the books close.
  Bind(wxEVT_QUERY_END_SESSION, [this](wxCloseEvent& event) {
    if (frame_) frame_->SavePlacement();
    SaveAllModified();
    if (!OnQueryEndSession()) event.Veto();
  });
  Bind(wxEVT_END_SESSION, [this](wxCloseEvent&) { OnEndSession(true); });
}

CKelvorApp::~CKelvorApp() {
  // The splash closer calls this object: a message shown after it is gone
  // must not reach it.
  theUtility.SetSplashCloser(nullptr);
  if (BrowserLauncher::Installed() == &browserLaunch_) BrowserLauncher::Install(previousBrowser_);
  if (ReminderPush::Installed() == &reminderPush_) ReminderPush::Install(previousReminderPush_);
  if (PhoneServices::Installed() == &phone_) PhoneServices::Install(previousPhone_);
}

bool CKelvorApp::OnInit() {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i].utf8_string());
  // A second start that handed its request over ends at once, successfully.
  return InitInstance(arguments) || handedOver_;
}

int CKelvorApp::OnRun() { return handedOver_ ? 0 : wxApp::OnRun(); }

int CKelvorApp::OnExit() {
  if (!handedOver_) ExitInstance();
  return wxApp::OnExit();
}

// ---- Start-up ------------------------------------------------------------------

bool CKelvorApp::InitInstance(const std::vector<std::string>& arguments) {
  // The profile's sections lie directly under the program's own settings
  // file (Profile), so there is no application level to set up.
  if (SecondInstance(arguments)) return false;
  afterFirstPaint_ = std::make_unique<CAfterFirstPaint>();
  InstallHelp();

  const std::string file = CommandText::FileArgument(arguments);
  commandText_ = CommandText::FromArguments(arguments);
  const bool serverStart = CommandText::IsServerStart(arguments);
  splashWanted_ = file.empty() && !serverStart;
  wxBusyCursor wait;
  settings_.Load(options_);
  if (splashWanted_ && options_.splash) ShowSplash();

  if (!CreateStores()) {
    CloseSplash();
    return false;
  }
  ReadStoredState();
  passwordPrompt_ = std::make_unique<CABPasswordPrompt>();

  CleanRecentFiles();
  if (PhoneServices* phone = PhoneServices::Installed()) phone->OpenCallLog();
  RegisterDocumentTemplate();
  LoadRecentFiles();

  if (!CreateMainFrame()) {
    CloseSplash();
    return false;
  }
  RestoreDesktop();
  if (CBenchTiming::IsOn()) StartBenchTiming(file.empty());
  OpenFileArgument(file);

  if (welcomeShow_ && CountOpenDocuments() == 0 && commandText_.empty()) RunWelcomeLoop();
  if (splashWanted_ && options_.splash) KeepSplashTwoSeconds();
  if (tipShow_ && commandText_.empty()) RunTipOfDay();
  // The print server's answer is not needed for the first look of the
  // window, only before the first command that may print.
  afterFirstPaint_->Add(CaptureDefaultPrinter, CAfterFirstPaint::AtEnd::kDrop);
  if (!commandText_.empty()) RunCommandLine(commandText_);
  if (serverStart) {
    FinishServerStart();
    return true;
  }

  WriteProgramPath();
  frame_->AcceptDroppedFiles();
  PostStartupCommands();
  WithdrawSurveyItem(CountRun());
  return true;
}

// The help book is optional: without it the windows offer no help.
void CKelvorApp::InstallHelp() {
  help_ = std::make_unique<CHtmlHelpLayer>(CHtmlHelpLayer::FindBook());
  if (help_->IsOpen())
    HelpLayer::Install(help_.get());
  else
    help_.reset();
}

// A second start hands its book and command text to the running copy and
// ends; the first start holds the instance lock from now on.
bool CKelvorApp::SecondInstance(const std::vector<std::string>& arguments) {
  ProgramFolders::EnsureDir(ProgramFolders::ConfigDir());
  instance_ = std::make_unique<wxSingleInstanceChecker>();
  if (!instance_->Create(kInstanceName, wxString::FromUTF8(ProgramFolders::ConfigDir())) ||
      !instance_->IsAnotherRunning())
    return false;
  instance_.reset();
  handedOver_ = ForwardToRunningInstance(arguments, wxGetCwd().utf8_string() + "/", InstanceBus::kDefaultName);
  return true;
}

bool CKelvorApp::ForwardToRunningInstance(const std::vector<std::string>& arguments, const std::string& folder,
                                          const std::string& busName) {
  const std::string text = CommandText::WithAbsolutePath(CommandText::FromArguments(arguments), folder);
  // The command text also brings the running copy to the front.
  if (!InstanceBus::OpenTo(text, busName)) return false;
  std::string file = CommandText::FileArgument(arguments);
  if (file.empty() || !CommandText::Parse(text).path.empty()) return true;
  if (file[0] != '/') file = folder + file;
  return InstanceBus::CopyData(file, busName).has_value();
}

void CKelvorApp::ShowSplash() {
  splash_ = new CSplashWnd;
  splash_->ShowPainted();
  splashStart_ = WholeSeconds();
  theUtility.SetSplashCloser([this] { CloseSplash(); });
}

void CKelvorApp::CloseSplash() {
  if (splash_) splash_->Destroy();
  splash_ = nullptr;
}

bool CKelvorApp::CreateStores() {
  const Profile& profile = Profile::Get();
  StoreFileNotice::Tell(profile.Path(), profile.Found(), kProfileTexts);
  config_ = std::make_unique<CABConfigFile>();
  fonts_ = std::make_unique<CABDisplayFonts>();
  if (!fonts_->CreateFonts()) {
    fonts_.reset();
    config_.reset();
    return false;
  }
  cache_ = std::make_unique<CABOpenFileCache>(*config_);
  return true;
}

void CKelvorApp::ReadStoredState() {
  fonts_->LoadUserFonts(*config_);
  config_->GetTip(tipIndex_, tipShow_);
  int welcome = welcomeShow_;
  if (config_->GetWelcome(welcome)) welcomeShow_ = welcome != 0;
}

// Only an entry that changes is written: each write stores the profile
// durably, which a start with nothing to clean need not wait for.
void CKelvorApp::CleanRecentFiles() {
  Profile& profile = Profile::Get();
  for (int i = 0; i < kRecentFileCount; ++i) {
    const std::string path = profile.GetString(kRecentSection, RecentKey(i), "");
    std::error_code ec;
    if (!path.empty() && !std::filesystem::exists(path, ec)) profile.WriteString(kRecentSection, RecentKey(i), "");
  }
}

// The list keeps the most recent file first, as File1.
void CKelvorApp::LoadRecentFiles() {
  auto* history = static_cast<CRecentFiles*>(manager_->GetFileHistory());
  for (int i = kRecentFileCount - 1; i >= 0; --i) {
    const std::string path = Profile::Get().GetString(kRecentSection, RecentKey(i), "");
    if (!path.empty()) history->AddStoredFile(wxString::FromUTF8(path));
  }
}

void CKelvorApp::SaveRecentFiles() const {
  const wxFileHistory* history = manager_->GetFileHistory();
  Profile::Batch batch(Profile::Get());
  for (int i = 0; i < kRecentFileCount; ++i) {
    const wxString path = size_t(i) < history->GetCount() ? history->GetHistoryFile(i) : wxString();
    Profile::Get().WriteString(kRecentSection, RecentKey(i), path.utf8_string());
  }
}

void CKelvorApp::RegisterDocumentTemplate() {
  manager_ = std::make_unique<CKelvorDocManager>();
  new wxDocTemplate(manager_.get(), "Address Book", "*.AB2", "", "AB2", "Kelvor.Document", "Kelvor Document",
                    CLASSINFO(CKelvorDoc), CLASSINFO(CKelvorView));
  CKelvorDoc::AppHooks hooks;
  hooks.options = &options_;
  hooks.config = config_.get();
  hooks.newChosenAtStartup = [this] { return newChosenAtStartup_; };
  hooks.takeSkipNewDocument = [this] { return std::exchange(skipNextNewDocument_, false); };
  CKelvorDoc::SetAppHooks(std::move(hooks));
  CKelvorDoc::InstallBookCounter(manager_.get());
  OpenBooks::Install(this);
}

bool CKelvorApp::CreateMainFrame() {
  frame_ = CMainFrame::Create(manager_.get(), config_.get(), "Address Book");
  if (!frame_) return false;
  CKelvorView::SetMainFrame(frame_);
  CKelvorView::Services services;
  services.cache = cache_.get();
  services.options = &options_;
  services.fonts = fonts_.get();
  services.isSelectionBook = [this](const std::string& path) { return IsSelectionBook(path); };
  services.bindCommands = [this](CKelvorView& view) { BindViewCommands(view); };
  CKelvorView::SetServices(std::move(services));
  SetTopWindow(frame_);
  browserLaunch_.SetParent(frame_);
  frame_->GetABStatusBar()->SetTickListener([this] { phone_.OnTick(); });
  InstallCommands();
  frame_->Show();
  frame_->Update();
  frame_->ListenForOtherPrograms(InstanceBus::kDefaultName);
  return true;
}

void CKelvorApp::OpenFileArgument(const std::string& file) {
  std::error_code ec;
  if (!file.empty() && std::filesystem::is_regular_file(file, ec)) OpenDocumentFile(file);
}

// A benchmark waits for the first painted list of the book it named, or for
// the window painted and taking input when it named none; the program then
// closes the ordinary way (so that the list cache is stored as a user's close
// stores it).
void CKelvorApp::StartBenchTiming(bool noBook) {
  const auto reportAndClose = [this](const char* what) {
    CBenchTiming::Report(what);
    CallAfter([this] {
      if (frame_) frame_->Close(true);
    });
  };
  if (noBook) {
    // The toolkit paints the whole window at once, its status bar with it;
    // the window takes input once that paint has ended.
    wxWindow* bar = frame_->GetStatusBar();
    auto painted = std::make_shared<bool>(false);
    bar->Bind(wxEVT_PAINT, [this, painted, reportAndClose](wxPaintEvent& event) {
      event.Skip();
      if (std::exchange(*painted, true)) return;
      CallAfter([reportAndClose] { reportAndClose("usable"); });
    });
    bar->Refresh();
    return;
  }
  CBenchTiming::MarkOpen();
  CABAddressList::SetFirstPaintHook([reportAndClose] { reportAndClose("painted"); });
}

// Keeps the splash up into the second whole second after it came, the main
// window disabled meanwhile.
void CKelvorApp::KeepSplashTwoSeconds() {
  if (!splash_) return;
  frame_->Disable();
  while (WholeSeconds() < splashStart_ + kSplashSeconds) {
    wxYield();
    wxMilliSleep(10);
  }
  frame_->Enable();
  CloseSplash();
}

// The program's path in the INI file shared with the maker's other programs.
void CKelvorApp::WriteProgramPath() const {
  const std::string folder = ProgramFolders::ConfigDir();
  ProgramFolders::EnsureDir(folder);
  // A settings folder that cannot be written is told of once, with the
  // settings profile that lives in it; the toolkit is not to tell it again
  // for this file.
  const wxLogNull quiet;
  wxFileConfig ini(wxString(), wxString(), wxString::FromUTF8(folder + kSharedIni), wxString(),
                   wxCONFIG_USE_LOCAL_FILE);
  // wx writes this file itself: it is made the user's alone, as every file
  // of the settings folder is.
  ini.SetUmask(0077);
  const wxString key = wxString("/") + kSharedSection + "/" + kSharedPathKey;
  const wxString path = wxStandardPaths::Get().GetExecutablePath();
  // The file is written only when the path in it is not this program's.
  if (ini.Read(key, wxString()) == path) return;
  ini.Write(key, path);
  // wx keeps the permissions of the file it replaces: an older one made
  // readable by others becomes the user's alone.
  if (ini.Flush()) CDurableFile::MakePrivate(folder + kSharedIni);
}

void CKelvorApp::PostStartupCommands() {
  std::vector<int> commands;
  if (Profile::Get().GetInt(COptionsWizard::kSection, COptionsWizard::kShowKey, 1) != 0)
    commands.push_back(kCmdOptionsWizard);
  else if (newChosenAtStartup_)
    PostStartupAdd();
  if (options_.reminderAtStartup && commandText_.empty() && !newChosenAtStartup_) {
    CloseSplash();
    commands.push_back(kCmdEventReminder);
  }
  RunInTurn(std::move(commands));
}

// Each command starts once the window is idle and the one before it has
// ended, so that their dialogs come one at a time, each in front while it
// waits, instead of the second opening inside the first one's wait.
void CKelvorApp::RunInTurn(std::vector<int> commands) {
  if (commands.empty()) return;
  CallAfter([this, commands = std::move(commands)] {
    if (!frame_) return;
    RunStartupCommand(commands.front());
    RunInTurn(std::vector<int>(commands.begin() + 1, commands.end()));
  });
}

// The Event Reminder that start-up opens says nothing when no reminder
// program can be reached; the user's own Event Reminder command says so.
void CKelvorApp::RunStartupCommand(int command) {
  startupReminder_ = command == kCmdEventReminder;
  wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
  frame_->GetEventHandler()->ProcessEvent(event);
  startupReminder_ = false;
}

void CKelvorApp::PostStartupAdd() {
  CallAfter([this] {
    if (!frame_) return;
    wxCommandEvent add(wxEVT_MENU, WxCommandId(kCmdAddAddress));
    frame_->GetEventHandler()->ProcessEvent(add);
    if (options_.reminderAtStartup) RunInTurn({kCmdEventReminder});
  });
}

void CKelvorApp::FinishServerStart() {
  skipNextNewDocument_ = true;
  frame_->Show();
  frame_->Update();
  if (welcomeShow_ && CountOpenDocuments() == 0) RunWelcomeLoop();
}

void CKelvorApp::PostCommand(int command) {
  if (frame_) frame_->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, WxCommandId(command)));
}

// ---- Shut-down -------------------------------------------------------------------

// What the program keeps at its end goes into the profile in one save.
int CKelvorApp::ExitInstance() {
  Profile::Batch batch(Profile::Get());
  FinishStartup();
  StoreState();
  FreeStores();
  if (manager_) SaveRecentFiles();
  settings_.Save(options_);
  if (OpenBooks::Installed() == this) OpenBooks::Install(nullptr);
  CKelvorView::SetMainFrame(nullptr);
  passwordPrompt_.reset();
  manager_.reset();
  help_.reset();
  instance_.reset();
  afterFirstPaint_.reset();
  return 0;
}

// Start-up work still waiting when the program ends is done now when it must
// not be lost (the run count).
void CKelvorApp::FinishStartup() {
  if (afterFirstPaint_) afterFirstPaint_->Finish();
}

void CKelvorApp::StoreState() {
  if (!config_) return;
  if (fonts_) fonts_->StoreUserFonts(*config_);
  config_->PutTip(tipIndex_, tipShow_);
  config_->PutWelcome(welcomeShow_ ? 1 : 0);
}

void CKelvorApp::FreeStores() {
  if (frame_) {
    frame_->SavePlacement();
    frame_->SetConfigFile(nullptr);
  }
  CKelvorDoc::SetAppHooks({});
  CKelvorView::SetServices({});
  cache_.reset();
  fonts_.reset();
  config_.reset();
}

bool CKelvorApp::OnQueryEndSession() {
  if (fonts_ && config_) fonts_->StoreUserFonts(*config_);
  CloseAllDocuments();
  return true;
}

void CKelvorApp::OnEndSession(bool ending) {
  if (!ending) return;
  Profile::Batch batch(Profile::Get());
  FinishStartup();
  FreeStores();
  settings_.Save(options_);
}
