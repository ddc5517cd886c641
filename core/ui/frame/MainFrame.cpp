#include "core/ui/frame/MainFrame.h"

#include <wx/dialog.h>
#include <wx/filehistory.h>
#include <wx/menu.h>

#include <cstring>
#include <iterator>
#include <filesystem>

#include "core/store/ABConfigFile.h"
#include "core/ui/frame/ABStatusBar.h"
#include "core/ui/frame/ABToolBar.h"
#include "core/services/ABUtility.h"
#include "core/ui/frame/BookFrameView.h"
#include "core/ui/frame/BookTabTooltip.h"
#include "core/record/CommandIds.h"
#include "core/ui/frame/MainMenus.h"
#include "core/ui/ModalPresenter.h"
#include "core/ui/frame/WindowPlacement.h"
#include "platform/InstanceBus.h"

namespace {

// The first run's placement: maximised over this restored rectangle.
const wxRect kFirstRunRect(wxPoint(5, 5), wxPoint(629, 459));

// Longest command text run for another program, and longest book path.
constexpr size_t kMostCommandText = 200;
constexpr size_t kMostPathBytes = 260;
// How soon a close that waited for a modal window comes again.
constexpr int kCloseAgainMs = 20;

}  // namespace

CMainFrame* CMainFrame::Create(wxDocManager* manager, CABConfigFile* config, const wxString& title) {
  auto* frame = new CMainFrame(manager, config, title);
  if (frame->CreateBars()) return frame;
  theUtility.MessageBoxFailed();
  frame->Destroy();
  return nullptr;
}

CMainFrame::CMainFrame(wxDocManager* manager, CABConfigFile* config, const wxString& title)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, title, kFirstRunRect.GetPosition(), kFirstRunRect.GetSize()),
      config_(config),
      programTitle_(title) {
#ifdef __WXGTK__
  // GTK would otherwise hold the first show back until the window manager
  // reports its frame sizes and then map the window at a 1x1 allocation, so
  // the bars are laid out in no room at all.
  m_deferShow = false;
#endif
}

CMainFrame::~CMainFrame() {
  if (hooks_.cleanUpClipboard) hooks_.cleanUpClipboard();
  SavePlacement();
  if (StatusPanes::Installed() == statusBar_) StatusPanes::Install(nullptr);
  if (wxFileHistory* history = GetDocumentManager() ? GetDocumentManager()->GetFileHistory() : nullptr)
    if (wxMenu* recent = MainMenus::RecentFilesMenu(GetMenuBar())) history->RemoveMenu(recent);
}

bool CMainFrame::CreateBars() {
  if (config_) config_->GetToolbarSettings(toolbar_);
  if (CreateToolBar(false)) GetToolBar()->Show(toolbar_.visible != 0);

  statusBar_ = new CABStatusBar(this);
  if (!statusBar_->CreatePanes()) return false;
  SetStatusBar(statusBar_);
  StatusPanes::Install(statusBar_);

  ShowMenu(false);
  SetAcceleratorTable(SecondKeys());

  Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
  closeAgain_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Close(closeAgainForced_); });
  Bind(wxEVT_MENU_OPEN, [](wxMenuEvent& event) {
    BookFrameView::RepaintActiveEditedRow();
    event.Skip();
  });
  const int toggleClock = WxCommandId(kCmdToggleClock), toolbars = WxCommandId(kCmdToolbars),
            homePage = WxCommandId(kCmdHomePage);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { statusBar_->ToggleDateMode(); }, toggleClock);
  Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, toggleClock);
  Bind(wxEVT_MENU, &CMainFrame::OnToolbars, this, toolbars);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(bool(hooks_.runToolbarsDialog)); }, toolbars);
  Bind(wxEVT_MENU, &CMainFrame::OnHomePage, this, homePage);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateHomePage, this, homePage);
  Bind(wxEVT_SIZE, &CMainFrame::OnGeometry, this);
  Bind(wxEVT_MOVE, &CMainFrame::OnGeometry, this);
  Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
    FollowNormalRect();
    UpdateTitle();
    UpdateTabTooltips();
    event.Skip();
  });
  return true;
}

// ---- Commands ---------------------------------------------------------------

// The keys that are not shown in the menus: the clock's Ctrl+T and the
// second keys of Copy, Paste, Cut and Find Next.
wxAcceleratorTable CMainFrame::SecondKeys() {
  wxAcceleratorEntry keys[] = {
      {wxACCEL_CTRL, 'T', WxCommandId(kCmdToggleClock)},
      {wxACCEL_CTRL, WXK_INSERT, WxCommandId(kCmdCopy)},
      {wxACCEL_SHIFT, WXK_INSERT, WxCommandId(kCmdPaste)},
      {wxACCEL_SHIFT, WXK_DELETE, WxCommandId(kCmdCut)},
      {wxACCEL_SHIFT, WXK_F3, WxCommandId(kCmdFindNext)},
  };
  return wxAcceleratorTable(static_cast<int>(std::size(keys)), keys);
}

void CMainFrame::SetCommandHandler(int command, std::function<void()> run, std::function<bool()> enabled) {
  if (commands_.count(command) == 0) {
    Bind(wxEVT_MENU, [this, command](wxCommandEvent&) {
      if (commands_[command].run) commands_[command].run();
    }, WxCommandId(command));
    Bind(wxEVT_UPDATE_UI, [this, command](wxUpdateUIEvent& event) {
      const Command& handler = commands_[command];
      event.Enable(handler.run && (!handler.enabled || handler.enabled()));
    }, WxCommandId(command));
  }
  commands_[command] = Command{std::move(run), std::move(enabled)};
}

void CMainFrame::DoGiveHelp(const wxString& help, bool show) {
  if (!show && !m_oldStatusText.empty()) m_oldStatusText = CABStatusBar::IdlePrompt();
  wxDocMDIParentFrame::DoGiveHelp(help, show);
}

bool CMainFrame::TryAfter(wxEvent& event) {
  if (wxDocMDIParentFrame::TryAfter(event)) return true;
  if (event.GetEventType() != wxEVT_UPDATE_UI) return false;
  auto& update = static_cast<wxUpdateUIEvent&>(event);
  if (wxMenu* popup = MainMenus::PopupOf(GetMenuBar(), event.GetId())) {
    update.Enable(HasEnabledItem(*popup));
    return true;
  }
  // No view, document, frame or application rule enabled the command.
  if (!MainMenus::IsProgramCommand(CommandFromWxId(event.GetId()))) return false;
  update.Enable(false);
  return true;
}

// Whether the update rules enable any of the popup's commands now (a popup
// whose every item is disabled is disabled itself).
bool CMainFrame::HasEnabledItem(const wxMenu& popup) {
  for (const wxMenuItem* item : popup.GetMenuItems()) {
    if (item->IsSeparator()) continue;
    wxUpdateUIEvent update(item->GetId());
    update.SetEventObject(const_cast<wxMenu*>(&popup));
    const bool handled = ProcessWindowEvent(update);
    if (!handled || !update.GetSetEnabled() || update.GetEnabled()) return true;
  }
  return false;
}

void CMainFrame::OnToolbars(wxCommandEvent&) {
  if (!hooks_.runToolbarsDialog) return;
  ToolbarValues values = toolbar_;
  values.visible = GetToolBar() && GetToolBar()->IsShown();
  if (hooks_.runToolbarsDialog(this, values)) ChangeToolbarSettings(values);
}

// With a book open the document handles the home page; without one the
// command runs the print wizard.
void CMainFrame::OnHomePage(wxCommandEvent& event) {
  if (HasOpenBooks() || !hooks_.runPrintWizard) {
    event.Skip();
    return;
  }
  hooks_.runPrintWizard();
}

void CMainFrame::OnUpdateHomePage(wxUpdateUIEvent& event) {
  if (HasOpenBooks())
    event.Skip();
  else
    event.Enable(bool(hooks_.runPrintWizard));
}

bool CMainFrame::HasOpenBooks() const {
  return GetDocumentManager() && !GetDocumentManager()->GetDocumentsVector().empty();
}

// ---- Menus and tool bar -------------------------------------------------------

void CMainFrame::ShowCardTrackerMenu() {
  ShowMenu(true);
  RemakeToolBar(true);
}

void CMainFrame::ShowAddressMenu() {
  ShowMenu(false);
  RemakeToolBar(false);
}

void CMainFrame::FollowViewMode(wxView* view) {
  BookFrameView* bookView = BookFrameView::Of(view);
  const bool cardTracker = bookView && bookView->IsCardTrackerMode();
  if (cardTracker && !cardTrackerMenu_)
    ShowCardTrackerMenu();
  else if (!cardTracker && cardTrackerMenu_)
    ShowAddressMenu();
}

void CMainFrame::ShowMenu(bool cardTracker) {
  wxFileHistory* history = GetDocumentManager() ? GetDocumentManager()->GetFileHistory() : nullptr;
  wxMenuBar* old = GetMenuBar();
  if (history)
    if (wxMenu* recent = MainMenus::RecentFilesMenu(old)) history->RemoveMenu(recent);
  SetMenuBar(MainMenus::Build(cardTracker));
  delete old;
  if (history)
    if (wxMenu* recent = MainMenus::RecentFilesMenu(GetMenuBar())) {
      history->UseMenu(recent);
      history->AddFilesToMenu(recent);
    }
  for (int command : withdrawn_) MainMenus::RemoveItem(GetMenuBar(), WxCommandId(command));
  cardTrackerMenu_ = cardTracker;
}

void CMainFrame::WithdrawMenuItem(int command) {
  withdrawn_.insert(command);
  MainMenus::RemoveItem(GetMenuBar(), WxCommandId(command));
}

bool CMainFrame::CreateToolBar(bool cardTracker) {
  auto* bar = new CABToolBar(this, toolbar_.toolTips != 0);
  const int variant = CABToolBar::ChooseVariant(toolbar_.colorButtons != 0, toolbar_.largeButtons != 0, cardTracker);
  if (!bar->LoadVariant(variant)) {
    bar->Destroy();
    theUtility.MessageBoxFailed();
    return false;
  }
  SetToolBar(bar);
  return true;
}

CABToolBar* CMainFrame::GetABToolBar() const { return dynamic_cast<CABToolBar*>(GetToolBar()); }

// A new bar in place of the old one, shown or hidden as the old one was.
void CMainFrame::RemakeToolBar(bool cardTracker) {
  bool visible = toolbar_.visible != 0;
  if (wxToolBar* old = GetToolBar()) {
    visible = old->IsShown();
    SetToolBar(nullptr);
    old->Destroy();
  }
  if (CreateToolBar(cardTracker)) GetToolBar()->Show(visible);
}

void CMainFrame::ChangeToolbarSettings(const ToolbarValues& values) {
  if (std::memcmp(&values, &toolbar_, sizeof values) == 0) return;
  toolbar_ = values;
  const CABToolBar* bar = GetABToolBar();
  const bool sameLook = bar && bar->IsColour() == (values.colorButtons != 0) &&
                        bar->IsLarge() == (values.largeButtons != 0) && bar->ShowsToolTips() == (values.toolTips != 0);
  if (!sameLook) RemakeToolBar(cardTrackerMenu_);
  if (GetToolBar()) GetToolBar()->Show(values.visible != 0);
  SendSizeEvent();
  if (config_) config_->PutToolbarSettings(toolbar_);
}

// ---- Placement ------------------------------------------------------------------

bool CMainFrame::Show(bool show) {
  if (show && !applyingPlacement_) {
    applyingPlacement_ = true;
    RestorePlacement();
    applyingPlacement_ = false;
  }
  return wxDocMDIParentFrame::Show(show);
}

void CMainFrame::RestorePlacement() {
  WinPlacementRec placement{};
  if (!config_ || !config_->GetPlacement(placement))
    placement = WindowPlacement::Make(WindowPlacement::kShowMaximized, kFirstRunRect);
  WindowPlacement::Apply(*this, placement);
  normalRect_ = WindowPlacement::NormalRect(placement);
  if (placement.showCmd == WindowPlacement::kShowMaximized) firstUnmaximise_.Watch(*this, normalRect_);
  placementShown_ = true;
}

void CMainFrame::SavePlacement() {
  if (!config_ || !placementShown_) return;
  FollowNormalRect();
  config_->PutPlacement(WindowPlacement::Of(*this, normalRect_));
}

void CMainFrame::UpdateTitle() {
  const wxDocument* book = GetDocumentManager() ? GetDocumentManager()->GetCurrentDocument() : nullptr;
  const wxString title = book ? programTitle_ + " - " + book->GetUserReadableName() : programTitle_;
  if (title != GetTitle()) SetTitle(title);
}

// Each book's tab names the book by its file name; the tooltip gives the path.
void CMainFrame::UpdateTabTooltips() {
  if (!GetDocumentManager()) return;
  for (wxDocument* book : GetDocumentManager()->GetDocumentsVector())
    for (wxView* view : book->GetViewsVector())
      if (auto* child = dynamic_cast<wxMDIChildFrame*>(view->GetFrame())) BookTabTooltip::Set(*child, book->GetFilename());
}

// Notes that the window was moved or sized. Its rectangle is taken once the
// events that came with the change have been handled: a window manager
// that maximises a window may move it to the corner of the screen before
// it says the window is maximised.
void CMainFrame::OnGeometry(wxEvent& event) {
  if (!applyingPlacement_) geometryChanged_ = true;
  event.Skip();
}

// Follows the restored window's rectangle, which is what is stored. A window
// shown maximised keeps the stored one until it is first un-maximised to it.
void CMainFrame::FollowNormalRect() {
  if (!geometryChanged_) return;
  geometryChanged_ = false;
  if (IsShown() && !IsMaximized() && !IsIconized() && !firstUnmaximise_.Pending())
    normalRect_ = WindowPlacement::NormalOf(*this);
}

// ---- Closing --------------------------------------------------------------------

bool CMainFrame::TryBefore(wxEvent& event) {
  if (IsBeingDeleted() && event.GetEventType() == wxEVT_MENU) return true;
  return wxDocMDIParentFrame::TryBefore(event);
}

void CMainFrame::OnClose(wxCloseEvent& event) {
  // A close that comes while a modal window is up (a program asking the
  // window to close, the desktop ending) first cancels that window; the close
  // comes again once its loop has ended, so no window living on a caller's
  // stack is destroyed under it.
  if (wxDialog* modal = ModalPresenter::InnermostModal()) {
    modal->EndModal(wxID_CANCEL);
    // A timer, not a queued call: the dialog's loop ends only once its
    // queue is empty.
    closeAgainForced_ = closeAgainForced_ || !event.CanVeto();
    closeAgain_.StartOnce(kCloseAgainMs);
    if (event.CanVeto()) event.Veto();
    return;
  }
  // Each book, the active one first, may keep the window open (an edited row
  // that cannot be stored).
  if (event.CanVeto() && GetDocumentManager()) {
    std::vector<wxDocument*> books;
    if (wxDocument* active = GetDocumentManager()->GetCurrentDocument()) books.push_back(active);
    for (wxDocument* book : GetDocumentManager()->GetDocumentsVector())
      if (book != GetDocumentManager()->GetCurrentDocument()) books.push_back(book);
    for (wxDocument* book : books)
      if (!book->OnSaveModified()) {
        event.Veto();
        return;
      }
  }
  if (hooks_.saveAllModified) hooks_.saveAllModified();
  event.Skip();
}

// ---- Other programs --------------------------------------------------------------

bool CMainFrame::ListenForOtherPrograms(const std::string& busName) {
  InstanceBus::Handlers handlers;
  handlers.openTo = [this](const std::string& text) { return OpenTo(text); };
  handlers.copyData = [this](const std::string& path) { return CopyData(path); };
  bus_ = std::make_unique<InstanceBus>(std::move(handlers), busName);
  if (bus_->Start()) return true;
  bus_.reset();
  return false;
}

bool CMainFrame::IsListening() const { return bus_ && bus_->IsStarted(); }

void CMainFrame::BringToFront() {
  if (IsIconized()) Restore();
  Raise();
  SetFocus();
}

// The caller is answered at once; the text runs when the bus call is done,
// so that a book that opens slowly does not keep the caller waiting.
int CMainFrame::OpenTo(const std::string& text) {
  BringToFront();
  const std::string command = text.substr(0, kMostCommandText);
  CallAfter([this, command] {
    if (hooks_.runCommandLine) hooks_.runCommandLine(command);
  });
  return 1;
}

int CMainFrame::CopyData(const std::string& path) {
  std::error_code ec;
  if (path.empty() || path.size() > kMostPathBytes || !std::filesystem::is_regular_file(path, ec)) return 0;
  CallAfter([this, path] { OpenBook(path); });
  return 1;
}

void CMainFrame::OpenBook(const std::string& path) {
  if (hooks_.openDocumentFile)
    hooks_.openDocumentFile(path);
  else if (GetDocumentManager())
    GetDocumentManager()->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
}

// ---- Dropped files ---------------------------------------------------------------

void CMainFrame::AcceptDroppedFiles() {
  DragAcceptFiles(true);
  Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
}

// The window comes to the front and each dropped file opens, in order.
void CMainFrame::OnDropFiles(wxDropFilesEvent& event) {
  BringToFront();
  for (int i = 0; i < event.GetNumberOfFiles(); ++i) OpenBook(event.GetFiles()[i].utf8_string());
}
