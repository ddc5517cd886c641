#pragma once

// Reads ANSEL (the character set of GEDCOM files, ANSI Z39.47 with the
// GEDCOM additions) into the record's Windows-1252. Bytes below 0x80 are
// ASCII; the bytes 0xA1-0xCF are letters and signs of their own; the bytes
// 0xE0-0xFE are combining diacritics written before the letter they go on,
// and a letter with its diacritics becomes the one character that holds
// them when there is one (e + acute: é). A character Windows-1252 cannot
// hold, and a byte ANSEL gives no character, becomes '?' and is counted.

#include <string_view>

#include "exchange/io/ImportText.h"

class CAnselText {
 public:
  static DecodedText Decode(std::string_view bytes);
};
