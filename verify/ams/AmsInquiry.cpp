/*
 * Turns the input texts of one parameter block into a standardised answer. Answer copies the
 * inputs, clears the output area and calls Find, which collects the ranges of the street; Decide
 * narrows them by house number and unit to a result code and at most one range, which WriteAnswer
 * formats. These steps share ranges_: a match points into it, so the vector must stay unchanged
 * until the answer is written.
 */
#include "verify/ams/AmsInquiry.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "verify/ams/Ams.h"
#include "verify/ams/AmsAddressLine.h"
#include "verify/ams/AmsDatabase.h"
#include "verify/ams/AmsFields.h"
#include "verify/ams/AmsRange.h"
#include "verify/ams/AmsText.h"

namespace {

using Area = CAmsDatabase::Area;

// Must be two digits, because DeliveryPoint adds them to the sum behind the check digit.
constexpr const char* kDefaultDeliveryPoint = "99";

// The first five digits of a ZIP code or ZIP+4 ("12345" or "12345-6789").
std::string FiveDigits(const std::string& zip) {
  const std::string_view view(zip);
  const bool plain = AmsText::IsDigits(view, 5, 5);
  const bool plus4 = view.size() == 10 && AmsText::IsDigits(view.substr(0, 5), 5, 5) && view[5] == '-' &&
                     AmsText::IsDigits(view.substr(6), 4, 4);
  return plain || plus4 ? zip.substr(0, 5) : std::string();
}

// City, state and ZIP code from their fields; when state and ZIP code are
// empty, from the end of the city field ("ANYTOWN NY 12345").
struct LastLine {
  std::string city, state, zip;
  bool zipGiven = false;

  LastLine(const std::string& cityText, const std::string& stateText, const std::string& zipText) {
    std::vector<std::string> words = AmsText::Words(cityText);
    std::string zipWord = AmsText::Upper(zipText);
    state = AmsText::Join(AmsText::Words(stateText), 0, 1);
    if (state.empty() && zipWord.empty()) {
      // Two words are required so that a field of one word stays a city. "ANYTOWN NY 12345" loses
      // 12345 first and then NY; the ZIP code has to go first because the state is looked for in
      // the last word left.
      if (words.size() >= 2 && !FiveDigits(words.back()).empty()) {
        zipWord = words.back();
        words.pop_back();
      }
      // Number gives -1 for anything but digits, so a two-digit number at the end is not taken for
      // a state.
      if (words.size() >= 2 && words.back().size() == 2 && AmsText::Number(words.back()) < 0) {
        state = words.back();
        words.pop_back();
      }
    }
    city = AmsText::Join(words, 0, words.size());
    // Any word counts as given, even one FiveDigits rejects: "1234" leaves zip empty, yet an
    // inquiry without a known area then gets footnote C, not V.
    zipGiven = !AmsText::Words(zipWord).empty();
    zip = FiveDigits(AmsText::Join(AmsText::Words(zipWord), 0, 1));
  }

  // Where to look, the ZIP code first.
  std::vector<Area> Areas(CAmsDatabase& db) const {
    std::vector<Area> areas;
    if (!zip.empty() && db.HasZip(zip)) areas.push_back({zip, {}, {}});
    if (city.empty()) return areas;
    // Without a state, the city is used only when exactly one state has a city of that name;
    // otherwise the choice would be a guess.
    if (!state.empty()) {
      if (db.HasCity(city, state)) areas.push_back({{}, city, state});
    } else if (const std::vector<std::string> states = db.StatesOf(city); states.size() == 1) {
      areas.push_back({{}, city, states.front()});
    }
    return areas;
  }
};

// A part left out of the address fits every stored value, but a part given must be equal: "N" does
// not fit a range stored without a direction.
bool Fits(const std::string& given, const std::string& stored) { return given.empty() || given == stored; }

// The two delivery-point digits and the check digit that makes the digits of
// ZIP code, add-on and delivery point add up to a multiple of ten.
std::string DeliveryPoint(const std::string& zip5, const std::string& addon, const std::string& digits) {
  int sum = 0;
  for (char c : zip5 + addon + digits) sum += c - '0';
  // The outer % 10 turns a check digit of 10 into 0. ZIP code 12345, add-on 6789 and "12" add up
  // to 48 and give "122"; with "05" the sum is 50 and the result "050".
  return digits + static_cast<char>('0' + (10 - sum % 10) % 10);
}

// The last two digits of a number, "05" for 5.
std::string LastTwoDigits(int64_t number) {
  const int last = static_cast<int>(number % 100);
  return {static_cast<char>('0' + last / 10), static_cast<char>('0' + last % 10)};
}

}  // namespace

void CAmsInquiry::Answer(AmsParamBlock& block) {
  const Inputs in{AmsFields::Read(block.addressLine), AmsFields::Read(block.city), AmsFields::Read(block.state),
                  AmsFields::Read(block.zip)};
  const std::string name = AmsFields::Read(block.name);
  const std::string organisation = AmsFields::Read(block.organisation);
  // Clears bytes 400 to 924, delivery line through footnotes with the return code between them, so
  // nothing of an earlier inquiry remains; the inputs lie below 400 and are kept.
  constexpr size_t kOutputs = offsetof(AmsParamBlock, deliveryLine);
  constexpr size_t kOutputsEnd = offsetof(AmsParamBlock, footnotes) + sizeof block.footnotes;
  std::memset(reinterpret_cast<char*>(&block) + kOutputs, 0, kOutputsEnd - kOutputs);
  AmsFields::Write(block.nameOut, name);
  AmsFields::Write(block.organisationOut, organisation);
  const AmsAddressLine line = AmsAddressLine::Parse(in.line, db_.Abbreviations());
  const Match match = Find(line, in);
  block.returnCode = match.code;
  // Each letter must be A to Z, since it is its own index: 'F' goes to slot 5.
  for (char letter : match.footnotes) block.footnotes[letter - 'A'] = letter;
  if (match.range) WriteAnswer(block, line, match);
}

CAmsInquiry::Match CAmsInquiry::Find(const AmsAddressLine& line, const Inputs& in) {
  if (line.primary.empty() || line.street.empty()) return {kAmsInsufficientData, "I"};
  const LastLine last(in.city, in.state, in.zip);
  const std::vector<Area> areas = last.Areas(db_);
  if (areas.empty()) return {kAmsInvalidCityStateZip, last.zipGiven ? "C" : "V"};
  for (const Area& area : areas) {
    for (const auto& [predir, street] : line.StreetReadings()) {
      ranges_ = db_.Ranges(street, area);
      std::erase_if(ranges_, [&, &predir = predir](const AmsRange& range) {
        return !Fits(predir, range.predir) || !Fits(line.suffix, range.suffix) || !Fits(line.postdir, range.postdir);
      });
      // The first area and reading that leave a range settle the inquiry. Later ones are not
      // tried, even when Decide finds that no range holds the house number.
      if (!ranges_.empty()) return Decide(line);
    }
  }
  return {kAmsNotFound, "F"};
}

CAmsInquiry::Match CAmsInquiry::Decide(const AmsAddressLine& line) {
  const int64_t primary = AmsText::Number(line.primary);
  // A house number that is not 1 to 9 digits becomes -1, which no valid range covers, so it ends
  // as an invalid address.
  std::erase_if(ranges_, [primary](const AmsRange& range) { return !range.Covers(primary); });
  if (ranges_.empty()) return {kAmsInvalidAddress, "W"};
  // Tested after the house number filter, so "MAIN" with both N MAIN and S MAIN in the area is
  // ambiguous only if both hold the number.
  const bool oneStreet = std::all_of(ranges_.begin(), ranges_.end(),
                                     [&](const AmsRange& range) { return range.SameStreet(ranges_.front()); });
  if (!oneStreet) return {kAmsMultipleMatches, ""};
  std::vector<const AmsRange*> units, buildings;
  // The pointers stay good because ranges_ is not changed after the filter above.
  for (const AmsRange& range : ranges_) (range.IsUnitRange() ? units : buildings).push_back(&range);
  const std::string givenUnit = line.unit.empty() ? std::string() : line.unit + " " + line.unitNumber;
  if (units.empty()) {
    if (buildings.size() != 1) return {kAmsMultipleMatches, ""};
    return {kAmsExactMatch, "", buildings.front(), givenUnit, LastTwoDigits(primary)};
  }
  const int64_t unitNumber = AmsText::Number(line.unitNumber);
  std::vector<const AmsRange*> fitting;
  // "#" fits a unit range of any designator, and the answer then takes the range's own: "# 12" in
  // an APT range becomes "APT 12". A unit number that is not plain digits fits none.
  for (const AmsRange* range : units)
    if (!line.unit.empty() && (line.unit == "#" || line.unit == range->unit) && unitNumber >= 0 &&
        range->CoversUnit(unitNumber))
      fitting.push_back(range);
  if (fitting.size() == 1)
    return {kAmsExactMatch, "", fitting.front(), fitting.front()->unit + " " + line.unitNumber,
            LastTwoDigits(unitNumber)};
  if (fitting.size() > 1 || buildings.size() > 1) return {kAmsMultipleMatches, ""};
  const char* footnote = line.unit.empty() ? "H" : "S";
  // With unit ranges but no default record there is nothing to fall back on: a missing unit gives
  // insufficient data, an unknown one an invalid address, and no range is written.
  if (buildings.empty()) return {line.unit.empty() ? kAmsInsufficientData : kAmsInvalidAddress, footnote};
  return {kAmsDefaultMatch, footnote, buildings.front(), givenUnit, kDefaultDeliveryPoint};
}

void CAmsInquiry::WriteAnswer(AmsParamBlock& block, const AmsAddressLine& line, const Match& match) const {
  const AmsRange& range = *match.range;
  std::string delivery = line.primary;
  for (const std::string* part : {&range.predir, &range.street, &range.suffix, &range.postdir, &match.unitText})
    if (!part->empty()) delivery += " " + *part;
  // The unit number matters only for a unit range; a street range or default record returns its
  // addonLow whatever is passed.
  const std::string addon = range.Addon(AmsText::Number(line.unitNumber));
  AmsFields::Write(block.deliveryLine, delivery);
  AmsFields::Write(block.cityOut, range.city);
  AmsFields::Write(block.stateOut, range.state);
  AmsFields::Write(block.zip5, range.zip);
  AmsFields::Write(block.addon, addon);
  AmsFields::Write(block.carrierRoute, range.route);
  if (addon.empty())
    block.footnotes['D' - 'A'] = 'D';
  else
    AmsFields::Write(block.deliveryPoint, DeliveryPoint(range.zip, addon, match.deliveryPoint));
}
