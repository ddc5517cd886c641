/*
 * Clicks through the reminder's card dialogs against a fake card program and checks what that
 * program receives, what is marked as sent and when the shop page opens instead. The fixture puts
 * the fake program in a folder named in the profile; most tests then add an event, open the
 * reminder and press Make Card. The program runs as a process of its own, so a test waits for
 * ProgramRan before it reads the files left in folder_. The range test at the end needs only a
 * fixed clock and a profile.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "comms/reminderui/DlgCardProgram.h"
#include "comms/reminderui/DlgOnlineCards.h"
#include "comms/reminderui/DlgPrintCardEvents.h"
#include "comms/reminders/CardExchangeFile.h"
#include "comms/reminders/CardProgramFinder.h"
#include "core/services/BrowserLauncher.h"
#include "core/services/Clock.h"
#include "platform/Profile.h"
#include "resources/StringIds.h"
#include "tests/comms/reminderui/CardProgramFixture.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/EventPump.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LocalMoment.h"
#include "tests/support/TempHome.h"

namespace {

using CardProgramBridgeTest = CardProgramFixture;

TEST_F(CardProgramBridgeTest, TheProgramGetsTheSwitchAndTheCardOfOnePerson) {
  // The people are one string of name and id fields, each ended by a carriage return: with id 7,
  // Ann is "Ann Lee\r7\r".
  const std::int32_t key = AddEvent("Ann Lee\r" + std::to_string(annId_) + "\r", 1, {1999, 3, 5}, path_);
  CDlgEventReminder reminder(nullptr, Book(), true);
  ASSERT_TRUE(reminder.Open());
  ASSERT_TRUE(MakeCard(reminder, key));
  ASSERT_TRUE(ProgramRan());
  EXPECT_EQ(ReadFileBytes(folder_ + "args.txt"), "-b\n");
  // For one person the name itself is the first field and the second stays empty; with several
  // people the merge file's path stands there.
  EXPECT_EQ(ReadFileBytes(folder_ + "seen-fsvw.dat"),
            CCardExchangeFile::Bytes(CCardExchangeFile::kMakeCard, {"Ann Lee", "", "Birthday"}));
  // Started, so the card is marked sent, with Ann's card mark of 1999.
  EXPECT_EQ(driver_.LoadSent(key), 1);
  EXPECT_EQ(Mark(annId_, 1999), '1');
}

TEST_F(CardProgramBridgeTest, SeveralPeopleGoIntoAPrivateMergeFileThatReplacesTheOldOne) {
  const std::int32_t cy = AddPerson("Cy", "Fox");
  const std::string merge = CCardProgramLaunch::MergePath();
  // The old file starts with mode 0644 because truncating a file keeps its mode: merely writing
  // new text into it would fail the 0600 check below.
  WriteFileBytes(merge, "the addresses of another card\r\n", 0644);
  const std::string three = "Ann Lee\r" + std::to_string(annId_) + "\rBo Ray\r" + std::to_string(boId_) +
                            "\rCy Fox\r" + std::to_string(cy) + "\r";
  const std::int32_t key = AddEvent(three, 1, {2030, 3, 5}, path_);
  CDlgEventReminder reminder(nullptr, Book(), true);
  ASSERT_TRUE(reminder.Open());
  ASSERT_TRUE(MakeCard(reminder, key));
  ASSERT_TRUE(ProgramRan());
  EXPECT_EQ(ReadFileBytes(folder_ + "seen-fsvw.dat"),
            CCardExchangeFile::Bytes(CCardExchangeFile::kMakeCard,
                                     {CCardProgramLaunch::kMergeRecipient, merge, "Birthday"}));
  const std::string addresses = ReadFileBytes(merge);
  EXPECT_EQ(std::count(addresses.begin(), addresses.end(), '\n'), 4);  // the headings and three people
  for (const char* name : {"\"Ann\"", "\"Bo\"", "\"Cy\""}) EXPECT_NE(addresses.find(name), std::string::npos);
  EXPECT_EQ(addresses.find("another card"), std::string::npos);
  struct stat status {};
  ASSERT_EQ(stat(merge.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(CardProgramBridgeTest, AProgramThatCannotStartMarksNothing) {
  // The file is present and executable, so the Card Program dialog still comes up, but running it
  // fails for want of the interpreter its first line names.
  WriteFileBytes(Program(), "#!/nonexistent/interpreter\n", 0755);
  const std::int32_t key = AddEvent("Ann Lee\r" + std::to_string(annId_) + "\r", 1, {1999, 3, 5}, path_);
  CDlgEventReminder reminder(nullptr, Book(), true);
  ASSERT_TRUE(reminder.Open());
  ShownMessage shown;
  // The failure message appears before MakeCard returns, so its answer has to be in place around
  // the whole call.
  ANSWER_PROMPT(ASSERT_TRUE(MakeCard(reminder, key)), AnswerPrompt(shown));
  EXPECT_EQ(shown.message, "Failed to start Festoria!");
  EXPECT_EQ(driver_.LoadSent(key), 0);
  EXPECT_EQ(Mark(annId_, 1999), '0');
}

TEST_F(CardProgramBridgeTest, WithoutTheProgramTheOnlineShopIsOffered) {
  // Taking away this one file is enough for the shop dialog to come up, although the executable
  // and the profile entry remain.
  std::filesystem::remove(folder_ + "system/tvfwr32.dll");
  const std::int32_t key = AddEvent("Ann Lee\r" + std::to_string(annId_) + "\r", 1, {1999, 3, 5}, path_);
  CDlgEventReminder reminder(nullptr, Book(), true);
  ASSERT_TRUE(reminder.Open());
  reminder.SelectEventRow(key);
  bool shown = false;
  // MakeCard expects the Card Program dialog, so the button is clicked directly here.
  wxTEST_DIALOG(Click(reminder, CDlgEventReminder::kMakeCard),
                AnswerCardDialog<CDlgOnlineCards>(false, wxID_CANCEL, shown));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(browser_.opened.empty());
  EXPECT_EQ(driver_.LoadSent(key), 0);

  // The row is still selected, and the cancelled round left the event unsent, so the mark below
  // can only come from this OK.
  wxTEST_DIALOG(Click(reminder, CDlgEventReminder::kMakeCard),
                AnswerCardDialog<CDlgOnlineCards>(true, wxID_OK, shown));
  EXPECT_EQ(browser_.opened, std::vector<std::string>{CDlgOnlineCards::kShopPage});
  EXPECT_EQ(driver_.LoadSent(key), 1);
  EXPECT_FALSE(std::filesystem::exists(folder_ + CCardExchangeFile::kFileName));
}

TEST_F(CardProgramBridgeTest, TheShopCanBeChosenInsteadOfTheProgram) {
  CDlgEventReminder reminder(nullptr, Book(), true);
  ASSERT_TRUE(reminder.Open());
  CDlgCardProgram dialog(&reminder, reminder.Book(), {"Ann Lee\r1\r", "Birthday", 1}, true);
  Find<wxRadioButton>(dialog, CDlgCardProgram::kOnlineShop)->SetValue(true);
  Click(dialog, wxID_OK);
  EXPECT_EQ(dialog.GetReturnCode(), CDlgCardProgram::kDone);
  EXPECT_TRUE(dialog.GetMarkSent());
  EXPECT_EQ(browser_.opened, std::vector<std::string>{CDlgOnlineCards::kShopPage});
  EXPECT_FALSE(std::filesystem::exists(folder_ + CCardExchangeFile::kFileName));
}

TEST_F(CardProgramBridgeTest, TheCalendarRequestIsTheCommandAlone) {
  CDlgPrintCardEvents dialog(nullptr, Program(), CDlgPrintCardEvents::kRangeAll);
  auto* calendar = Find<wxRadioButton>(dialog, CDlgPrintCardEvents::kCalendar);
  calendar->SetValue(true);
  // SetValue sends no event, so the one a user's click would cause is handed to the button; the
  // dialog disables the range and occasion controls in response.
  wxCommandEvent chosen(wxEVT_RADIOBUTTON, CDlgPrintCardEvents::kCalendar);
  calendar->GetEventHandler()->ProcessEvent(chosen);
  for (int id : {CDlgPrintCardEvents::kAll, CDlgPrintCardEvents::kRange, CDlgPrintCardEvents::kFrom,
                 CDlgPrintCardEvents::kTo, CDlgPrintCardEvents::kOccasionCombo, CDlgPrintCardEvents::kOccasion})
    EXPECT_FALSE(dialog.FindWindow(id)->IsEnabled()) << id;
  Click(dialog, wxID_OK);
  EXPECT_FALSE(dialog.PrintsList());
  ASSERT_TRUE(ProgramRan());
  // The length is given because the literal holds null bytes; without it the string would end
  // after its first byte.
  EXPECT_EQ(ReadFileBytes(folder_ + "seen-fsvw.dat"), std::string("\x01\0\0\0", 4));
}

TEST(PrintCardEventsTest, TheRangeStartsWithThisMonth) {
  // In the short-date order of the default settings: a profile of the
  // test's own.
  const TempHome home;
  // From is the first of the current month, To the first month start not before today: March 15
  // gives April 1, March 1 gives itself, and December 31 runs into the next year.
  const struct {
    int month, day;
    const char *from, *to;
  } cases[] = {
      {12, 31, "12/01/2026", "01/01/2027"},
      {3, 1, "03/01/2026", "03/01/2026"},
      {3, 15, "03/01/2026", "04/01/2026"},
  };
  for (const auto& c : cases) {
    // The clock is fixed before the dialog is built, since the date fields are already filled when
    // they are read below.
    Clock::Fixed now(LocalMoment(2026, c.month, c.day, 10));
    CDlgPrintCardEvents dialog(nullptr, "", CDlgPrintCardEvents::kRangeOccasion);
    // Opened for kRangeOccasion, the dialog has no calendar button, unlike the kRangeAll one
    // above.
    EXPECT_EQ(dialog.FindWindow(CDlgPrintCardEvents::kCalendar), nullptr);
    EXPECT_EQ(Find<wxTextCtrl>(dialog, CDlgPrintCardEvents::kFrom)->GetValue(), c.from);
    EXPECT_EQ(Find<wxTextCtrl>(dialog, CDlgPrintCardEvents::kTo)->GetValue(), c.to);
    Click(dialog, wxID_OK);
    EXPECT_TRUE(dialog.PrintsList());
    EXPECT_EQ(dialog.GetRange(), CDlgPrintCardEvents::kRangeOccasion);
    EXPECT_EQ(dialog.GetOccasion(), "Birthday");
    EXPECT_EQ(dialog.GetFrom(), c.from);
  }
}

}  // namespace
