/*
 * Stores one address with a birthday in a new book, pushes it twice with CReminderPushService and
 * reads the events back through the same driver. The reminder program has to be running before the
 * driver connects, and both the push and the count rest on that connection.
 */
#include <gtest/gtest.h>

#include <string>

#include "comms/reminderui/ReminderBook.h"
#include "comms/reminderui/ReminderPushService.h"
#include "comms/reminders/ReminderDriver.h"
#include "core/record/AddrRec.h"
#include "core/services/ABUtility.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "tests/reminder/PrivateBus.h"

namespace {

// The push of a book's listed addresses through one connection: each
// address's birthday reaches the reminder program once, under the book's
// full path, and the book gets a "Birthday" card list for it.
TEST(ReminderPushServiceTest, PushesTheListedAddressesOnce) {
  PrivateBus bus;
  ASSERT_TRUE(bus.Started());
  CABAddressDatabase db;
  const std::string path = bus.Home().Path("Family.AB2");
  ASSERT_TRUE(db.StartSession(true));
  ASSERT_TRUE(db.CreateFile(path));
  theUtility.DefaultCardListNames(db.GetCardListTable());
  ASSERT_TRUE(db.WriteCardLists());
  db.BlankRecord();
  std::snprintf(db.GetCurrent()->firstName, 40, "Ann");
  std::snprintf(db.GetCurrent()->lastName, 40, "Lee");
  std::snprintf(db.GetCurrent()->ext->birthday, 40, "3/5/1970");
  ASSERT_TRUE(db.AddRecord());
  const std::int32_t id = db.GetCurrent()->id;

  std::string claimed;
  // Stands in for the document's card lists: a name is answered with -1 until it has been claimed,
  // and with list 0 from then on.
  ReminderBook book{&db, nullptr, path, [&claimed](const std::string& name, bool claim) {
                      if (claim) claimed = name;
                      return claimed == name ? 0 : -1;
                    }};
  ProgramOptions options;
  options.remindBirthdays = true;
  options.remindAnniversaries = false;
  CReminderPushService service(options);
  CReminderDriver driver;
  ASSERT_TRUE(bus.StartReminder());
  ASSERT_EQ(driver.Connect(), CReminderDriver::ConnectResult::kConnected);
  // The second run must find the first run's event and add none. No record has id + 1000, so the
  // push also has to get past an id it cannot load.
  for (int run = 0; run < 2; ++run) service.PushRecords(book, driver, {id, id + 1000}, [] { return false; });
  EXPECT_EQ(claimed, "Birthday");

  int found = 0;
  const std::int32_t count = driver.GetNumberofEvents();
  for (std::int32_t position = 0; position < count; ++position) {
    const std::int32_t key = driver.GetKeyFromPosition(position);
    if (driver.LoadDataBaseName(key) != path) continue;
    ++found;
    // A name line and an id line, each ended by \r: id 7 would give "Ann Lee\r7\r".
    EXPECT_EQ(driver.LoadReminder(key), "Ann Lee\r" + std::to_string(id) + "\r");
  }
  // 2 would mean the repeated push stored a duplicate, 0 that nothing arrived under this path.
  EXPECT_EQ(found, 1);
  db.CloseFile();
}

}  // namespace
