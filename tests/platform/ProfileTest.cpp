#include "platform/Profile.h"

#include <gtest/gtest.h>

#include "platform/IntlSettings.h"
#include "platform/ProgramFolders.h"
#include "tests/support/TempHome.h"

TEST(ProgramFolders, FollowKelvorHome) {
  TempHome home;
  EXPECT_EQ(ProgramFolders::ConfigDir(), home.Path("config/"));
  EXPECT_EQ(ProgramFolders::DataDir(), home.Path("data/"));
}

TEST(Profile, ValuesRoundTripThroughTheFile) {
  TempHome home;
  Profile& p = Profile::Get();
  EXPECT_EQ(p.GetString("Program", "Last,First", "Yes"), "Yes");
  EXPECT_FALSE(p.HasSection("Program"));
  ASSERT_TRUE(p.WriteString("Program", "Last,First", "No"));
  ASSERT_TRUE(p.WriteInt("Recent File List", "Count", 4));
  Profile::Reset();  // read back from disk
  Profile& again = Profile::Get();
  EXPECT_EQ(again.GetString("Program", "Last,First", "Yes"), "No");
  EXPECT_EQ(again.GetInt("Recent File List", "Count", 0), 4);
  EXPECT_TRUE(again.HasEntry("Program", "Last,First"));
  ASSERT_TRUE(again.DeleteEntry("Program", "Last,First"));
  EXPECT_FALSE(again.HasEntry("Program", "Last,First"));
}

TEST(IntlSettings, TheCLocaleGivesTheClassicDefaults) {
  IntlSettings s = IntlSettings::FromLocale("C");
  EXPECT_EQ(s.shortDate, "M/d/yy");
  EXPECT_EQ(s.dateSep, "/");
  EXPECT_FALSE(s.time24);
  EXPECT_EQ(s.am, "AM");
}

TEST(IntlSettings, ProfileValuesWin) {
  TempHome home;
  Profile& p = Profile::Get();
  p.WriteString("intl", "sShortDate", "dd.MM.yyyy");
  p.WriteString("intl", "sDate", ".");
  p.WriteString("intl", "iTime", "1");
  p.WriteString("intl", "s1159", "");
  IntlSettings s = IntlSettings::Read();
  EXPECT_EQ(s.shortDate, "dd.MM.yyyy");
  EXPECT_EQ(s.dateSep, ".");
  EXPECT_TRUE(s.time24);
  EXPECT_EQ(s.am, "");
}
