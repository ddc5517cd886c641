#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <initializer_list>
#include <utility>

#include "core/services/IntlTimeFormat.h"
#include "platform/Profile.h"
#include "tests/support/TempHome.h"

// A temporary home whose "intl" profile values a test sets; the regional
// settings are read again after every change.
class IntlFixture : public testing::Test {
 protected:
  void SetIntl(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [key, value] : values) Profile::Get().WriteString("intl", key, value);
    theIntlTimeFormat.Reload();
  }

  void SetDatePicture(const char* picture, const char* separator = "/") {
    SetIntl({{"sShortDate", picture}, {"sDate", separator}});
  }

  static int ThisYear() {
    const time_t now = std::time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
  }

  // The year a two-digit year typed now stands for.
  static int InThisCentury(int twoDigits) { return (ThisYear() >= 2000 ? 2000 : 1900) + twoDigits; }

  TempHome home_;
};
