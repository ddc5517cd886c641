#pragma once

#include <wx/docmdi.h>
#include <wx/timer.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/record/ConfigRecords.h"
#include "core/ui/frame/FirstUnmaximise.h"

class CABConfigFile;
class CABStatusBar;
class CABToolBar;
class InstanceBus;

// The program's main window: the books' windows as its tabs, the menu bar,
// the tool bar and the status bar. It keeps its placement and the tool-bar
// settings in "ab6.cfg", switches menu and tool bar between the Address
// Browser and the Card Tracker as the active book's view changes mode, and
// answers other programs (and later starts of the program) on the session
// bus.
//
// Commands of the menus and tool bar (wx ids by WxCommandId) are enabled
// only by an update rule: the active view's or document's, a handler set
// with SetCommandHandler, or the frame's own. A command nobody handles yet
// stays disabled.
class CMainFrame : public wxDocMDIParentFrame {
 public:
  // What the frame asks of the application. Each may be left empty.
  struct Hooks {
    // Runs the program's command text handed over by another program.
    std::function<void(const std::string& text)> runCommandLine;
    // Opens a book handed over by another program (default: the document
    // manager opens it).
    std::function<void(const std::string& path)> openDocumentFile;
    // Stores what must survive before the books are closed (the desktop).
    std::function<void()> saveAllModified;
    // Removes the clipboard's transfer book when the clipboard no longer
    // names it.
    std::function<void()> cleanUpClipboard;
    // The print wizard, run by kCmdHomePage while no book is open.
    std::function<void()> runPrintWizard;
    // The Toolbars dialog: shows the values, true on OK with the new ones.
    std::function<bool(wxWindow* parent, ToolbarValues& values)> runToolbarsDialog;
  };

  // The main window with its bars and menu; null, after "Unable to complete
  // operation.", when its status bar cannot be made. The configuration file
  // may be null (nothing is read or stored then); it must outlive the frame
  // or be taken away with SetConfigFile(nullptr).
  static CMainFrame* Create(wxDocManager* manager, CABConfigFile* config, const wxString& title);
  ~CMainFrame() override;

  void SetConfigFile(CABConfigFile* config) { config_ = config; }
  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

  // Handles the command (by its number, not its wx id): run when chosen,
  // enabled while `enabled` answers true (always when it is empty).
  void SetCommandHandler(int command, std::function<void()> run, std::function<bool()> enabled = {});

  // Showing applies the placement stored in "ab6.cfg" (maximised over
  // 5,5-630,460 on the first run).
  bool Show(bool show = true) override;

  // Stores the window's placement in "ab6.cfg" (done when the frame goes).
  void SavePlacement();

  // Shows the active book's name after the program's ("Address Book -
  // Friends.AB2"), or the program's name alone while no book is open. Runs
  // whenever the frame is idle, so the title follows tab switches, closing
  // and Save As.
  void UpdateTitle();

  // The menus and tool bar of the Card Tracker, or of the Address Browser.
  void ShowCardTrackerMenu();
  void ShowAddressMenu();
  bool IsCardTrackerMenu() const { return cardTrackerMenu_; }
  // Switches to the menu that the view's mode needs, if it is not shown.
  void FollowViewMode(wxView* view);
  // Takes the command's item (and a separator just above it) off the menus,
  // now and in every menu bar made later, so no menu changes while it shows.
  void WithdrawMenuItem(int command);

  // Makes the tool bar of the variant that the settings and the menu ask
  // for; false, after "Unable to complete operation.", when it cannot be
  // made (the frame goes on without one).
  using wxDocMDIParentFrame::CreateToolBar;
  bool CreateToolBar(bool cardTracker);
  CABToolBar* GetABToolBar() const;
  CABStatusBar* GetABStatusBar() const { return statusBar_; }

  const ToolbarValues& GetToolbarSettings() const { return toolbar_; }
  // Takes new tool-bar settings (the Toolbars dialog's OK): remakes the bar
  // when its look changes, shows or hides it and stores the settings.
  void ChangeToolbarSettings(const ToolbarValues& values);

  // From now on, files dropped on the window open as books.
  void AcceptDroppedFiles();

  // Answers other programs on the session bus under that name; false when
  // there is no session bus or another process answers under it.
  bool ListenForOtherPrograms(const std::string& busName);
  bool IsListening() const;

  // What the bus methods do: hand over a command text (at most 200
  // characters are run; the answer is 1), or a book to open (0 when the path
  // is longer than 260 bytes or names no file, else 1).
  int OpenTo(const std::string& text);
  int CopyData(const std::string& path);

 protected:
  // Commands that reach a window already going away (a command posted before
  // it was closed) are dropped: a dialog they opened would be destroyed with
  // the window while its loop still runs.
  bool TryBefore(wxEvent& event) override;
  bool TryAfter(wxEvent& event) override;
  // Once a menu closes, the first pane shows the idle prompt, not the text
  // it showed before the menu opened: a message a command left there (a
  // search's end) has had its turn once the user has gone on.
  void DoGiveHelp(const wxString& help, bool show) override;

 private:
  CMainFrame(wxDocManager* manager, CABConfigFile* config, const wxString& title);
  bool CreateBars();
  static wxAcceleratorTable SecondKeys();
  void ShowMenu(bool cardTracker);
  void RemakeToolBar(bool cardTracker);
  void RestorePlacement();
  void BringToFront();
  bool HasOpenBooks() const;
  bool HasEnabledItem(const wxMenu& popup);

  void OpenBook(const std::string& path);
  void OnClose(wxCloseEvent& event);
  void OnDropFiles(wxDropFilesEvent& event);
  void OnToolbars(wxCommandEvent& event);
  void OnHomePage(wxCommandEvent& event);
  void OnUpdateHomePage(wxUpdateUIEvent& event);
  void OnGeometry(wxEvent& event);
  void FollowNormalRect();
  void UpdateTabTooltips();

  struct Command {
    std::function<void()> run;
    std::function<bool()> enabled;
  };

  CABConfigFile* config_;
  wxString programTitle_;
  CABStatusBar* statusBar_ = nullptr;
  ToolbarValues toolbar_{1, 1, 0, 1, 1};
  bool cardTrackerMenu_ = false;
  Hooks hooks_;
  std::map<int, Command> commands_;
  std::set<int> withdrawn_;
  std::unique_ptr<InstanceBus> bus_;
  wxRect normalRect_;
  FirstUnmaximise firstUnmaximise_;
  bool geometryChanged_ = false;
  bool placementShown_ = false;
  bool applyingPlacement_ = false;
  // A close that waited for a modal window to end, and whether it was forced.
  wxTimer closeAgain_;
  bool closeAgainForced_ = false;
};
