#pragma once

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/window.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "comms/reminderui/DlgEventReminder.h"
#include "core/record/AddrRec.h"
#include "core/services/ABUtility.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "tests/reminder/PrivateBus.h"

// The group the card tests gather their golfers in.
inline constexpr char kGolf[] = "Golf";

// Clicks the button of a dialog as a user would.
inline void Click(wxWindow& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  ASSERT_NE(button, nullptr) << id;
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

// A control of a dialog by its id.
template <class Control>
Control* Find(wxWindow& dialog, int id) {
  return dynamic_cast<Control*>(dialog.FindWindow(id));
}

// Stores a tracked "Birthday" event for one person (a name line and a record
// id line) as the event dialogs and the record sync store them; its key.
inline std::int32_t StoreOnePersonBirthday(CReminderDriver& driver, const std::string& reminder,
                                           const std::string& database, const ReminderDate::LocalTime& date,
                                           bool yearly) {
  driver.ClearEvent();
  driver.SetReoccurs(yearly ? 1 : 0);
  driver.SetReminder(reminder);
  driver.SetChoice(1);
  driver.StoreNumberofPeople(1);
  driver.SetCardTracker(1);
  driver.SetOccasion("Birthday");
  driver.SetDatabaseName(database);
  return driver.SetDate(date) ? driver.StoreEvent() : -1;
}

// A book with Ann Lee and Bo Ray and a "Birthday" card list, a private bus
// with the reminder program, and a driver to put events there and read them
// back as other clients do.
class ReminderBookFixture : public testing::Test {
 protected:
  static constexpr int kBirthdayList = 1;

  void SetUp() override {
    ASSERT_TRUE(bus_.Started());
    path_ = bus_.Home().Path("Addresses.AB2");
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.CreateFile(path_));
    theUtility.DefaultCardListNames(db_.GetCardListTable());
    std::snprintf(db_.GetCardListTable()->lists[kBirthdayList].name, sizeof(CardListEntry::name), "Birthday");
    ASSERT_TRUE(db_.WriteCardLists());
    data_.SetDatabase(&db_);
    annId_ = AddPerson("Ann", "Lee");
    boId_ = AddPerson("Bo", "Ray");
    ASSERT_TRUE(bus_.StartReminder());
    ASSERT_EQ(driver_.Connect(), CReminderDriver::ConnectResult::kConnected);
  }
  void TearDown() override {
    driver_.Disconnect();
    db_.CloseFile();
  }

  std::int32_t AddPerson(const char* first, const char* last, const char* spouse = "") {
    db_.BlankRecord();
    std::snprintf(db_.GetCurrent()->firstName, 40, "%s", first);
    std::snprintf(db_.GetCurrent()->lastName, 40, "%s", last);
    std::snprintf(db_.GetCurrent()->ext->spouseFirstName, 40, "%s", spouse);
    EXPECT_TRUE(db_.AddRecord());
    return db_.GetCurrent()->id;
  }

  std::int32_t AddEvent(const std::string& reminder, int choice, const ReminderDate::LocalTime& date,
                        const std::string& database, const std::string& occasion = "Birthday") {
    driver_.ClearEvent();
    driver_.SetReminder(reminder);
    driver_.SetChoice(static_cast<std::int16_t>(choice));
    driver_.SetCardTracker(1);
    driver_.SetOccasion(occasion);
    driver_.SetDatabaseName(database);
    EXPECT_TRUE(driver_.SetDate(date));
    return driver_.StoreEvent();
  }

  // The card lists as the document gives them: found by name (letter case
  // ignored) and, with claim, taken when empty or named by their default.
  ReminderBook Book() {
    return {&db_, &data_, path_, [this](const std::string& name, bool claim) {
              CardListTable defaults{};
              theUtility.DefaultCardListNames(&defaults);
              CardListTable& lists = *db_.GetCardListTable();
              for (int n = 0; n < kCardListCount; ++n) {
                if (!claim && strcasecmp(name.c_str(), lists.lists[n].name) == 0) return n;
                if (claim && (!lists.lists[n].name[0] || !strcmp(lists.lists[n].name, defaults.lists[n].name))) {
                  std::snprintf(lists.lists[n].name, sizeof(CardListEntry::name), "%s", name.c_str());
                  db_.WriteCardLists();
                  return n + 1;
                }
              }
              return -1;
            }};
  }

  char Mark(std::int32_t id, int year) {
    CardMarksRec marks{};
    if (!db_.LoadCardMarksInto(id, &marks)) return '0';
    return db_.GetCardMark(kBirthdayList, year, &marks);
  }

  static std::size_t RowOf(const CDlgEventReminder& dialog, std::int32_t key) {
    for (std::size_t row = 0; row < dialog.RowCount(); ++row)
      if (dialog.RowAt(row).key == key) return row;
    return dialog.RowCount();
  }

  PrivateBus bus_;
  std::string path_;
  CABAddressDatabase db_;
  ProgramOptions options_;
  CKelvorDocData data_{options_};
  CReminderDriver driver_;
  std::int32_t annId_ = 0, boId_ = 0;
};
