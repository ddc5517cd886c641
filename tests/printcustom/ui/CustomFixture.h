#pragma once

#include <filesystem>
#include <string>

#include "tests/printcustom/StoreFixture.h"

// A fresh print store in a temporary folder beside the program's own
// pictures.
class CustomFixture : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    std::filesystem::create_directory_symlink(std::string(KV_SOURCE_RESOURCES) + "/pictures",
                                              Home().Path("pictures"));
  }
};
