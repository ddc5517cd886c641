// The streams of the reminder file "ABREMIND.FIL" as found on disk: every
// input is refused or read without reading past its end, and what is read
// is written back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "reminder/MonthStream.h"
#include "reminder/ReminderSettings.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

std::string AsString(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::vector<CKelvorEventReminder> events;
  if (MonthStream::Decode(bytes, events)) MonthStream::Encode(events);
  CReminderSettings settings;
  if (settings.Decode(bytes)) settings.Encode();
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  std::vector<CKelvorEventReminder> events(3);
  for (size_t i = 0; i < events.size(); ++i) {
    events[i].Clear();
    events[i].day = static_cast<std::uint8_t>(1 + i);
    events[i].month = 5;
    events[i].year = 2027;
  }
  return {AsString(MonthStream::Encode(events)), AsString(CReminderSettings().Encode())};
}
