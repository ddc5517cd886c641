#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "comms/reminderui/DlgCardRecipients.h"
#include "comms/reminderui/DlgEditEvent.h"
#include "comms/reminderui/DlgNewCardEvent.h"
#include "comms/reminderui/DlgPrintCardEvents.h"
#include "core/services/Clock.h"
#include "core/services/TableText.h"
#include "resources/StringIds.h"
#include "tests/comms/reminderui/ReminderBookFixture.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/LocalMoment.h"

namespace {

// The New Card Event controls.
enum NewEventId : int {
  kSelectedRadio = 1564,
  kGroupRadio = 1565,
  kNobodyRadio = 1566,
  kAddresses = 1554,
  kGroupCombo = 1555,
  kDate = 1557,
  kYearly = 1558,
  kOccasion = 1567,
  kTracker = 1560,
  kNote = 1561,
};
// The Edit Event controls met here.
enum EditEventId : int { kEditGroupRadio = 1571, kEditGroupCombo = 1572, kEditNote = 1008 };

// Picks the rows of these names in Selected Addresses and clicks OK.
class ChooseRecipients : public wxExpectModalBase<CDlgCardRecipients, ChooseRecipients> {
 public:
  explicit ChooseRecipients(std::vector<std::string> names) : names_(std::move(names)) {}

 protected:
  int OnInvoked(CDlgCardRecipients* dialog) const override {
    auto* list = dynamic_cast<wxListBox*>(dialog->FindWindow(CDlgCardRecipients::kPeople));
    list->DeselectAll();
    for (unsigned item = 0; item < list->GetCount(); ++item)
      if (std::count(names_.begin(), names_.end(), list->GetString(item).utf8_string())) list->SetSelection(item);
    Click(*dialog, wxID_OK);
    return dialog->GetReturnCode();
  }

 private:
  std::vector<std::string> names_;
};

class CardEventDialogsTest : public ReminderBookFixture {
 protected:
  void SetUp() override {
    ReminderBookFixture::SetUp();
    reminder_ = new CDlgEventReminder(nullptr, Book(), true);
    ASSERT_TRUE(reminder_->Open());
  }
  void TearDown() override {
    reminder_->Destroy();
    ReminderBookFixture::TearDown();
  }

  // Types the date, ticks yearly as asked, picks who gets the card and adds
  // the event; the key of the row the Event Reminder selects then.
  std::int32_t AddEvent(CDlgNewCardEvent& dialog, const char* date, bool yearly, int radio) {
    Find<wxTextCtrl>(dialog, kDate)->SetValue(date);
    Find<wxCheckBox>(dialog, kYearly)->SetValue(yearly);
    Find<wxRadioButton>(dialog, radio)->SetValue(true);
    Click(dialog, wxID_OK);
    return reminder_->GetSelectedKey();
  }

  Clock::Fixed now_{LocalMoment(2026, 6, 10, 10)};  // 10 June 2026, 10:00
  CDlgEventReminder* reminder_ = nullptr;
};

TEST_F(CardEventDialogsTest, ANewEventStartsTodayForEveryoneWithOther) {
  CDlgNewCardEvent dialog(*reminder_);
  EXPECT_EQ(Find<wxTextCtrl>(dialog, kDate)->GetValue(), "6/10/2026");
  EXPECT_EQ(Find<wxComboBox>(dialog, kOccasion)->GetValue(), "Other");
  EXPECT_FALSE(dialog.FindWindow(kAddresses)->IsEnabled());
  Find<wxRadioButton>(dialog, kSelectedRadio)->SetValue(true);
  wxCommandEvent chosen(wxEVT_RADIOBUTTON, kSelectedRadio);
  Find<wxRadioButton>(dialog, kSelectedRadio)->GetEventHandler()->ProcessEvent(chosen);
  EXPECT_TRUE(dialog.FindWindow(kAddresses)->IsEnabled());
}

// The date fields take four-digit years as a matter of course: no event
// dialog asks for them.
TEST_F(CardEventDialogsTest, NoEventDialogAsksForFourDigitYears) {
  CDlgNewCardEvent added(*reminder_);
  CDlgPrintCardEvents printed(nullptr, "", CDlgPrintCardEvents::kRangeAll);
  std::function<void(const wxWindow&)> check = [&](const wxWindow& window) {
    EXPECT_EQ(window.GetLabel().Find("Year 2000"), wxNOT_FOUND) << window.GetLabel();
    for (const wxWindow* child : window.GetChildren()) check(*child);
  };
  check(added);
  check(printed);
}

TEST_F(CardEventDialogsTest, TheYearOfANewEvent) {
  const struct {
    const char* date;
    bool yearly;
    int year;
  } cases[] = {
      {"6/10/2026", true, 2027},  // today has begun
      {"3/5/1990", true, 2027},   // this year's 5 March is gone
      {"7/1/1990", true, 2026},   // this year's 1 July is to come
      {"8/1/2030", true, 2030},   // still to come: the year typed
      {"3/5/1990", false, 1990},
  };
  for (const auto& c : cases) {
    const std::size_t rows = reminder_->RowCount();
    CDlgNewCardEvent dialog(*reminder_);
    const std::int32_t key = AddEvent(dialog, c.date, c.yearly, kNobodyRadio);
    EXPECT_EQ(reminder_->RowCount(), rows + 1) << c.date;
    ReminderDate::LocalTime date;
    ASSERT_TRUE(driver_.LoadDate(key, date)) << c.date;
    EXPECT_EQ(date.year, c.year) << c.date;
    EXPECT_EQ(driver_.LoadReminder(key), " ") << c.date;
    EXPECT_EQ(driver_.LoadChoice(key), 3) << c.date;
    EXPECT_EQ(driver_.LoadOccasion(key), "Other") << c.date;
    EXPECT_EQ(driver_.LoadDataBaseName(key), path_) << c.date;
  }
}

TEST_F(CardEventDialogsTest, AnEmptyOrBadDateKeepsTheDialogOpen) {
  for (const char* date : {"", "13/45/2026"}) {
    const std::int32_t events = driver_.GetNumberofEvents();
    CDlgNewCardEvent dialog(*reminder_);
    ShownMessage shown;
    ANSWER_PROMPT(AddEvent(dialog, date, false, kNobodyRadio), AnswerPrompt(shown));
    EXPECT_EQ(driver_.GetNumberofEvents(), events) << date;
    EXPECT_NE(dialog.GetReturnCode(), wxID_OK) << date;
  }
}

TEST_F(CardEventDialogsTest, TwoPeopleStoreFourLinesAndShowSeveral) {
  CDlgNewCardEvent dialog(*reminder_);
  Find<wxRadioButton>(dialog, kSelectedRadio)->SetValue(true);
  wxTEST_DIALOG(Click(dialog, kAddresses), ChooseRecipients({"Ann Lee", "Bo Ray"}));
  EXPECT_EQ(dialog.GetValues().count, 2);
  const std::int32_t key = AddEvent(dialog, "8/1/2030", false, kSelectedRadio);
  EXPECT_EQ(driver_.LoadReminder(key),
            "Ann Lee\r" + std::to_string(annId_) + "\rBo Ray\r" + std::to_string(boId_) + "\r");
  EXPECT_EQ(driver_.LoadChoice(key), 1);
  EXPECT_EQ(reminder_->GetCellText(RowOf(*reminder_, key), 3), "Several");
}

TEST_F(CardEventDialogsTest, AGroupEventKeepsItsGroupForEditing) {
  ASSERT_TRUE(db_.AddGroup("Friends"));
  ASSERT_TRUE(db_.AddGroup("Golf"));
  CDlgNewCardEvent dialog(*reminder_);
  auto* groups = Find<wxComboBox>(dialog, kGroupCombo);
  EXPECT_EQ(groups->GetValue(), "Golf");  // the last one added
  groups->SetSelection(groups->FindString("Friends"));
  const std::int32_t key = AddEvent(dialog, "8/1/2030", false, kGroupRadio);
  EXPECT_EQ(driver_.LoadReminder(key), "Friends\r");
  EXPECT_EQ(driver_.LoadChoice(key), 2);

  CDlgEditEvent edit(*reminder_, key);
  EXPECT_TRUE(Find<wxRadioButton>(edit, kEditGroupRadio)->GetValue());
  EXPECT_EQ(Find<wxComboBox>(edit, kEditGroupCombo)->GetValue(), "Friends");
  Find<wxTextCtrl>(edit, kEditNote)->SetValue("bring cake");
  Click(edit, wxID_OK);
  EXPECT_EQ(driver_.LoadNote(key), "bring cake");
  EXPECT_EQ(driver_.LoadReminder(key), "Friends\r");
  EXPECT_LT(RowOf(*reminder_, key), reminder_->RowCount());
  EXPECT_EQ(reminder_->GetSelectedKey(), key);
}

TEST_F(CardEventDialogsTest, WithAllTenCardListsTakenNothingIsStored) {
  CardListTable& lists = *db_.GetCardListTable();
  for (int n = 0; n < kCardListCount; ++n)
    std::snprintf(lists.lists[n].name, sizeof(CardListEntry::name), "Taken %d", n);
  ASSERT_TRUE(db_.WriteCardLists());
  const std::int32_t events = driver_.GetNumberofEvents();
  CDlgNewCardEvent dialog(*reminder_);
  Find<wxCheckBox>(dialog, kTracker)->SetValue(true);
  Find<wxComboBox>(dialog, kOccasion)->SetValue("Wedding");
  ShownMessage shown;
  ANSWER_PROMPT(AddEvent(dialog, "8/1/2030", false, kNobodyRadio), AnswerPrompt(shown));
  EXPECT_EQ(shown.message.utf8_string(), TableText(kMsgCardListsFull));
  EXPECT_EQ(driver_.GetNumberofEvents(), events);
  EXPECT_NE(dialog.GetReturnCode(), wxID_OK);

  // A free list takes the occasion's name.
  lists.lists[4].name[0] = '\0';
  ASSERT_TRUE(db_.WriteCardLists());
  const std::int32_t key = AddEvent(dialog, "8/1/2030", false, kNobodyRadio);
  EXPECT_STREQ(lists.lists[4].name, "Wedding");
  EXPECT_EQ(driver_.LoadCardTracker(key), 1);
}

using CardRecipientsTest = ReminderBookFixture;

TEST_F(CardRecipientsTest, ThePeopleChosenBeforeAreSelectedByTheirRecordIds) {
  AddPerson("Ann", "Lee-Ray");
  AddPerson("", "");
  const std::int32_t cy = AddPerson("Dee", "Fox", "Cy");
  const ReminderBook book = Book();
  const std::string before = "Ann Lee\r" + std::to_string(annId_) + "\rCy\r" + std::to_string(cy) + "\r";
  CDlgCardRecipients dialog(nullptr, book, before);
  const std::vector<std::string> rows = dialog.RowTexts();
  EXPECT_EQ(rows, (std::vector<std::string>{"", "Ann Lee", "Ann Lee-Ray", "Bo Ray", "Cy", "Dee Fox"}));
  auto* list = Find<wxListBox>(dialog, CDlgCardRecipients::kPeople);
  wxArrayInt selected;
  list->GetSelections(selected);
  std::vector<std::string> names;
  for (int item : selected) names.push_back(rows[static_cast<std::size_t>(item)]);
  EXPECT_EQ(names, (std::vector<std::string>{"Ann Lee", "Cy"}));
  Click(dialog, wxID_OK);
  EXPECT_EQ(dialog.GetRecipients(), "Ann Lee\r" + std::to_string(annId_) + "\rCy\r" + std::to_string(cy) + "\r");
}

TEST_F(CardRecipientsTest, NamesPastTwoThousandCharactersAreNotDroppedSilently) {
  const std::string last(39, 'x');
  // 26 rows of about 84 characters.
  for (int n = 0; n < 26; ++n) {
    std::string first = "Person" + std::to_string(n);
    first.resize(39, 'y');
    AddPerson(first.c_str(), last.c_str());
  }
  const ReminderBook book = Book();
  CDlgCardRecipients dialog(nullptr, book, "");
  auto* list = Find<wxListBox>(dialog, CDlgCardRecipients::kPeople);
  for (unsigned item = 0; item < list->GetCount(); ++item) list->SetSelection(static_cast<int>(item));
  ShownMessage shown;
  ANSWER_PROMPT(Click(dialog, wxID_OK), AnswerPrompt(shown));
  EXPECT_EQ(shown.message.utf8_string(), TableText(kMsgTooManyRecipients));
  EXPECT_EQ(dialog.GetRecipients(), "");
  EXPECT_NE(dialog.GetReturnCode(), wxID_OK);
}

}  // namespace
