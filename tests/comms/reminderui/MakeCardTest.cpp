// The Make a Card dialog of a card-list event: its list of the group's
// members, Select All and Deselect All, Print List's rows, and the card
// handed to the fake greeting-card program or the online shop.

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/testing.h>

#include <filesystem>
#include <string>
#include <vector>

#include "comms/reminderui/DlgCardProgram.h"
#include "comms/reminderui/DlgMakeCard.h"
#include "comms/reminderui/DlgOnlineCards.h"
#include "comms/reminders/CardExchangeFile.h"
#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "tests/comms/reminderui/CardProgramFixture.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/gui/DriveDialog.h"

namespace {

constexpr char kFamily[] = "Family";
constexpr char kChristmas[] = "Christmas";

std::vector<std::string> Entries(wxWindow& dialog) {
  std::vector<std::string> texts;
  auto* list = Find<wxListBox>(dialog, CDlgMakeCard::kPeople);
  for (unsigned item = 0; item < list->GetCount(); ++item) texts.push_back(list->GetString(item).utf8_string());
  return texts;
}

int SelectedCount(wxWindow& dialog) {
  wxArrayInt selected;
  return Find<wxListBox>(dialog, CDlgMakeCard::kPeople)->GetSelections(selected);
}

// Ann Lee and Bo Ray, with the groups "Golf" (Ann, Fox Ltd, a golf pro
// known by the job title only and a member with no name at all) and
// "Family" (Ann), and a record of another kind in "Golf"; the fake card
// program installed.
class MakeCardTest : public CardProgramFixture {
 protected:
  void SetUp() override {
    CardProgramFixture::SetUp();
    ASSERT_TRUE(db_.AddGroup(kGolf));
    ASSERT_TRUE(db_.AddGroup(kFamily));
    golf_ = db_.FindGroup(kGolf);
    family_ = db_.FindGroup(kFamily);
    ASSERT_TRUE(db_.LoadRecordInto(annId_, db_.GetCurrent()));
    SetGroupBit(db_.GetCurrent(), golf_, true);
    SetGroupBit(db_.GetCurrent(), family_, true);
    ASSERT_TRUE(db_.UpdateRecord());
    members_ = {annId_, AddMember(kFieldOrganization, "Fox Ltd"), AddMember(kFieldJobTitle, "Golf Pro"),
                AddMember(kFieldCity, "Salem")};
    AddMember(kFieldOrganization, "Not An Address", kAddressRecordKind + 1);
  }

  std::int32_t AddMember(int field, const char* text, std::uint16_t kind = kAddressRecordKind) {
    db_.BlankRecord();
    db_.GetCurrent()->kind = kind;
    db_.SetField(field, text);
    SetGroupBit(db_.GetCurrent(), golf_, true);
    EXPECT_TRUE(db_.AddRecord());
    return db_.GetCurrent()->id;
  }

  // A card-list event for the group, with the card-tracker flag given.
  std::int32_t AddGroupEvent(bool tracker) {
    const std::int32_t key = AddEvent(kGolf, CDlgEventReminder::kChoiceCardList, {2030, 12, 25}, path_, kChristmas);
    EXPECT_TRUE(driver_.LoadEvent(key));
    driver_.SetCardTracker(tracker ? 1 : 0);
    driver_.StoreEvent();
    return key;
  }

  int golf_ = -1, family_ = -1;
  std::vector<std::int32_t> members_;
};

TEST_F(MakeCardTest, ListsTheMembersOfTheGroupNamedExactly) {
  struct Case {
    const char* group;
    bool familyFilter;  // the browser shows only the family
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {kGolf, false, {"", "Ann Lee", "Fox Ltd", "Golf Pro"}},
      {kGolf, true, {"Ann Lee"}},
      {"golf", false, {}},
      {"Golf\r", false, {}},
      {"", false, {}},
  };
  CDlgEventReminder reminder(nullptr, Book(), true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    GroupFilter filter;
    if (c.familyFilter) {
      filter.showAll = filter.showUngrouped = 0;
      for (int& shown : filter.groups) shown = 0;
      filter.groups[family_] = 1;
    }
    data_.GetGroupFilter() = filter;
    CDlgMakeCard dialog(reminder, {c.group, kChristmas, CDlgEventReminder::kChoiceCardList}, c.group, true);
    EXPECT_EQ(Entries(dialog), c.entries);
  }
}

TEST_F(MakeCardTest, WithoutAnOpenBookItEndsAsCancelled) {
  CDlgEventReminder reminder(nullptr, ReminderBook{}, true);
  CDlgMakeCard dialog(reminder, {kGolf, kChristmas, CDlgEventReminder::kChoiceCardList}, kGolf, true);
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  EXPECT_TRUE(Entries(dialog).empty());
}

TEST_F(MakeCardTest, SelectAllAndDeselectAll) {
  CDlgEventReminder reminder(nullptr, Book(), true);
  CDlgMakeCard dialog(reminder, {kGolf, kChristmas, CDlgEventReminder::kChoiceCardList}, kGolf, true);
  EXPECT_EQ(SelectedCount(dialog), 0);
  Click(dialog, CDlgMakeCard::kSelectAll);
  EXPECT_EQ(SelectedCount(dialog), 4);
  Click(dialog, CDlgMakeCard::kDeselectAll);
  EXPECT_EQ(SelectedCount(dialog), 0);
}

// Every entry, selected or not, becomes a group-member row with its record
// id; a second Print List prints the same rows, not twice as many.
// Without a view of the book nothing prints and the user is told.
TEST_F(MakeCardTest, PrintListFillsTheGroupMemberRows) {
  CDlgEventReminder reminder(nullptr, Book(), true);
  ASSERT_TRUE(reminder.Open());
  CDlgMakeCard dialog(reminder, {kGolf, kChristmas, CDlgEventReminder::kChoiceCardList}, kGolf, true);
  for (int press = 0; press < 2; ++press) {
    ShownMessage shown;
    ANSWER_PROMPT(Click(dialog, CDlgMakeCard::kPrintList), AnswerPrompt(shown));
    EXPECT_EQ(shown.message, "Unable to complete operation.");
    EXPECT_EQ(CardEventRowSource::Installed(), &reminder);
    EXPECT_EQ(reminder.GetPrintMode(), CardEventRowSource::kGroupMembersMode);
    ASSERT_EQ(reminder.GetPrintRowCount(), 4);
    std::vector<std::string> names;
    std::vector<std::int32_t> ids;
    for (int row = 0; row < reminder.GetPrintRowCount(); ++row) {
      names.push_back(reminder.GetPrintRow(row)->GetText4());
      ids.push_back(reminder.GetPrintRow(row)->number);
      EXPECT_EQ(reminder.GetPrintRow(row)->GetText3(), "");
    }
    EXPECT_EQ(names, Entries(dialog));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, members_);
  }
  // Print Events' rows are the card events again.
  reminder.BuildPrintRows(CDlgEventReminder::kPrintAll, "", "", "");
  EXPECT_EQ(reminder.GetPrintMode(), 0);
}

// Make Card on a card-list event opens Make a Card for the event's group;
// its OK hands the card to the program with the Card Program dialog's check
// box preset by the event's card-tracker flag; the event is marked sent when
// the card was handed over with the box ticked.
TEST_F(MakeCardTest, ACardListEventsCardGoesToTheProgramThroughMakeACard) {
  struct Case {
    bool tracker;
    int cardProgramButton;
    bool ran;
    std::int32_t sent;
  };
  const Case cases[] = {
      {true, wxID_OK, true, 1},
      {false, wxID_OK, true, 0},
      {true, wxID_CANCEL, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tracker);
    SCOPED_TRACE(c.cardProgramButton);
    std::filesystem::remove(folder_ + "args.txt");
    const std::int32_t key = AddGroupEvent(c.tracker);
    CDlgEventReminder reminder(nullptr, Book(), true);
    ASSERT_TRUE(reminder.Open());
    reminder.SelectEventRow(key);
    std::vector<std::string> listed;
    bool preset = !c.tracker;
    wxTEST_DIALOG(Click(reminder, CDlgEventReminder::kMakeCard), DriveDialog<CDlgMakeCard>([&](CDlgMakeCard& dialog) {
                    EXPECT_EQ(CardEventRowSource::Installed(), &reminder);
                    listed = Entries(dialog);
                    Click(dialog, wxID_OK);
                  }),
                  DriveDialog<CDlgCardProgram>([&](CDlgCardProgram& dialog) {
                    preset = Find<wxCheckBox>(dialog, CDlgCardProgram::kMarkSent)->GetValue();
                    Click(dialog, c.cardProgramButton);
                  }));
    EXPECT_EQ(listed, (std::vector<std::string>{"", "Ann Lee", "Fox Ltd", "Golf Pro"}));
    EXPECT_EQ(preset, c.tracker);
    EXPECT_EQ(ProgramRan(), c.ran);
    if (c.ran) {
      // One group, no merge file: the group's name is the recipient.
      EXPECT_EQ(ReadFileBytes(folder_ + "args.txt"), "-b\n");
      EXPECT_EQ(ReadFileBytes(folder_ + "seen-fsvw.dat"),
                CCardExchangeFile::Bytes(CCardExchangeFile::kMakeCard, {kGolf, "", kChristmas}));
    }
    EXPECT_EQ(driver_.LoadSent(key), c.sent);
  }
}

TEST_F(MakeCardTest, CancelledMakeACardMarksNothing) {
  const std::int32_t key = AddGroupEvent(true);
  CDlgEventReminder reminder(nullptr, Book(), true);
  ASSERT_TRUE(reminder.Open());
  reminder.SelectEventRow(key);
  wxTEST_DIALOG(Click(reminder, CDlgEventReminder::kMakeCard),
                DriveDialog<CDlgMakeCard>([](CDlgMakeCard& dialog) { Click(dialog, wxID_CANCEL); }));
  EXPECT_FALSE(std::filesystem::exists(folder_ + CCardExchangeFile::kFileName));
  EXPECT_EQ(driver_.LoadSent(key), 0);
}

// Without the card program, OK offers the online card shop, its check box
// preset by the card-tracker flag.
TEST_F(MakeCardTest, WithoutTheProgramTheShopMakesTheCard) {
  std::filesystem::remove(folder_ + "system/tvfwr32.dll");
  const std::int32_t key = AddGroupEvent(true);
  CDlgEventReminder reminder(nullptr, Book(), true);
  ASSERT_TRUE(reminder.Open());
  reminder.SelectEventRow(key);
  bool preset = false;
  wxTEST_DIALOG(Click(reminder, CDlgEventReminder::kMakeCard),
                DriveDialog<CDlgMakeCard>([](CDlgMakeCard& dialog) { Click(dialog, wxID_OK); }),
                DriveDialog<CDlgOnlineCards>([&](CDlgOnlineCards& dialog) {
                  preset = Find<wxCheckBox>(dialog, CDlgOnlineCards::kMarkSent)->GetValue();
                  Click(dialog, wxID_OK);
                }));
  EXPECT_TRUE(preset);
  EXPECT_EQ(browser_.opened, std::vector<std::string>{CDlgOnlineCards::kShopPage});
  EXPECT_EQ(driver_.LoadSent(key), 1);
}

TEST_F(MakeCardTest, TheClosedDialogIsNoLongerTheRowSource) {
  {
    CDlgEventReminder reminder(nullptr, Book(), true);
    ASSERT_TRUE(reminder.Open());
    reminder.BuildPrintRows(CDlgEventReminder::kPrintAll, "", "", "");
    CardEventRowSource::Install(&reminder);
  }
  EXPECT_EQ(CardEventRowSource::Installed(), nullptr);
}

}  // namespace
