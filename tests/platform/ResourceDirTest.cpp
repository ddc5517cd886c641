#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ProgramFolders.h"

TEST(ProgramFolders, ResourceDirFollowsTheEnvironmentElseFindsThePictures) {
  setenv("KELVOR_RESOURCE_DIR", "/opt/elsewhere", 1);
  EXPECT_EQ(ProgramFolders::ResourceDir(), "/opt/elsewhere/");
  unsetenv("KELVOR_RESOURCE_DIR");
  const std::string dir = ProgramFolders::ResourceDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(dir + "pictures"));
}
