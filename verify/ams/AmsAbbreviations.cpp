/*
 * Keeps the built-in word tables and turns them into one map from a kind and a word to the
 * standard abbreviation. The tables are read once, when Standard is first called, and all callers
 * then share that one list. A list can also be filled word by word through Add, as the database
 * reader does with the words stored in its file.
 */
#include "verify/ams/AmsAbbreviations.h"

#include <initializer_list>

namespace {

struct Row {
  const char* abbreviation;
  // An initializer_list only refers to its words. These arrays live as long as the tables because
  // the tables are initialized in place at namespace scope.
  std::initializer_list<const char*> words;  // besides the abbreviation itself
};

const Row kDirections[] = {
    {"N", {"NORTH"}},          {"S", {"SOUTH"}},          {"E", {"EAST"}},           {"W", {"WEST"}},
    {"NE", {"NORTHEAST"}},     {"NW", {"NORTHWEST"}},     {"SE", {"SOUTHEAST"}},     {"SW", {"SOUTHWEST"}},
};

const Row kSuffixes[] = {
    {"ALY", {"ALLEY", "ALLEE", "ALLY"}},
    {"AVE", {"AVENUE", "AV", "AVEN", "AVENU", "AVN", "AVNUE"}},
    {"BLVD", {"BOULEVARD", "BOUL", "BOULV"}},
    {"CIR", {"CIRCLE", "CIRC", "CIRCL", "CRCL"}},
    {"CT", {"COURT"}},
    {"CTR", {"CENTER", "CENTRE", "CEN", "CENT", "CNTR"}},
    {"CRES", {"CRESCENT", "CRSENT"}},
    {"DR", {"DRIVE", "DRIV", "DRV"}},
    {"EXPY", {"EXPRESSWAY", "EXP", "EXPR", "EXPRESS", "EXPW"}},
    {"FWY", {"FREEWAY", "FREEWY", "FRWAY", "FRWY"}},
    {"GRV", {"GROVE", "GROV"}},
    {"HTS", {"HEIGHTS", "HT"}},
    {"HL", {"HILL"}},
    {"HWY", {"HIGHWAY", "HIGHWY", "HIWAY", "HIWY", "HWAY"}},
    {"LN", {"LANE"}},
    {"LOOP", {"LOOPS"}},
    {"PARK", {"PRK"}},
    {"PATH", {"PATHS"}},
    {"PIKE", {"PIKES"}},
    {"PKWY", {"PARKWAY", "PARKWY", "PKWAY", "PKY"}},
    {"PL", {"PLACE"}},
    {"PLZ", {"PLAZA", "PLZA"}},
    {"PT", {"POINT"}},
    {"RD", {"ROAD"}},
    {"RDG", {"RIDGE", "RDGE"}},
    {"ROW", {}},
    {"RTE", {"ROUTE"}},
    {"RUN", {}},
    {"SQ", {"SQUARE", "SQR", "SQRE", "SQU"}},
    {"ST", {"STREET", "STRT", "STR"}},
    {"TER", {"TERRACE", "TERR"}},
    {"TPKE", {"TURNPIKE", "TRNPK", "TURNPK"}},
    {"TRL", {"TRAIL", "TRAILS", "TRLS"}},
    {"VW", {"VIEW"}},
    {"WALK", {"WALKS"}},
    {"WAY", {"WY"}},
    {"XING", {"CROSSING", "CRSSNG"}},
};

// A designator with an empty list, such as LOT or #, is known only by its own spelling.
const Row kUnits[] = {
    {"APT", {"APARTMENT"}}, {"BLDG", {"BUILDING"}}, {"DEPT", {"DEPARTMENT"}}, {"FL", {"FLOOR"}},
    {"LOT", {}},            {"OFC", {"OFFICE"}},    {"RM", {"ROOM"}},         {"SPC", {"SPACE"}},
    {"STE", {"SUITE"}},     {"TRLR", {"TRAILER"}},  {"UNIT", {}},             {"#", {}},
};

void AddRows(CAmsAbbreviations& list, AmsWordKind kind, const Row* begin, const Row* end) {
  for (const Row* row = begin; row != end; ++row) {
    // The abbreviation is entered as a word for itself, so ST finds ST just as STREET does. A
    // caller can therefore tell a spelled-out word by its result differing from the word.
    list.Add(kind, row->abbreviation, row->abbreviation);
    for (const char* word : row->words) list.Add(kind, word, row->abbreviation);
  }
}

CAmsAbbreviations MakeStandard() {
  CAmsAbbreviations list;
  AddRows(list, AmsWordKind::kDirection, std::begin(kDirections), std::end(kDirections));
  AddRows(list, AmsWordKind::kSuffix, std::begin(kSuffixes), std::end(kSuffixes));
  AddRows(list, AmsWordKind::kUnit, std::begin(kUnits), std::end(kUnits));
  return list;
}

}  // namespace

const CAmsAbbreviations& CAmsAbbreviations::Standard() {
  // Built on the first call and never changed afterwards; the language makes this initialization
  // happen once even when threads call together.
  static const CAmsAbbreviations standard = MakeStandard();
  return standard;
}

// A word already present for that kind gets the new abbreviation, so the last call wins. The same
// word may stand under two kinds without conflict.
void CAmsAbbreviations::Add(AmsWordKind kind, const std::string& word, const std::string& abbreviation) {
  words_[{kind, word}] = abbreviation;
}

// The comparison is exact, so a lower-case word finds nothing.
std::string CAmsAbbreviations::Find(AmsWordKind kind, const std::string& word) const {
  const auto found = words_.find({kind, word});
  return found == words_.end() ? std::string() : found->second;
}

void CAmsAbbreviations::ForEach(
    const std::function<void(AmsWordKind, const std::string&, const std::string&)>& visit) const {
  // The map is sorted, so the visits go by kind and then by word, whatever the order of adding.
  for (const auto& [key, abbreviation] : words_) visit(key.first, key.second, abbreviation);
}
