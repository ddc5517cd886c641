#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/KelvorApp.h"
#include "tests/support/EventPump.h"
#include "tests/support/TempHome.h"

// Answers the program's own modal dialogs as they come up, in order: each
// step waits for its dialog (by id, by class or by a match) and acts on it.
// Notes every dialog and splash window it saw, by id, in the order they
// appeared.
class ModalScript : public wxTimer {
 public:
  using Action = std::function<void(wxDialog&)>;

  ModalScript() { Start(20); }
  ~ModalScript() override { Stop(); }

  // The next modal dialog that matches.
  using Match = std::function<bool(const wxDialog&)>;
  ModalScript& Then(Match matches, Action action) {
    steps_.push_back({std::move(matches), std::move(action)});
    return *this;
  }
  ModalScript& Then(int dialogId, Action action) {
    return Then([dialogId](const wxDialog& dialog) { return dialog.GetId() == dialogId; }, std::move(action));
  }
  // The same for the next dialog of the class (one without an id of its own).
  template <class Dialog>
  ModalScript& ThenDialogOf(Action action) {
    return Then([](const wxDialog& dialog) { return dynamic_cast<const Dialog*>(&dialog) != nullptr; },
                std::move(action));
  }

  const std::vector<int>& Seen() const { return seen_; }
  bool Done() const { return steps_.empty(); }

  void Notify() override;

 private:
  void Note(int id);

  struct Step {
    Match matches;
    Action action;
  };
  std::deque<Step> steps_;
  std::vector<int> seen_;
};

// Presses a button of the dialog as the mouse does.
void Press(wxDialog& dialog, int id);
// Closes the dialog with its Cancel (or close) answer.
void Dismiss(wxDialog& dialog);

// The program object under test in the test's own wx application, over a
// fresh home folder.
class AppTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A program object as a fresh start makes it.
  CKelvorApp& MakeApp();
  // Starts the program with the arguments.
  bool Start(const std::vector<std::string>& arguments = {});
  // Closes the main window as the user does and shuts the program down.
  void Stop();

  // Profile settings before a start: the splash, Welcome and Tip of the
  // Day, and the options that post start-up commands.
  void SetStartupWindows(bool splash, bool welcome, bool tip);

  // Chooses the command in the main window's menu.
  void Choose(int command);

  // Makes a book through the New Address Book dialog.
  static ModalScript::Action CreateBook(const std::string& folder, const std::string& name);

  TempHome home_;
  std::unique_ptr<CKelvorApp> app_;
  wxAppConsole* testApp_ = nullptr;
};
