#pragma once

// One inquiry against the address database: the inputs of a parameter
// block are read (each only up to its room), the address is looked up and
// the block's outputs, return code and footnotes are written.
//
// The street is looked for in the ZIP code given, else in the city and state
// (also when they stand together in the city field, as a last line), so a
// wrong ZIP code is corrected by the city. The answer:
//   no house number or street             13, footnote I
//   neither ZIP code nor city known       11, footnote C (a ZIP code was given) or V
//   no such street there                  21, footnote F
//   no range holds the house number       12, footnote W
//   more than one street or unit fits     22
//   a building's unit range fits          31, its add-on for the unit, delivery point from the unit number
//   a building's unit is missing/unknown  32, the building's default record, footnote H or S, delivery point 99
//   a street range fits                   31, delivery point from the house number
// A matched range without an add-on gives the 5-digit ZIP code, footnote D,
// and no delivery point.

#include <string>
#include <utility>
#include <vector>

#include "verify/ams/AmsParamBlock.h"

class CAmsDatabase;
struct AmsAddressLine;
struct AmsRange;

class CAmsInquiry {
 public:
  explicit CAmsInquiry(CAmsDatabase& db) : db_(db) {}

  void Answer(AmsParamBlock& block);

 private:
  struct Match {
    Match(signed char code, std::string footnotes, const AmsRange* range = nullptr, std::string unitText = {},
          std::string deliveryPoint = {})
        : code(code),
          footnotes(std::move(footnotes)),
          range(range),
          unitText(std::move(unitText)),
          deliveryPoint(std::move(deliveryPoint)) {}
    signed char code;
    std::string footnotes;
    const AmsRange* range;     // the range matched, null without a match
    std::string unitText;      // the secondary unit the delivery line ends with
    std::string deliveryPoint; // its two digits
  };
  struct Inputs {
    std::string line, city, state, zip;
  };

  Match Find(const AmsAddressLine& line, const Inputs& in);
  Match Decide(const AmsAddressLine& line);
  void WriteAnswer(AmsParamBlock& block, const AmsAddressLine& line, const Match& match) const;

  CAmsDatabase& db_;
  // The ranges of the street found, which a match points into.
  std::vector<AmsRange> ranges_;
};
