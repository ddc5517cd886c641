#pragma once

#include <wx/app.h>
#include <wx/weakref.h>

#include <memory>
#include <string>
#include <vector>

#include "comms/BrowserLaunch.h"
#include "comms/reminderui/ReminderPushService.h"
#include "comms/phoneui/PhoneCommands.h"
#include "core/store/ABProgramSettings.h"
#include "core/ui/DialogPlacement.h"
#include "core/ui/ModalFocusReturn.h"
#include "core/ui/DialogPrompts.h"
#include "exchange/NewBookDialogPrompt.h"
#include "exchange/backupui/BackupCommands.h"
#include "core/ui/frame/MainFrame.h"
#include "core/services/OpenBooks.h"
#include "core/ui/startup/SplashWnd.h"
#include "app/AfterFirstPaint.h"
#include "app/CallLogNameReader.h"
#include "printwizard/ui/PrWizRunner.h"

class CABConfigFile;
class CABDisplayFonts;
class CABOpenFileCache;
class CABPasswordPrompt;
class CHtmlHelpLayer;
class CKelvorView;
class wxDocManager;
class wxDocument;
class wxSingleInstanceChecker;

// The address-book program: one running copy per user. Start-up sets up the
// stores, the main window and the books of the last session and runs the
// start-up windows (splash, Welcome, Tip of the Day, survey); shut-down
// stores what must survive. A second start hands its book and command text
// to the running copy and ends.
class CKelvorApp : public wxApp, public OpenBooks {
 public:
  // The profile values of the run count and the survey.
  static constexpr const char* kProgramSection = "Program";
  static constexpr const char* kRunCountKey = "NumTimesRun";
  static constexpr const char* kSurveyLaterKey = "RunSurveyLater";
  static constexpr int kSurveyRun = 15;

  CKelvorApp();
  ~CKelvorApp() override;

  // A second start exits with 0 when the running copy took its request,
  // with a failure status when it did not.
  bool OnInit() override;
  int OnRun() override;
  int OnExit() override;

  // The whole start-up with the program's arguments (without its own name);
  // false when the program is to end at once.
  bool InitInstance(const std::vector<std::string>& arguments);
  // Stores what must survive and frees the stores.
  int ExitInstance();

  // Hands the arguments of a second start to the running copy on the session
  // bus: its command text (a relative book path made absolute against the
  // folder) and the book the arguments name. False when no copy answers.
  static bool ForwardToRunningInstance(const std::vector<std::string>& arguments, const std::string& folder,
                                       const std::string& busName);

  // ---- Books ------------------------------------------------------------------
  wxDocument* OpenDocumentFile(const std::string& path);
  // True while the command text runs for the book at path (its -f book).
  bool IsSelectionBook(const std::string& path) const;
  // Stores the open-book list; never asks to save (books are written at once).
  bool SaveAllModified();
  void SaveDesktop();
  void RestoreDesktop();
  int CountOpenDocuments() const;
  void CloseAllDocuments();
  void UpdateAllDocuments(int hint);
  // Empties the recent-file entries whose files are gone.
  static void CleanRecentFiles();

  // ---- Command text -----------------------------------------------------------
  // Runs -f, -r/-ro, then the print request of -s/-w.
  int RunCommandLine(const std::string& text);

  // ---- Start-up windows -------------------------------------------------------
  void CloseSplash();
  bool IsSplashShown() const { return splash_.get() != nullptr; }
  // The Welcome loop: New or Open until a book is open, or the user stops.
  void RunWelcomeLoop();
  void RunTipOfDay();
  // Counts the run and invites to the survey on the 15th run and, after
  // "Later", on every later run; the count of this run.
  int CountRun();

  // ---- Session end ------------------------------------------------------------
  bool OnQueryEndSession();
  void OnEndSession(bool ending);

  // ---- What other windows read ------------------------------------------------
  CMainFrame* GetMainFrame() const { return frame_.get(); }
  wxDocManager* GetDocManager() const { return manager_.get(); }
  CABConfigFile* GetConfigFile() const { return config_.get(); }
  CABDisplayFonts* GetDisplayFonts() const { return fonts_.get(); }
  CABOpenFileCache* GetOpenFileCache() const { return cache_.get(); }
  ProgramOptions& GetOptions() { return options_; }
  bool GetWelcomeShow() const { return welcomeShow_; }
  bool GetNewChosenAtStartup() const { return newChosenAtStartup_; }
  // Set by a start of another program to serve it; the next New is refused.
  bool GetSkipNextNewDocument() const { return skipNextNewDocument_; }

  // OpenBooks
  void UpdateAllBooks(int hint) override { UpdateAllDocuments(hint); }
  std::vector<wxView*> AddressViews() override;

 private:
  bool SecondInstance(const std::vector<std::string>& arguments);
  void ShowSplash();
  bool CreateStores();
  void ReadStoredState();
  void LoadRecentFiles();
  void SaveRecentFiles() const;
  void RegisterDocumentTemplate();
  bool CreateMainFrame();
  void InstallHelp();
  void InstallCommands();
  void InstallHelpCommands();
  void InstallOnlineCommands();
  // Settings, Toolbars, Address Preview and the Options Wizard.
  void InstallSettingsCommands();
  void RunSettings();
  static bool RunToolbarsDialog(wxWindow* parent, ToolbarValues& values);
  void RunAddressPreview(CKelvorView& view);
  void RunOptionsWizard(CKelvorView& view);
  void BindViewCommands(CKelvorView& view);
  void OpenFileArgument(const std::string& file);
  void KeepSplashTwoSeconds();
  // Benchmarks only (CBenchTiming): report the awaited moment and close.
  void StartBenchTiming(bool noBook);
  void WriteProgramPath() const;
  void PostStartupCommands();
  // Runs the start-up commands one after another, each once the window is
  // idle and the one before has ended.
  void RunInTurn(std::vector<int> commands);
  // One start-up command as the active view's command; the Event Reminder of
  // the start-up option shows nothing and says nothing without a reminder
  // program (the user did not ask for it; the Event Reminder command says it).
  void RunStartupCommand(int command);
  // The end of a start by another program: the main window, and the Welcome
  // loop while no book is open.
  void FinishServerStart();
  void RunAbout();
  void FinishStartup();
  void StoreState();
  void FreeStores();

  void OnFileOpen();
  std::string OpenFolder() const;
  void ChooseFont(bool list);
  void PostCommand(int command);
  // Add Address after a New chosen at start-up; the Event Reminder follows
  // the first address when its start-up option is on.
  void PostStartupAdd();
  bool SurveyOffered(int runs) const;
  void WithdrawSurveyItem(int runs);

  // Message boxes and New's question, from the first moment on.
  DialogPrompts prompts_;
  CNewBookDialogPrompt newBookPrompt_;
  // Backup and Restore, installed before the commands are bound.
  CBackupCommands backupCommands_;
  // Opens web pages for the Online menu and the books' home pages.
  CBrowserLaunch browserLaunch_;
  BrowserLauncher* previousBrowser_ = nullptr;
  ProgramOptions options_;
  // Tells the reminder program of the addresses' dates; runs the Event Reminder.
  CReminderPushService reminderPush_{options_};
  ReminderPush* previousReminderPush_ = ReminderPush::Install(&reminderPush_);
  // The telephone: dialling and the call log, installed from the start.
  CPhoneCommands phone_{options_};
  PhoneServices* previousPhone_ = nullptr;
  // The print wizard behind Print and Print Preview.
  CPrWizRunner printWizard_;
  // Every dialog whole on the screen and centred on the window it belongs to.
  DialogPlacement dialogPlacement_;
  // The window the user was in back in front with the focus after a dialog.
  ModalFocusReturn modalFocusReturn_;
  // The call log's names for the wizard's call-log report.
  CCallLogNameReader callLogNames_{phone_.GetLog()};
  CABProgramSettings settings_;
  std::unique_ptr<wxSingleInstanceChecker> instance_;
  // What start-up leaves until the window has been painted.
  std::unique_ptr<CAfterFirstPaint> afterFirstPaint_;
  std::unique_ptr<CHtmlHelpLayer> help_;
  std::unique_ptr<CABPasswordPrompt> passwordPrompt_;
  std::unique_ptr<CABConfigFile> config_;
  std::unique_ptr<CABDisplayFonts> fonts_;
  std::unique_ptr<CABOpenFileCache> cache_;
  std::unique_ptr<wxDocManager> manager_;
  wxWeakRef<CMainFrame> frame_;

  wxWeakRef<CSplashWnd> splash_;
  long splashStart_ = 0;  // whole seconds
  bool splashWanted_ = false;

  int tipShow_ = 1;
  int tipIndex_ = -1;
  bool welcomeShow_ = true;
  bool newChosenAtStartup_ = false;
  // Set while the Event Reminder command runs for the start-up option.
  bool startupReminder_ = false;
  bool skipNextNewDocument_ = false;
  std::string commandText_;
  // The book of the command text being run; empty otherwise.
  std::string selectionPath_;
  // A second start whose request the running copy took.
  bool handedOver_ = false;
  // Where the Open dialog last chose a book; empty before the first choice.
  std::string openFolder_;
};
