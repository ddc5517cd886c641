#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/services/HelpLayer.h"
#include "core/ui/help/HelpKeyFilter.h"
#include "core/ui/help/LaidOutHelpController.h"

class wxDialog;
class wxWindow;

// The program's help: the HTML help book of resources/help shown in wx's
// help window. A context opens its page from the help id table (HelpIds.h),
// an unknown one the contents page. F1 opens the help of the focused window.
// While a modal dialog is up the page opens in a modal help dialog above it
// (the modal dialog takes all input from other windows); otherwise in the
// help window, which stays open beside the program.
class CHtmlHelpLayer : public HelpLayer {
 public:
  // Takes the help book (a .hhp project file); see IsOpen. The book is read
  // when the first page is asked for, not at start-up (reading it takes
  // longer than the rest of the program's start).
  explicit CHtmlHelpLayer(const std::string& bookFile);
  ~CHtmlHelpLayer() override;
  CHtmlHelpLayer(const CHtmlHelpLayer&) = delete;
  CHtmlHelpLayer& operator=(const CHtmlHelpLayer&) = delete;

  // Where the help book is: the help folder next to the program, else the
  // one of the program's resources (installed or in the source tree); empty
  // when there is none.
  static std::string FindBook();

  // Whether the book is there; a layer without its book is not installed.
  bool IsOpen() const { return open_; }

  void ShowContext(int context) override;
  // The contents page (Help Topics).
  void ShowContents();
  // The program has one help book: every help file it names is that book.
  void ShowFileContext(const std::string& helpFile, int context) override;

  // The help of a window (F1, the tool bar's Help): the current help id while
  // a message box or file dialog is up, else the context of the innermost
  // HelpContextSource the window is in, else the dialog's the window is in
  // (the contents for a dialog without a template), else the main window's.
  void ShowWindowHelp(const wxWindow* window);
  static int ContextOfWindow(const wxWindow* window);
  // Whether the window is (in) a help window.
  static bool IsHelpWindow(const wxWindow* window);

  // The page last opened, and the help window showing it (null before any
  // page is shown, and once the modal help dialog has closed).
  const std::string& GetShownPage() const { return shownPage_; }
  wxHtmlHelpWindow* GetShownWindow();
  // The help window beside the program; null until a page opened there.
  wxHtmlHelpFrame* GetFrame() { return frameHelp_.GetFrame(); }

 private:
  void ShowPage(std::string_view page);
  bool ReadBook();
  void ShowModalPage(wxDialog& owner, const wxString& page);

  std::string bookFile_;
  CLaidOutHelpController frameHelp_;
  std::unique_ptr<CLaidOutHelpController> modalHelp_;
  bool open_ = false;
  bool read_ = false;
  std::string shownPage_;
  CHelpKeyFilter keys_{*this};
};
