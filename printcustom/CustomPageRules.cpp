/*
 * Builds the sorted list of paper names from the string resources and finds a stored name in it by
 * its beginning.
 */
#include "printcustom/CustomPageRules.h"

#include <algorithm>

#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"
#include "resources/StringIds.h"

namespace {

constexpr size_t kPaperNameMax = 80;

}  // namespace

std::vector<std::string> CustomPaperNames() {
  std::vector<std::string> names;
  // Ids whose text does not load are skipped, so a position in the list is no offset from
  // kStrPaperFirst.
  for (int id = kStrPaperFirst; id <= kStrPaperLast; ++id) {
    std::string name;
    if (theUtility.LoadText(id, name)) names.push_back(name.substr(0, kPaperNameMax));
  }
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return CompareNoCase1252(a.c_str(), b.c_str()) < 0;
  });
  return names;
}

// Stored "Letter" finds "Letter Small" if that comes first; stored "Letter Small" does not find
// the shorter "Letter".
int FindPaperName(const std::vector<std::string>& names, const std::string& stored) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].size() >= stored.size() && CompareNoCase1252(names[i].c_str(), stored.c_str(), stored.size()) == 0)
      return static_cast<int>(i);
  return -1;
}
