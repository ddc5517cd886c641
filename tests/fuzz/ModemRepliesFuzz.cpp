// What a modem sends, in any bytes and any pieces: every line the reader
// gives is printable, without blanks around it and no longer than the
// longest line, whatever came before it.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "comms/phone/ModemReplyReader.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ModemReplyReader reader;
  std::vector<std::string> lines;
  // The first byte cuts the rest into pieces of that many bytes (at least one).
  const size_t piece = size > 0 ? data[0] % 16 + 1 : 1;
  for (size_t at = size > 0 ? 1 : 0; at < size; at += piece) {
    const size_t length = std::min(piece, size - at);
    reader.Take(reinterpret_cast<const char*>(data + at), length, lines);
  }
  for (const std::string& line : lines) {
    if (line.empty() || line.size() > ModemReplyReader::kLongestLine) std::abort();
    if (line.front() == ' ' || line.back() == ' ') std::abort();
    for (char c : line)
      if (c < ' ' || c > '~') std::abort();
    ModemReplyReader::ResultOf(line);
  }
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  return {"\x01" "ATZ\r\r\nOK\r\n", "\x05" "ATDT5550123;\r\r\nBUSY\r\nNO DIALTONE\r\n",
          std::string(1, '\0') + "NO CARRIER\nERROR\r" + std::string(200, 'A') + "\nOK\n",
          std::string("\x03O\0K\r\n", 6)};
}
