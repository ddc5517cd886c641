#include <gtest/gtest.h>

#include "reminder/ReminderAutomation.h"
#include "tests/reminder/StoreFixture.h"
#include "tests/support/WritesRefused.h"

namespace {

class ReminderAutomationTest : public StoreFixture {};

// DeleteEvent answers whether the file took the removal: a write that fails
// (a full disk) is no deletion, the event stays in the file, and the calls
// after it are refused too, the file no longer being held.
TEST_F(ReminderAutomationTest, DeleteEventIsFalseWhenTheFileCannotBeWritten) {
  std::int32_t key = 0;
  {
    auto store = OpenStore();
    CReminderAutomation automation(store.get(), nullptr);
    CKelvorEventReminder event = Event(2025, 8, 9, "Birthday");
    key = store->StoreEvent(&event, false);
    ASSERT_GT(key, 0);
    {
      const WritesRefused refused;
      EXPECT_FALSE(automation.DeleteEvent(key));
    }
    EXPECT_FALSE(automation.DeleteEvent(key));
  }
  auto reopened = OpenStore();
  CKelvorEventReminder kept;
  EXPECT_EQ(reopened->FindEventByKey(kept, key), 1);
  CReminderAutomation automation(reopened.get(), nullptr);
  EXPECT_TRUE(automation.DeleteEvent(key));
  EXPECT_EQ(reopened->FindEventByKey(kept, key), 0);
}

}  // namespace
