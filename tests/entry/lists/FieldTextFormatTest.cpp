/*
 * Runs the field rewriters over a table of typed and expected texts, including texts they must
 * leave as they are. The date rows depend on the profile's short-date settings, so the test writes
 * these and reloads theIntlTimeFormat first, then deletes them and reloads again for the tests
 * that follow.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/services/IntlTimeFormat.h"
#include "entry/lists/FieldTextFormat.h"
#include "platform/Profile.h"
#include "tests/support/TempHome.h"

namespace {

// The rewritings under the day-first short-date order, where a month-first
// text is no date.
TEST(FieldTextFormatTest, RewritesByKind) {
  TempHome home;
  Profile::Get().WriteString("intl", "sShortDate", "d.M.yyyy");
  Profile::Get().WriteString("intl", "sDate", ".");
  theIntlTimeFormat.Reload();
  struct Case {
    std::string (*rewrite)(const std::string&);
    std::string typed;
    std::string result;
  } cases[] = {
      {FieldTextFormat::Phone, "5551234567", "(555) 123-4567"},
      {FieldTextFormat::Phone, "555-1234", "555-1234"},
      {FieldTextFormat::Phone, "", ""},
      {FieldTextFormat::Date, "25.12.2001", "25.12.2001"},
      {FieldTextFormat::Date, "05.03.1999", "5.3.1999"},
      {FieldTextFormat::Date, "12/25/2001", "12/25/2001"},
      {FieldTextFormat::Date, "31.02.2001", "31.02.2001"},
      {FieldTextFormat::Zip, "123456789", "12345-6789"},
      {FieldTextFormat::Code, "ca", "CA"},
      {FieldTextFormat::Code, "cal", "cal"},
  };
  // EXPECT carries on after a failed row, so the settings below are still put back.
  for (const Case& c : cases) EXPECT_EQ(c.rewrite(c.typed), c.result) << c.typed;
  Profile::Get().DeleteEntry("intl", "sShortDate");
  Profile::Get().DeleteEntry("intl", "sDate");
  theIntlTimeFormat.Reload();
}

}  // namespace
