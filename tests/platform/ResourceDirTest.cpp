/*
 * Checks where the program looks for its resources and shared files. An environment variable
 * decides first, then a folder beside the executable's own, then the source tree. The variable
 * belongs to the whole process, so a test that sets it unsets it again before it ends; otherwise
 * later tests would be sent to the wrong folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ProgramFolders.h"
#include "tests/support/TempHome.h"

TEST(ProgramFolders, ResourceDirFollowsTheEnvironmentElseFindsThePictures) {
  setenv("KELVOR_RESOURCE_DIR", "/opt/elsewhere", 1);
  EXPECT_EQ(ProgramFolders::ResourceDir(), "/opt/elsewhere/");
  unsetenv("KELVOR_RESOURCE_DIR");
  const std::string dir = ProgramFolders::ResourceDir();
  // Calling back() on an empty string is undefined, so the test stops here if no folder was found.
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(dir + "pictures"));
}

// The expected folder is the executable's path with its last two parts replaced: /usr/bin/kelvor
// loses bin/kelvor and gains share/.
TEST(ProgramFolders, ShareDirLiesBesideTheProgramsFolder) {
  struct Case {
    const char* executable;
    const char* share;
  };
  const Case cases[] = {
      {"/usr/bin/kelvor", "/usr/share/"},
      {"/opt/my kelvor/bin/tesselt", "/opt/my kelvor/share/"},
      {"/home/u/.local/bin/kelvor", "/home/u/.local/share/"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramFolders::ShareDirOf(c.executable), c.share) << c.executable;
}

// An installed program finds the resources installed beside it, wherever the
// installation lies; a program without them (in its build tree) finds the
// source tree's, and the variable, which the tests use, wins over both.
TEST(ProgramFolders, InstalledProgramFindsItsOwnResources) {
  TempHome home;
  const std::string installed = home.Path("prefix/share/kelvor/");
  std::filesystem::create_directories(installed);
  std::filesystem::create_directories(home.Path("build/app"));
  const std::string installedProgram = home.Path("prefix/bin/kelvor");
  const std::string sourceTree = ProgramFolders::ResourceDirOf(home.Path("build/app/kelvor"));

  unsetenv("KELVOR_RESOURCE_DIR");
  EXPECT_EQ(ProgramFolders::ResourceDirOf(installedProgram), installed);
  EXPECT_NE(sourceTree, installed);
  EXPECT_TRUE(std::filesystem::is_directory(sourceTree + "pictures"));
  EXPECT_EQ(ProgramFolders::ResourceDirOf("kelvor"), sourceTree);

  // The installed folder still exists here, so only the variable's precedence can give mine/, with
  // the closing slash added.
  setenv("KELVOR_RESOURCE_DIR", home.Path("mine").c_str(), 1);
  EXPECT_EQ(ProgramFolders::ResourceDirOf(installedProgram), home.Path("mine/"));
  unsetenv("KELVOR_RESOURCE_DIR");
}
