#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// The reminder file's settings, kept in its stream "REMINDCONFIG".
class CReminderSettings {
 public:
  static constexpr const char* kStreamName = "REMINDCONFIG";
  static constexpr std::uint16_t kDefaultKeepMonths = 6;
  static constexpr std::uint16_t kDefaultDisplayMonths = 12;
  // The month counts a client may set: a window of at most ten years.
  static constexpr int kMaxKeepMonths = 60;
  static constexpr int kMinDisplayMonths = 1;
  static constexpr int kMaxDisplayMonths = 60;
  // Keys run from 1; the largest int is never one, so that the next key
  // after any key still fits.
  static constexpr std::int32_t kFirstKey = 1;
  static constexpr std::int32_t kLastKey = std::numeric_limits<std::int32_t>::max() - 1;

  static bool IsKey(std::int64_t value) { return value >= kFirstKey && value <= kLastKey; }

  std::vector<std::uint8_t> Encode() const;
  // Reads the stream; false (settings unchanged) on any damage.
  bool Decode(const std::vector<std::uint8_t>& bytes);

  std::uint16_t keepMonths = kDefaultKeepMonths;        // months before the current one loaded
  std::uint16_t displayMonths = kDefaultDisplayMonths;  // months from the current one on loaded
  std::int32_t nextKey = 1;
  std::uint16_t lastRunMonth = 0;  // 0 until the first run
  std::uint16_t lastRunYear = 0;
  // Kept as read and written back; nothing fills it.
  std::vector<std::string> strings;
};
