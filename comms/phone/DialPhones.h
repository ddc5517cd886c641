#pragma once

#include <string>

struct AddrRec;

// The telephones of an address that the Dial dialog offers, each by the
// code the address keeps as its dial choice, and where each lives:
//
//   code  telephone         number field         extension field        on-site bit
//    1    Work Phone        work phone           work extension         100
//    2    Home Phone        home phone           home extension         101
//    3    Secondary Phone   secondary phone      secondary extension    102
//    4    entered number    the entered number   none                   none
//    5    Custom Phone #1   custom phone 1       custom extension 1     103
//    6    Custom Phone #2   custom phone 2       custom extension 2     104
//    7    Pager             pager                none                   none
//    8    Cellular Phone    cellular phone       none                   none
//    9    Spouse Phone      spouse phone         spouse extension       102
//
// A set on-site bit means that only the extension is dialled; Secondary and
// Spouse Phone share bit 102.
class DialPhones {
 public:
  enum Code : int {
    kNone = 0,
    kWork = 1,
    kHome,
    kSecondary,
    kEntered,
    kCustom1,
    kCustom2,
    kPager,
    kCellular,
    kSpouse,
  };
  static constexpr int kFirstCode = kWork;
  static constexpr int kLastCode = kSpouse;
  // The entered number holds at most this many characters.
  static constexpr size_t kLongestEntered = 38;

  // Empty texts for a code outside 1-9 (and for the extension part of an
  // address without its extension block).
  static std::string Number(const AddrRec& rec, int code);
  static std::string Extension(const AddrRec& rec, int code);
  // The number followed by " x" and the extension when there is one.
  static std::string NumberWithExtension(const AddrRec& rec, int code);

  // The on-site bit of the telephone; -1 when it has none.
  static int OnSiteBit(int code);
  static bool IsOnSite(const AddrRec& rec, int code);
  static void SetOnSite(AddrRec& rec, int code, bool on);
};
