#pragma once

// The card mark of an address for one card list and year, one character of
// its card-marks side record: '0' none, '1' sent, '2' received, '3' both.
// Every command that reads or changes a mark goes through these rules.
class CardMark {
 public:
  static constexpr char kNone = '0';
  static constexpr char kSent = '1';
  static constexpr char kReceived = '2';
  static constexpr char kBoth = '3';

  // The mark with the half added (kSent, kReceived, or kBoth for both): a
  // mark holding the other half becomes kBoth. A character that is no mark
  // counts as none.
  static char With(char mark, char half);
  // The mark with the half taken away: kBoth keeps the other half, the half
  // alone becomes none; any other mark stays as it is.
  static char Without(char mark, char half);
  // Whether the mark holds the half (kBoth holds both).
  static bool Holds(char mark, char half);
};
