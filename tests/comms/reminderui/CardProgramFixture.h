#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/checkbox.h>
#include <wx/testing.h>

#include <filesystem>
#include <string>
#include <vector>

#include "comms/reminderui/DlgCardProgram.h"
#include "comms/reminders/CardProgramFinder.h"
#include "core/services/BrowserLauncher.h"
#include "platform/Profile.h"
#include "tests/comms/reminderui/ReminderBookFixture.h"
#include "tests/support/EventPump.h"
#include "tests/support/FileBytes.h"

// Answers a card dialog as a user would: the check box as given, then OK or
// Cancel; notes that the dialog came up.
template <class Dialog>
class AnswerCardDialog : public wxExpectModalBase<Dialog, AnswerCardDialog<Dialog>> {
 public:
  AnswerCardDialog(bool markSent, int button, bool& shown) : markSent_(markSent), button_(button), shown_(&shown) {}

 protected:
  int OnInvoked(Dialog* dialog) const override {
    *shown_ = true;
    Find<wxCheckBox>(*dialog, Dialog::kMarkSent)->SetValue(markSent_);
    Click(*dialog, button_);
    return dialog->GetReturnCode();
  }

 private:
  bool markSent_;
  int button_;
  bool* shown_;
};

// The browser launcher of the program, noting the pages it was asked for.
class NotedBrowser : public BrowserLauncher {
 public:
  NotedBrowser() : previous_(Install(this)) {}
  ~NotedBrowser() override { Install(previous_); }
  void OpenUrl(const std::string& address) override { opened.push_back(address); }
  void SelectBrowser() override {}
  std::vector<std::string> opened;

 private:
  BrowserLauncher* previous_;
};

// The Event Reminder over a book with Ann Lee and Bo Ray, and the fake card
// program installed in a folder of its own.
class CardProgramFixture : public ReminderBookFixture {
 protected:
  void SetUp() override {
    ReminderBookFixture::SetUp();
    folder_ = bus_.Home().Path("festoria/");
    std::filesystem::create_directories(folder_ + "system");
    WriteFileBytes(folder_ + "system/tvfwr32.dll", "", 0644);
    std::filesystem::copy_file(FAKE_CARD_PROGRAM, Program());
    chmod(Program().c_str(), 0755);
    Profile::Get().WriteString(CCardProgramFinder::kSection, CCardProgramFinder::kFolderKey, folder_);
  }

  std::string Program() const { return folder_ + CCardProgramFinder::kProgramFile; }

  // Make Card on the event's row, the Card Program dialog answered with OK
  // and the check box on.
  bool MakeCard(CDlgEventReminder& reminder, std::int32_t key) {
    reminder.SelectEventRow(key);
    bool shown = false;
    wxTEST_DIALOG(Click(reminder, CDlgEventReminder::kMakeCard),
                  AnswerCardDialog<CDlgCardProgram>(true, wxID_OK, shown));
    return shown;
  }

  // What the fake program saw once it ran.
  bool ProgramRan() {
    return PumpUntil([&] { return std::filesystem::exists(folder_ + "args.txt"); });
  }

  std::string folder_;
  NotedBrowser browser_;
};
