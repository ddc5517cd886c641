#pragma once

// The text of a GEDCOM file in the record's Windows-1252. A byte-order mark
// says UTF-8 or UTF-16; a file that starts with "0" and a zero byte, or a
// zero byte and "0", is UTF-16 without one. Any other file is read in the
// character set that its header's CHAR line names: ANSEL, IBMPC (code page
// 437), ANSI (Windows-1252) or UTF-8; without a CHAR line, or with another
// name, as the text readers guess.

#include <string>
#include <string_view>

#include "exchange/io/ImportText.h"

class CGedcomText {
 public:
  static DecodedText Decode(std::string bytes);
  // The text of the header's "1 CHAR" line, in capitals; empty when the
  // header has none.
  static std::string DeclaredCharacterSet(std::string_view bytes);
};
