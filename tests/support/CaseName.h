#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Names each case of a parameterised test after its `name` member, every
// character a test's name cannot hold (anything but letters and digits)
// made '_': INSTANTIATE_TEST_SUITE_P(..., ByCaseName()).
struct ByCaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    std::string name(info.param.name);
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
  }
};
