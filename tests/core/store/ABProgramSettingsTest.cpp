/*
 * Checks how the program options travel between a ProgramOptions object and the "Program" section
 * of the profile. Several tests store raw text, load it and compare single fields, which pins down
 * how flags and labels are read. The round trip resets the profile between saving and loading, so
 * that the values come from the file. Loading also hands the name order to the shared utility, so
 * the fixture sets that back to true after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/store/ABProgramSettings.h"
#include "core/services/ABUtility.h"
#include "platform/Profile.h"
#include "platform/ProgramFolders.h"
#include "tests/support/PermissionsBind.h"
#include "tests/support/TempHome.h"

namespace {

// Every option set away from its default.
ProgramOptions Changed() {
  // An option that Save or Load left out would come back with its default, so changing them all
  // lets the round trip catch it.
  ProgramOptions o;
  o.lastFirst = false;
  o.splash = false;
  o.saveDesktop = false;
  o.customField1 = "Shoe size";
  o.customField2 = "Caf\xe9";  // Windows-1252
  o.customField3 = "Third";
  o.smartDataEntry = false;
  o.customPhone1 = "Boat";
  o.customPhone2 = "Cabin";
  o.metricDisplay = true;
  o.enterAsTab = false;
  o.reminderAtStartup = false;
  o.registerEffect = false;
  o.remindBirthdays = false;
  o.remindAnniversaries = false;
  o.reminderAtLogin = true;
  return o;
}

class ProgramSettingsTest : public testing::Test {
 protected:
  ~ProgramSettingsTest() override { theUtility.SetLastFirst(true); }

  static void Store(const char* key, const char* value) { Profile::Get().WriteString("Program", key, value); }
  // The fallback text keeps a missing key apart from one stored with an empty value.
  static std::string Stored(const char* key) { return Profile::Get().GetString("Program", key, "<none>"); }

  TempHome home_;
  CABProgramSettings settings_;
};

TEST_F(ProgramSettingsTest, AFreshProfileGivesTheDefaults) {
  ProgramOptions o;
  settings_.Load(o);
  EXPECT_TRUE(o.lastFirst);
  EXPECT_TRUE(o.splash);
  EXPECT_TRUE(o.saveDesktop);
  EXPECT_EQ(o.customField1, "Custom #1");
  EXPECT_EQ(o.customField2, "Custom #2");
  EXPECT_EQ(o.customField3, "Custom #3");
  EXPECT_TRUE(o.smartDataEntry);
  EXPECT_EQ(o.customPhone1, "Custom Phone #1");
  EXPECT_EQ(o.customPhone2, "Custom Phone #2");
  EXPECT_FALSE(o.metricDisplay);
  EXPECT_TRUE(o.enterAsTab);
  EXPECT_TRUE(o.reminderAtStartup);
  EXPECT_TRUE(o.registerEffect);
  EXPECT_TRUE(o.remindBirthdays);
  EXPECT_TRUE(o.remindAnniversaries);
  EXPECT_FALSE(o.reminderAtLogin);
  EXPECT_FALSE(Profile::Get().HasSection("Program"));  // loading writes nothing
}

TEST_F(ProgramSettingsTest, OptionsRoundTripThroughTheProfile) {
  const ProgramOptions saved = Changed();
  ASSERT_TRUE(settings_.Save(saved));
  Profile::Reset();  // read back from the file
  ProgramOptions loaded;
  settings_.Load(loaded);
  EXPECT_EQ(loaded, saved);

  EXPECT_EQ(Stored("Last,First"), "No");
  EXPECT_EQ(Stored("Metric Display"), "Yes");
  // Only metricDisplay and reminderAtLogin are true in the changed options, so this key belongs to
  // reminderAtLogin and not to reminderAtStartup.
  EXPECT_EQ(Stored("WinVeskal Startup"), "Yes");
  // The accented letter is the single byte E9 in the options and the bytes C3 A9 in the profile.
  // Saving converts it, and the comparison above shows that loading converts it back.
  EXPECT_EQ(Stored("Custom Field 2"), "Caf\xc3\xa9");  // the profile holds UTF-8
  EXPECT_EQ(Stored("Custom Phone 2"), "Cabin");
}

TEST_F(ProgramSettingsTest, FlagsAreYesInAnyCaseAndEmptyLeavesTheDefault) {
  // Only the whole word counts as yes, so "y", "true" and "Yes " with its blank turn a flag off.
  // Those cases start from the opposite value, so that a field left alone would show; the empty
  // value is tried from both sides because it must change neither.
  struct Case {
    const char* value;
    bool startsAs;
    bool endsAs;
  } const cases[] = {
      {"Yes", false, true}, {"yes", false, true}, {"YES", false, true}, {"yEs", false, true},
      {"No", true, false},  {"y", true, false},   {"true", true, false}, {"Yes ", true, false},
      {"", true, true},     {"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.value + "\"");
    Store("Metric Display", c.value);
    ProgramOptions o;
    o.metricDisplay = c.startsAs;
    settings_.Load(o);
    EXPECT_EQ(o.metricDisplay, c.endsAs);
  }
}

TEST_F(ProgramSettingsTest, LabelsAreCutAndEmptyOnesGetTheirDefault) {
  Store("Custom Field 1", "A label far longer than nineteen");
  Store("Custom Phone 1", "");
  ProgramOptions o;
  // Starts with another text to show that an empty label does not act like an empty flag: the flag
  // keeps what it held, the label gets its default.
  o.customPhone1 = "before";
  settings_.Load(o);
  // The first 19 characters are kept, the last of them being the blank after "longer".
  EXPECT_EQ(o.customField1, "A label far longer ");
  EXPECT_EQ(o.customPhone1, "Custom Phone #1");
}

// Values are read as at most 39 characters: a flag of "Yes" followed by more
// is no "Yes", and an outsized label is cut like any other.
TEST_F(ProgramSettingsTest, OutsizedValuesAreReadCut) {
  Store("Custom Field 2", std::string(100000, 'L').c_str());
  // Cut to 39 characters this is still "Yes" and 36 blanks, so the flag ends false although its
  // default is true.
  Store("Enter As Tab", ("Yes" + std::string(60, ' ')).c_str());
  ProgramOptions o;
  settings_.Load(o);
  EXPECT_EQ(o.customField2, std::string(ProgramOptions::kLabelWidth, 'L'));
  EXPECT_FALSE(o.enterAsTab);
}

TEST_F(ProgramSettingsTest, NameOrderGoesToTheUtility) {
  Store("Last,First", "No");
  ProgramOptions o;
  settings_.Load(o);
  EXPECT_FALSE(theUtility.GetLastFirst());
  Store("Last,First", "Yes");
  settings_.Load(o);
  EXPECT_TRUE(theUtility.GetLastFirst());
}

TEST_F(ProgramSettingsTest, AFailedWriteIsReported) {
  // A profile that cannot be written: no write can be saved.
  ASSERT_TRUE(Profile::Get().WriteInt("Settings", "Runs", 1));
  const std::string path = Profile::Get().Path();
  ASSERT_EQ(::chmod(path.c_str(), 0400), 0);
  PermissionsBind bound;
  // Reset after the permissions change, so that Save works on a profile taken up anew from the
  // read-only file.
  Profile::Reset();
  EXPECT_FALSE(settings_.Save(Changed()));
}

}  // namespace
