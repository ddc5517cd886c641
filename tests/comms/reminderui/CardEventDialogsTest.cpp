#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comms/reminderui/DlgCardRecipients.h"
#include "comms/reminderui/DlgEditEvent.h"
#include "comms/reminderui/DlgNewCardEvent.h"
#include "comms/reminderui/DlgPrintCardEvents.h"
#include "comms/reminderui/ReminderPushService.h"
#include "core/services/ReminderPush.h"
#include "core/services/Clock.h"
#include "core/services/TableText.h"
#include "resources/StringIds.h"
#include "core/record/FieldIds.h"
#include "entry/cardlists/DlgShowCardList.h"
#include "tests/browser/ChooseCardList.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/comms/reminderui/ChooseRecipients.h"
#include "tests/comms/reminderui/ReminderBookFixture.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/WritesRefused.h"
#include "tests/support/LocalMoment.h"

namespace {

// The New Card Event controls.
enum NewEventId : int {
  kAllRadio = 1563,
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
enum EditEventId : int {
  kEditSelectedRadio = 1570,
  kEditAddresses = 1533,
  kEditGroupRadio = 1571,
  kEditGroupCombo = 1572,
  kEditOccasion = 1577,
  kEditTracker = 1578,
  kEditNote = 1008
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

// Each dialog offers the people picker for "These selected" only and the
// group list for "This Group" only, when it opens on an event of each choice
// and when the user picks each choice: a birthday of one person offers no
// group and names none (in a new book the last group, "Holiday Card", stood
// there, greyed, as if the birthday went to it).
TEST_F(CardEventDialogsTest, ThePickerAndTheGroupListServeTheirChoiceOnly) {
  ASSERT_TRUE(db_.AddGroup("Holiday Card"));
  struct Opened {
    const char* reminder;
    int choice;
  };
  const std::string ann = "Ann Lee\r" + std::to_string(annId_) + "\r";
  for (const Opened& event : {Opened{"All", 0}, Opened{ann.c_str(), 1}, Opened{"Holiday Card\r", 2}, Opened{" ", 3}}) {
    CDlgEditEvent edit(*reminder_, ReminderBookFixture::AddEvent(event.reminder, event.choice, {2030, 3, 5}, path_));
    EXPECT_EQ(edit.FindWindow(kEditAddresses)->IsEnabled(), event.choice == 1) << event.choice;
    EXPECT_EQ(edit.FindWindow(kEditGroupCombo)->IsEnabled(), event.choice == 2) << event.choice;
    EXPECT_EQ(Find<wxComboBox>(edit, kEditGroupCombo)->GetValue().utf8_string(),
              event.choice == 2 ? "Holiday Card" : "")
        << event.choice;
  }
  struct Picked {
    int radio;
    bool picker, groups;
  };
  CDlgNewCardEvent dialog(*reminder_);
  EXPECT_FALSE(dialog.FindWindow(kGroupCombo)->IsEnabled());
  for (const Picked& picked : {Picked{kSelectedRadio, true, false}, Picked{kGroupRadio, false, true},
                               Picked{kNobodyRadio, false, false}, Picked{kAllRadio, false, false}}) {
    auto* radio = Find<wxRadioButton>(dialog, picked.radio);
    radio->SetValue(true);
    wxCommandEvent chosen(wxEVT_RADIOBUTTON, picked.radio);
    chosen.SetEventObject(radio);
    chosen.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(dialog.FindWindow(kAddresses)->IsEnabled(), picked.picker) << picked.radio;
    EXPECT_EQ(dialog.FindWindow(kGroupCombo)->IsEnabled(), picked.groups) << picked.radio;
  }
}

// Edit Event of a birthday as the record sync stores it shows whom it is
// for, its occasion and its card list, and no group; choosing "This Group"
// there offers the group a new event starts with.
TEST_F(CardEventDialogsTest, EditEventOfABirthdayShowsItsCardListAndNoGroup) {
  ASSERT_TRUE(db_.AddGroup("Holiday Card"));
  const std::string ann = "Ann Lee\r" + std::to_string(annId_) + "\r";
  CDlgEditEvent edit(*reminder_, StoreOnePersonBirthday(driver_, ann, path_, {2030, 3, 5}, true));
  EXPECT_TRUE(Find<wxRadioButton>(edit, kEditSelectedRadio)->GetValue());
  EXPECT_EQ(Find<wxComboBox>(edit, kEditGroupCombo)->GetValue().utf8_string(), "");
  EXPECT_EQ(Find<wxComboBox>(edit, kEditOccasion)->GetValue().utf8_string(), "Birthday");
  EXPECT_TRUE(Find<wxCheckBox>(edit, kEditTracker)->GetValue());
  auto* group = Find<wxRadioButton>(edit, kEditGroupRadio);
  group->SetValue(true);
  wxCommandEvent chosen(wxEVT_RADIOBUTTON, kEditGroupRadio);
  chosen.SetEventObject(group);
  chosen.SetInt(1);
  group->GetEventHandler()->ProcessEvent(chosen);
  EXPECT_EQ(Find<wxComboBox>(edit, kEditGroupCombo)->GetValue().utf8_string(), "Holiday Card");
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

// A book open in its view with the reminder options on: what the user made
// in the event dialogs for one of its people stays as it was when that
// person is edited and another is added, while the person's pushed birthday
// follows the edit.
class CardEventsOfAnOpenBookTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(bus_.Started());
    ASSERT_TRUE(Open());
    options_.remindBirthdays = true;
    options_.remindAnniversaries = true;
    ReminderPush::Install(&push_);
    ASSERT_TRUE(CReminderPushService::BookOf(*view_, book_));
    ASSERT_TRUE(bus_.StartReminder());
    ASSERT_EQ(driver_.Connect(), CReminderDriver::ConnectResult::kConnected);
  }
  void TearDown() override {
    reminder_.reset();
    driver_.Disconnect();
    ReminderPush::Install(nullptr);
    OpenBookTest::TearDown();
  }

  // Adds an event for the one person through New Card Event; its key.
  std::int32_t AddCardEvent(const std::string& person, const char* occasion, const char* date, const char* note) {
    CDlgEventReminder reminder(nullptr, book_, true);
    EXPECT_TRUE(reminder.Open());
    CDlgNewCardEvent dialog(reminder);
    Find<wxRadioButton>(dialog, kSelectedRadio)->SetValue(true);
    wxTEST_DIALOG(Click(dialog, kAddresses), ChooseRecipients({person}));
    Find<wxComboBox>(dialog, kOccasion)->SetValue(occasion);
    Find<wxTextCtrl>(dialog, kNote)->SetValue(note);
    Find<wxTextCtrl>(dialog, kDate)->SetValue(date);
    Click(dialog, wxID_OK);
    return reminder.GetSelectedKey();
  }

  // The events of the book that name the person's text for the occasion.
  int EventsOf(const std::string& reminder, const std::string& occasion) {
    int found = 0;
    for (std::int32_t position = 0; position < driver_.GetNumberofEvents(); ++position) {
      const std::int32_t key = driver_.GetKeyFromPosition(position);
      found += driver_.LoadDataBaseName(key) == book_.path && driver_.LoadReminder(key) == reminder &&
               driver_.LoadOccasion(key) == occasion;
    }
    return found;
  }

  // The Card Tracker of the "Birthday" list, sorted by its 1999 Sent marks;
  // a 1999 birthday card event for the address of its first row (id_),
  // which has no mark yet; the Event Reminder open with that event (key_)
  // selected.
  void OpenTrackedEventOfFirstRow() {
    ASSERT_TRUE(book_.EnsureCardList("Birthday"));
    list_ = book_.findCardList("Birthday", false);
    wxTEST_DIALOG(Command(kCmdCardTracker), ChooseList<CDlgShowCardList>(list_));
    ASSERT_TRUE(view_->IsCardTrackerMode());
    view_->Resort(kFieldSent1999, kFieldColumn1, -1, true);
    id_ = List()->GetItemData(0);
    key_ = StoreOnePersonBirthday(driver_, "First\r" + std::to_string(id_) + "\r", book_.path, {1999, 3, 5}, false);
    ASSERT_GT(key_, 0);
    reminder_ = std::make_unique<CDlgEventReminder>(nullptr, book_, true);
    ASSERT_TRUE(reminder_->Open());
    reminder_->SelectEventRow(key_);
  }
  char MarkOfFirstRow() {
    CardMarksRec marks{};
    return Db()->LoadCardMarksInto(id_, &marks) ? Db()->GetCardMark(list_, 1999, &marks) : '0';
  }

  Clock::Fixed now_{LocalMoment(2026, 6, 10, 10)};
  PrivateBus bus_;
  int list_ = -1;
  std::int32_t id_ = 0;
  std::int32_t key_ = 0;
  std::unique_ptr<CDlgEventReminder> reminder_;
  CReminderPushService push_{options_};
  ReminderBook book_;
  CReminderDriver driver_;
};

TEST_F(CardEventsOfAnOpenBookTest, TheUsersEventsOfOnePersonSurviveAnEditAndAnAdd) {
  AddrRecBuffer ann;
  const std::int32_t id = List()->GetItemData(0);
  ASSERT_TRUE(Db()->LoadRecordInto(id, &ann.rec));
  std::snprintf(ann.rec.firstName, sizeof ann.rec.firstName, "Ann");
  std::snprintf(ann.rec.lastName, sizeof ann.rec.lastName, "Lee");
  std::snprintf(ann.ext.birthday, sizeof ann.ext.birthday, "3/5/1970");
  ASSERT_TRUE(view_->SaveEditedRecord(ann.rec, nullptr));
  const std::string annText = "Ann Lee\r" + std::to_string(id) + "\r";
  ASSERT_EQ(EventsOf(annText, "Birthday"), 1);

  const std::int32_t christmas = AddCardEvent("Ann Lee", "Christmas", "12/24/2026", "");
  const std::int32_t party = AddCardEvent("Ann Lee", "Birthday", "3/6/2027", "Bring cake");
  ASSERT_GT(christmas, 0);
  ASSERT_GT(party, 0);

  std::snprintf(ann.ext.birthday, sizeof ann.ext.birthday, "3/7/1970");
  ASSERT_TRUE(view_->SaveEditedRecord(ann.rec, nullptr));
  // The full book has room for Cy once another address is gone.
  List()->SetSel(-1, false);
  List()->SetSel(List()->FindRowOfId(id) == 0 ? 1 : 0, true);
  ASSERT_TRUE(view_->DeleteSelected(false));
  AddrRecBuffer cy;
  std::snprintf(cy.rec.firstName, sizeof cy.rec.firstName, "Cy");
  std::snprintf(cy.rec.lastName, sizeof cy.rec.lastName, "Fox");
  std::snprintf(cy.ext.birthday, sizeof cy.ext.birthday, "4/1/1980");
  ASSERT_TRUE(view_->SaveNewRecord(cy.rec, nullptr));

  EXPECT_EQ(driver_.LoadOccasion(christmas), "Christmas");
  EXPECT_EQ(driver_.LoadReminder(christmas), annText);
  EXPECT_EQ(driver_.LoadOccasion(party), "Birthday");
  EXPECT_EQ(driver_.LoadNote(party), "Bring cake");
  ReminderDate::LocalTime date;
  ASSERT_TRUE(driver_.LoadDate(party, date));
  EXPECT_EQ(CDlgEventReminder::DateText(date), "3/6/2027");
  // The pushed birthday and the user's own.
  EXPECT_EQ(EventsOf(annText, "Birthday"), 2);
  EXPECT_EQ(EventsOf(annText, "Christmas"), 1);
  EXPECT_EQ(EventsOf("Cy Fox\r" + std::to_string(cy.rec.id) + "\r", "Birthday"), 1);
}

// Mark Sent through the Event Reminder: the address's card mark is written,
// then the event; the tracker sorted by that mark sorts the address to its
// new place.
TEST_F(CardEventsOfAnOpenBookTest, MarkSentResortsATrackerSortedByTheMark) {
  ASSERT_NO_FATAL_FAILURE(OpenTrackedEventOfFirstRow());
  ShownMessage asked;
  wxTEST_DIALOG(Click(*reminder_, CDlgEventReminder::kMarkSent), ExpectMessageBox(asked, wxID_YES));
  EXPECT_EQ(asked.message.utf8_string(), TableText(kMsgAskMarkSent));
  EXPECT_EQ(driver_.LoadSent(key_), 1);
  EXPECT_EQ(MarkOfFirstRow(), '1');
  EXPECT_EQ(List()->FindRowOfId(id_), List()->GetCount() - 1);
}

// A book that cannot be written: the user is told, and the event stays not
// sent, as the marks stay unset.
TEST_F(CardEventsOfAnOpenBookTest, AFailedBookWriteLeavesTheEventUnsentAndSaysSo) {
  ASSERT_NO_FATAL_FAILURE(OpenTrackedEventOfFirstRow());
  ShownMessage asked, failed;
  {
    const WritesRefused refused;
    wxTEST_DIALOG(Click(*reminder_, CDlgEventReminder::kMarkSent), ExpectMessageBox(asked, wxID_YES),
                  ExpectMessageBox(failed));
  }
  EXPECT_EQ(failed.message.utf8_string(), "Unable to complete operation.");
  EXPECT_EQ(driver_.LoadSent(key_), 0);
  EXPECT_EQ(MarkOfFirstRow(), '0');
  EXPECT_EQ(List()->FindRowOfId(id_), 0);
}

}  // namespace
