/*
 * Checks where the reminder program looks for the main program and that only something runnable is
 * started. The search test adds one program at a time, so each result differs from the last by a
 * single cause.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "reminder/MainProgramLauncher.h"
#include "tests/support/TempHome.h"

namespace {

void MakeProgram(const std::string& path) {
  std::ofstream(path) << "#!/bin/sh\nexit 0\n";
  // A stream creates the file without execute permission, so it is added afterwards.
  chmod(path.c_str(), 0755);
}

TEST(MainProgramLauncherTest, FindsTheMainProgramBesideItselfThenAlongThePath) {
  TempHome home;
  const std::string beside = home.Path("bin/");
  const std::string onPath = home.Path("path/");
  std::filesystem::create_directories(beside);
  std::filesystem::create_directories(onPath);
  // Kept as a copy, since setenv may invalidate the pointer getenv returned.
  const std::string previousPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", ("relative:" + onPath).c_str(), 1);
  EXPECT_EQ(MainProgramLauncher::FindMainProgram(beside + "tesselt"), "");
  MakeProgram(onPath + "kelvor");
  EXPECT_EQ(MainProgramLauncher::FindMainProgram(beside + "tesselt"), onPath + "kelvor");
  MakeProgram(beside + "kelvor");
  EXPECT_EQ(MainProgramLauncher::FindMainProgram(beside + "tesselt"), beside + "kelvor");
  setenv("PATH", previousPath.c_str(), 1);
}

TEST(MainProgramLauncherTest, StartsOnlyWhatCanBeRun) {
  EXPECT_FALSE(MainProgramLauncher::Start("", 100));
  EXPECT_FALSE(MainProgramLauncher::Start("/nonexistent/kelvor", 100));
  // The whole text must count as one program name; a shell would run the second command.
  EXPECT_FALSE(MainProgramLauncher::Start("kelvor; touch /tmp/x", 100));
  EXPECT_TRUE(MainProgramLauncher::Start("/bin/true", 5000));
}

}  // namespace
