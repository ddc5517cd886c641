#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/record/FieldIds.h"

// What Select asks, kept by its caller from one Select to the next: the
// text (Windows-1252), the field and the scope (0 only the addresses shown,
// 1 all addresses).
struct SelectSettings {
  static constexpr int32_t kOnlyShown = 0;
  static constexpr int32_t kAllAddresses = 1;
  // The longest text the dialog takes.
  static constexpr size_t kLongestText = 79;

  std::string text;
  int32_t fieldId = kFieldTitle;
  int32_t scope = kOnlyShown;
};
