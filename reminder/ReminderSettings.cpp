#include "reminder/ReminderSettings.h"

#include <bit>
#include <cstddef>

#include "reminder/ArchiveWriter.h"
#include "reminder/BoundedReader.h"

namespace {

static_assert(std::endian::native == std::endian::little, "the stored layout is copied as little-endian bytes");

#pragma pack(push, 1)
// The fixed start of "REMINDCONFIG"; a count and the string list follow.
struct SettingsHead {
  std::uint16_t keepMonths;     // months before the current one
  std::uint16_t displayMonths;  // months from the current one on
  std::int32_t nextKey;         // the key the next new event gets
  std::uint16_t lastRunMonth;   // 0 = never run
  std::uint16_t lastRunYear;    // 0 = never run
};
#pragma pack(pop)

static_assert(sizeof(SettingsHead) == 12);
static_assert(offsetof(SettingsHead, keepMonths) == 0);
static_assert(offsetof(SettingsHead, displayMonths) == 2);
static_assert(offsetof(SettingsHead, nextKey) == 4);
static_assert(offsetof(SettingsHead, lastRunMonth) == 8);
static_assert(offsetof(SettingsHead, lastRunYear) == 10);

// An empty string takes its one length byte.
constexpr std::size_t kMinStringSize = 1;

}  // namespace

std::vector<std::uint8_t> CReminderSettings::Encode() const {
  CArchiveWriter out;
  const SettingsHead head{keepMonths, displayMonths, nextKey, lastRunMonth, lastRunYear};
  out.PutBytes(&head, sizeof head);
  out.PutCount(static_cast<std::uint32_t>(strings.size()));
  for (const std::string& text : strings) out.PutString(text);
  return out.Bytes();
}

bool CReminderSettings::Decode(const std::vector<std::uint8_t>& bytes) {
  CBoundedReader in(bytes.data(), bytes.size());
  SettingsHead head{};
  std::uint32_t count = 0;
  if (!in.GetBytes(&head, sizeof head) || !in.GetCount(count, kMinStringSize)) return false;
  std::vector<std::string> read(count);
  for (std::string& text : read)
    if (!in.GetString(text)) return false;
  keepMonths = head.keepMonths;
  displayMonths = head.displayMonths;
  nextKey = head.nextKey;
  lastRunMonth = head.lastRunMonth;
  lastRunYear = head.lastRunYear;
  strings = std::move(read);
  return true;
}
