/*
 * Checks the program's folders, its profile file and the regional settings read from that file.
 * Tests that touch the disk create a TempHome first, so their paths lie under a temporary home.
 * Profile::Get() hands out one shared object, and Reset() makes the next Get() start from the
 * file, which is how the tests tell saved values from values held only in memory. Inode numbers
 * show whether a write replaced the file.
 */
#include "platform/Profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/IntlSettings.h"
#include "platform/ProgramFolders.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileModes.h"
#include "tests/support/TempHome.h"

// Both paths end in a slash, so a file name can be appended directly.
TEST(ProgramFolders, FollowKelvorHome) {
  TempHome home;
  EXPECT_EQ(ProgramFolders::ConfigDir(), home.Path("config/"));
  EXPECT_EQ(ProgramFolders::DataDir(), home.Path("data/"));
}

// The folders the program makes hold the user's files: they are the
// owner's alone under any umask. A folder that was there keeps its mode.
TEST(ProgramFolders, FoldersMadeAreTheOwnersAloneWhateverTheUmask) {
  TempHome home;
  // A folder requested with mode 0777 would end up 0777 under the first mask and 0755 under the
  // second, so 0700 in both rounds shows that the mode does not come from the umask.
  for (const mode_t mask : {mode_t{0}, mode_t{022}}) {
    SCOPED_TRACE(mask);
    const ScopedUmask umask(mask);
    // Each round needs a new top folder, since one left by the first round would keep its mode.
    const std::string top = home.Path(mask == 0 ? "open" : "usual");
    ASSERT_TRUE(ProgramFolders::EnsureDir(top + "/data/sub/"));
    for (const std::string& folder : {top, top + "/data", top + "/data/sub"}) EXPECT_EQ(ModeOf(folder), 0700) << folder;
  }
  const std::string shared = home.Path("shared");
  ASSERT_TRUE(std::filesystem::create_directory(shared));
  // Set explicitly, because the mode create_directory gives depends on the umask of the test run.
  ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);
  ASSERT_TRUE(ProgramFolders::EnsureDir(shared + "/inner"));
  EXPECT_EQ(ModeOf(shared), 0755);
  EXPECT_EQ(ModeOf(shared + "/inner"), 0700);
  EXPECT_TRUE(ProgramFolders::EnsureDir(shared));
  WriteFileBytes(shared + "/file", "not a folder", 0600);
  EXPECT_FALSE(ProgramFolders::EnsureDir(shared + "/file/below"));
}

TEST(Profile, ValuesRoundTripThroughTheFile) {
  TempHome home;
  Profile& p = Profile::Get();
  EXPECT_EQ(p.GetString("Program", "Last,First", "Yes"), "Yes");
  // Asking for a missing value returns the default without creating its section.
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

namespace {

// Returns 0 when the file cannot be examined. A save that puts a new file in place of the old one
// changes the number even if the content is the same.
ino_t FileNode(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// A batch's writes reach the file together, at the end of the outermost
// batch; before that the file holds none of them.
TEST(Profile, ABatchSavesItsWritesTogetherAtItsEnd) {
  TempHome home;
  Profile& p = Profile::Get();
  {
    Profile::Batch outer(p);
    ASSERT_TRUE(p.WriteString("Program", "Last,First", "No"));
    {
      Profile::Batch inner(p);
      ASSERT_TRUE(p.WriteInt("Recent File List", "Count", 4));
      // The inner commit reports success although nothing is on disk yet; only the outer one
      // saves.
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_EQ(ReadFileBytes(p.Path()), "");
    // Reads inside the batch already see the pending value.
    EXPECT_EQ(p.GetString("Program", "Last,First", ""), "No");
    EXPECT_TRUE(outer.Commit());
    // Read while the outer batch is still alive, so the save is the work of Commit, not of the
    // destructor.
    const std::string saved = ReadFileBytes(p.Path());
    EXPECT_NE(saved.find("First=No"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Count=4"), std::string::npos) << saved;
  }
  Profile::Reset();
  EXPECT_EQ(Profile::Get().GetInt("Recent File List", "Count", 0), 4);
}

TEST(Profile, ABatchLeftWithoutCommitStillSaves) {
  TempHome home;
  {
    // The inner scope matters: the batch's destructor does the saving, and it must run before
    // Reset().
    Profile::Batch batch(Profile::Get());
    ASSERT_TRUE(Profile::Get().WriteString("Program", "Wizard", "Yes"));
  }
  Profile::Reset();
  EXPECT_EQ(Profile::Get().GetString("Program", "Wizard", ""), "Yes");
}

// Writing the value already stored leaves the file as it is.
TEST(Profile, AnUnchangedValueIsNotSavedAgain) {
  TempHome home;
  Profile& p = Profile::Get();
  ASSERT_TRUE(p.WriteString("Program", "Last,First", "No"));
  ASSERT_TRUE(p.WriteInt("Recent File List", "Count", 4));
  const ino_t before = FileNode(p.Path());
  // Without this check, a missing file would give 0 both times and the comparison below would pass
  // for nothing.
  ASSERT_NE(before, 0u);
  EXPECT_TRUE(p.WriteString("Program", "Last,First", "No"));
  EXPECT_TRUE(p.WriteInt("Recent File List", "Count", 4));
  EXPECT_EQ(FileNode(p.Path()), before);
  EXPECT_TRUE(p.WriteString("Program", "Last,First", "Yes"));
  // A changed value does replace the file, which shows that the inode comparison can detect a
  // save.
  EXPECT_NE(FileNode(p.Path()), before);
}

// A profile file that cannot be replaced fails the batch's commit.
TEST(Profile, ACommitThatCannotSaveSaysSo) {
  TempHome home;
  Profile& p = Profile::Get();
  // A folder with something in it stands at the profile's own path, so no file can be renamed over
  // it.
  std::filesystem::create_directories(p.Path() + "/in-the-way");
  Profile::Batch batch(p);
  // Inside a batch the write only changes memory, so it succeeds; the failure appears at the
  // commit.
  ASSERT_TRUE(p.WriteString("Program", "Last,First", "No"));
  EXPECT_FALSE(batch.Commit());
}

TEST(IntlSettings, TheCLocaleGivesTheClassicDefaults) {
  // The "C" locale exists on every system, so the expected values do not depend on installed
  // locales.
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
  // An entry that is present but empty still counts as a value, so am must come back empty and not
  // as the locale's text.
  p.WriteString("intl", "s1159", "");
  IntlSettings s = IntlSettings::Read();
  EXPECT_EQ(s.shortDate, "dd.MM.yyyy");
  EXPECT_EQ(s.dateSep, ".");
  EXPECT_TRUE(s.time24);
  EXPECT_EQ(s.am, "");
}
