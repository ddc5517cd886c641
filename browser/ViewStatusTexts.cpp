#include "browser/ViewStatusTexts.h"

#include <string>

#include "core/record/AddrRec.h"
#include "core/services/TableText.h"
#include "core/store/KelvorDocData.h"
#include "resources/StringIds.h"

namespace {

// Status texts are taken at most this long from the table.
constexpr size_t kLongestTableText = 200;

std::string StatusText(int id) { return TableText(id).substr(0, kLongestTableText); }

// The table text with its two "%d" filled in order (the text is never used
// as a format, so a table text with other markers cannot misread the
// arguments).
std::string FillTwoCounts(int id, int first, int second) {
  std::string text = StatusText(id);
  for (int value : {first, second}) {
    size_t at = text.find("%d");
    if (at == std::string::npos) break;
    text.replace(at, 2, std::to_string(value));
  }
  return text;
}

int ShownNamedGroups(const GroupFilter& filter, const GroupNameTable* names) {
  if (!names) return 0;
  int shown = 0;
  for (int group = 0; group < kGroupCount; ++group)
    if (names->names[group][0] != '\0' && filter.groups[group] == 1) ++shown;
  return shown;
}

}  // namespace

namespace ViewStatusTexts {

std::string Modified(const std::string& dateText) { return StatusText(kStrModified) + dateText; }

std::string Count(int selected, int rows) { return FillTwoCounts(kStrRowCount, selected, rows); }

std::string Groups(const GroupFilter& filter, const GroupNameTable* names, int namedGroups) {
  if (filter.showAll) return StatusText(filter.showUngrouped ? kStrAllAddressesShown : kStrAllGroupsShown);
  return FillTwoCounts(kStrGroupsShown, ShownNamedGroups(filter, names), namedGroups < 0 ? 0 : namedGroups);
}

}  // namespace ViewStatusTexts
