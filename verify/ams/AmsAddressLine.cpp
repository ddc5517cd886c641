/*
 * Takes a delivery line apart by removing recognized words from a shrinking list until only the
 * street name is left. The unit goes first, since it may follow everything else, then the house
 * number, the post-direction, the suffix and the pre-direction. Each step looks only at the ends
 * the earlier steps have left, so their order matters.
 */
#include "verify/ams/AmsAddressLine.h"

#include "verify/ams/AmsAbbreviations.h"
#include "verify/ams/AmsText.h"

namespace {

using Words = std::vector<std::string>;

// A direction written out in full (NORTH, not N).
bool IsSpelled(const CAmsAbbreviations& list, const std::string& word) {
  const std::string abbreviation = list.Find(AmsWordKind::kDirection, word);
  return !abbreviation.empty() && abbreviation != word;
}

// Takes the direction at the front (first two words, or the first) or the
// back of the words when a street name stays beside it; its abbreviation,
// and the words it took in taken.
std::string TakeDirection(const CAmsAbbreviations& list, Words& words, bool front, std::string& taken) {
  const size_t n = words.size();
  // Counts inward from the chosen end, so at(0) is the outermost word on either side.
  const auto at = [&](size_t i) -> const std::string& { return front ? words[i] : words[n - 1 - i]; };
  size_t count = 0;
  std::string abbreviation;
  // Two words are taken only if a third remains as the name. At the back at(1) stands before
  // at(0), so both are joined in reading order: MAIN NORTH WEST looks up NORTHWEST and gives NW.
  if (n >= 3 && IsSpelled(list, at(0)) && IsSpelled(list, at(1))) {
    abbreviation = list.Find(AmsWordKind::kDirection, front ? at(0) + at(1) : at(1) + at(0));
    if (!abbreviation.empty()) count = 2;
  }
  // Also reached when two directions form no compound, as with NORTH SOUTH; then only the outer
  // one is taken.
  if (count == 0 && n >= 2) {
    abbreviation = list.Find(AmsWordKind::kDirection, at(0));
    if (!abbreviation.empty()) count = 1;
  }
  if (count == 0) return {};
  const auto first = front ? words.begin() : words.end() - static_cast<long>(count);
  taken = AmsText::Join(Words(first, first + static_cast<long>(count)), 0, count);
  words.erase(first, first + static_cast<long>(count));
  return abbreviation;
}

}  // namespace

AmsAddressLine AmsAddressLine::Parse(std::string_view text, const CAmsAbbreviations& list) {
  AmsAddressLine line;
  Words words = AmsText::Words(text);
  // The bounds demand a word before the designator and one after it, which becomes the unit
  // number. Only the first designator found is taken.
  for (size_t i = 1; i + 1 < words.size(); ++i) {
    const std::string unit = list.Find(AmsWordKind::kUnit, words[i]);
    if (unit.empty()) continue;
    line.unit = unit;
    line.unitNumber = words[i + 1];
    words.erase(words.begin() + static_cast<long>(i), words.begin() + static_cast<long>(i) + 2);
    break;
  }
  if (!words.empty() && AmsText::IsDigits(words.front(), 1, 9)) {
    line.primary = words.front();
    words.erase(words.begin());
  }
  std::string unused;
  // Must come before the suffix: in MAIN ST N the suffix is the last word only once N is gone.
  line.postdir = TakeDirection(list, words, false, unused);
  // A lone word stays the street name even if it is also a suffix.
  if (words.size() >= 2) {
    line.suffix = list.Find(AmsWordKind::kSuffix, words.back());
    if (!line.suffix.empty()) words.pop_back();
  }
  // NORTH WEST END, left after AVENUE was taken, gives NW and END, while a single remaining WEST
  // stays the name.
  line.predir = TakeDirection(list, words, true, line.predirWords);
  line.street = AmsText::Join(words, 0, words.size());
  return line;
}

std::vector<std::pair<std::string, std::string>> AmsAddressLine::StreetReadings() const {
  std::vector<std::pair<std::string, std::string>> readings{{predir, street}};
  if (!predirWords.empty()) readings.emplace_back(std::string(), predirWords + " " + street);
  return readings;
}
