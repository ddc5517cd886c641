#pragma once

// The message boxes of import and export: string-table texts whose "%d" and
// "%s" places are filled in order with plain texts (a '%' in a value stays a
// '%').

#include <initializer_list>
#include <string>

class CExchangeMessages {
 public:
  // The help id of a box that offers no help.
  static constexpr int kNoHelp = 0;

  // The text of stringId with its places filled; empty when the table lacks it.
  static std::string Text(int stringId, std::initializer_list<std::string> values = {});
  // Shows it in an OK box (or of style) under helpId; the button chosen.
  static int Show(int stringId, int helpId, std::initializer_list<std::string> values = {}, long style = 0);
  // Shows a literal text in an OK box (or of style) under helpId.
  static int ShowText(const std::string& text, int helpId, long style = 0);
};
