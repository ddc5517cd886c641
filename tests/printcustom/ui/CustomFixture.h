/*
 * Points the resource directory at a temporary folder for the length of a test and links the
 * source tree's pictures into it, so stored definitions stay apart while pictures still load.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "printdefs/ABPrintStore.h"
#include "tests/support/TempHome.h"

// A fresh print store in a temporary folder beside the program's own
// pictures.
class CustomFixture : public testing::Test {
 protected:
  void SetUp() override {
    setenv("KELVOR_RESOURCE_DIR", home_.Root().c_str(), 1);
    std::filesystem::create_directory_symlink(std::string(KV_SOURCE_RESOURCES) + "/pictures",
                                              home_.Path("pictures"));
  }
  void TearDown() override {
    unsetenv("KELVOR_RESOURCE_DIR");
    // Catches a test that leaves the print store open.
    EXPECT_FALSE(thePrintStore.IsOpen());
  }

  const TempHome& Home() const { return home_; }

 private:
  TempHome home_;
};
