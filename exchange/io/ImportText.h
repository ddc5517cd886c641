#pragma once

// Turns the bytes of an import text file into the record's Windows-1252:
// UTF-8 with or without a byte-order mark, UTF-16 (little- or big-endian)
// with a byte-order mark, and anything else that is not valid UTF-8 taken as
// Windows-1252 already. A character Windows-1252 cannot hold (and a
// malformed sequence in a file marked as Unicode) becomes '?' and is counted;
// an odd last byte of UTF-16 is half a character: it is dropped and counted.

#include <array>
#include <string>
#include <string_view>

struct DecodedText {
  std::string text;   // Windows-1252
  int replaced = 0;   // characters that became '?'
};

class CImportText {
 public:
  // By the byte-order mark; without one UTF-8 when the bytes are valid
  // UTF-8, else Windows-1252 already.
  static DecodedText Decode(std::string_view bytes);
  // As Decode; bytes that are all ASCII are the text as they are, taken
  // without a copy.
  static DecodedText DecodeTaking(std::string bytes);
  // UTF-8 whatever the bytes (a malformed sequence becomes '?').
  static DecodedText FromUtf8(std::string_view bytes);
  // UTF-16 bytes without their byte-order mark.
  static DecodedText FromUtf16(std::string_view bytes, bool bigEndian);
  // UTF-16 units, as a converter gives them (an unpaired surrogate becomes '?').
  static DecodedText FromUtf16Units(std::u16string_view units);
  // A single-byte code page: bytes below 0x80 stand for themselves, byte b
  // above for upper[b - 0x80].
  static DecodedText FromUpperTable(std::string_view bytes, const std::array<char32_t, 128>& upper);
};
