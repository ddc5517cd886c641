/*
 * Joins the rows of the included tables into one array and answers lookups from a copy sorted by
 * id. The copy is built on the first call to either StringTable function and kept until the
 * program ends, so no set-up call is needed.
 */
#include "resources/StringTable.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

struct Entry {
  int id;
  const char* text;
};

const Entry kEntries[] = {
#include "resources/strings/core.inc"
#include "resources/strings/fields.inc"
#include "resources/strings/entry.inc"
#include "resources/strings/exchange.inc"
#include "resources/strings/exchangeio.inc"
#include "resources/strings/import.inc"
#include "resources/strings/printdefs.inc"
#include "resources/strings/printlayout.inc"
#include "resources/strings/printcustom.inc"
#include "resources/strings/printengine.inc"
#include "resources/strings/envelopes.inc"
#include "resources/strings/browser.inc"
#include "resources/strings/records.inc"
#include "resources/strings/outside.inc"
#include "resources/strings/settings.inc"
#include "resources/strings/sheet.inc"
#include "resources/strings/viewprint.inc"
#include "resources/strings/find.inc"
#include "resources/strings/cards.inc"
#include "resources/strings/verify.inc"
#include "resources/strings/reminders.inc"
#include "resources/strings/phone.inc"
#include "resources/strings/menus.inc"
};

const std::vector<Entry>& SortedEntries() {
  static const std::vector<Entry> sorted = [] {
    std::vector<Entry> v(std::begin(kEntries), std::end(kEntries));
    // A stable sort keeps rows of equal id in include order, so Find returns the text of the first
    // one.
    std::stable_sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    return v;
  }();
  return sorted;
}

}  // namespace

const char* StringTable::Find(int id) {
  const auto& v = SortedEntries();
  // With ids 10 and 20, a search for 15 lands on 20, hence the equality test below.
  auto it = std::lower_bound(v.begin(), v.end(), id, [](const Entry& e, int key) { return e.id < key; });
  return it != v.end() && it->id == id ? it->text : nullptr;
}

int StringTable::DuplicateCount() {
  const auto& v = SortedEntries();
  int count = 0;
  // Equal ids are neighbours here. An id with three rows adds 2, and an empty table gives 0.
  for (size_t i = 1; i < v.size(); ++i)
    if (v[i].id == v[i - 1].id) ++count;
  return count;
}
