// The reminder program's own texts speak of this system's programs and
// tools, never of another system's.

#include "reminder/ReminderStrings.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/PlatformWords.h"

namespace {

TEST(ReminderStringsTest, NoTextSendsTheUserToAnotherSystem) {
  // The ids lie below twice the first id without one in the original table.
  const std::string unknown = ReminderStrings::Text(static_cast<ReminderStrings::Id>(-1));
  for (int id = 0; id < 2 * ReminderStrings::kProgramName; ++id) {
    const std::string text = ReminderStrings::Text(static_cast<ReminderStrings::Id>(id));
    if (text != unknown) {
      EXPECT_EQ(ForeignPlatformWord(text), "") << id << ": " << text;
    }
  }
}

}  // namespace
