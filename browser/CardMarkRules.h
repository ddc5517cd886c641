#pragma once

// How Mark Selected and Unmark Selected change one card mark. A mark is
// '0' none, '1' sent, '2' received or '3' both; a year column sets or
// clears '1' (its Sent column) or '2' (its Received column).
class CardMarkRules {
 public:
  // Marking adds the column's half to the mark.
  static char Marked(char old, char column);
  // Unmarking takes the column's half away; other marks stay.
  static char Unmarked(char old, char column);
};
