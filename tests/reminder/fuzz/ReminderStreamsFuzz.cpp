// libFuzzer entry point over the readers of the reminder file's streams:
// every input must be refused or read without reading past its end.
// Build with clang: -fsanitize=fuzzer,address (see tests/reminder/CMakeLists.txt).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "reminder/MonthStream.h"
#include "reminder/ReminderSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::vector<CKelvorEventReminder> events;
  if (MonthStream::Decode(bytes, events)) MonthStream::Encode(events);
  CReminderSettings settings;
  if (settings.Decode(bytes)) settings.Encode();
  return 0;
}
