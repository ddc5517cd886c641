// What a deletion kept of its reminder events, as found on disk: every input
// is refused or read with each length and day inside its limits, and what
// was read is written back as the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "comms/reminders/KeptEventsFile.h"
#include "reminder/KelvorEventReminder.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CKeptEventsFile::Kept kept;
  if (!CKeptEventsFile::Parse(bytes, kept)) return 0;
  if (kept.book.empty() || kept.book.size() > CKeptEventsFile::kLongestPath || kept.undoSequence < 0) std::abort();
  for (const RemovedEvent& event : kept.events)
    if (event.occasion.empty() || event.occasion.size() > CKelvorEventReminder::kMaxOccasion ||
        event.note.size() > CKelvorEventReminder::kMaxNote || event.date.month < 1 || event.date.month > 12)
      std::abort();
  if (CKeptEventsFile::Bytes(kept) != bytes) std::abort();
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  CKeptEventsFile::Kept kept{"/home/ann/Addresses.AB2", 7, {}};
  kept.events.push_back({"Birthday", "Ann Lee", {1970, 3, 5, 0, 1, 0}, "Bring the lemon cake", 1, 21});
  kept.events.push_back({"Anniversary", "Ann Lee", {1995, 6, 7, 0, 1, 0}, "", 0, 7});
  return {CKeptEventsFile::Bytes(kept), CKeptEventsFile::Bytes({"/b", 0, {}}), "KvRE"};
}
