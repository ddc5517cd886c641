// The note of an unfinished Mark Sent as found on disk: every input is
// refused or read as a note whose lines keep their limits, and a note read
// is written back as the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "comms/reminders/PendingMarkSent.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CPendingMarkSent note;
  if (!CPendingMarkSent::Parse(bytes, note)) return 0;
  if (note.book.empty() || note.book.size() > CPendingMarkSent::kLongestPath || note.key <= 0) std::abort();
  if (note.Bytes() != bytes) std::abort();
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  return {CPendingMarkSent{"/home/ann/Addresses.AB2", 42, true}.Bytes(),
          CPendingMarkSent{"/b", 2147483647, false}.Bytes(), "x\n1\n2\n"};
}
