#pragma once

// Turns the bytes of an import text file into the record's Windows-1252:
// UTF-8 with or without a byte-order mark, UTF-16 (little- or big-endian)
// with a byte-order mark, and anything else that is not valid UTF-8 taken as
// Windows-1252 already. A character Windows-1252 cannot hold (and a
// malformed sequence in a file marked as Unicode) becomes '?' and is counted.

#include <string>
#include <string_view>

struct DecodedText {
  std::string text;   // Windows-1252
  int replaced = 0;   // characters that became '?'
};

class CImportText {
 public:
  static DecodedText Decode(std::string_view bytes);
};
