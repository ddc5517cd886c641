/*
 * Converts between the record's two year numbers and the page's choice, and lists the named card
 * lists. The last year alone tells a range from a single year, so it is tested first: 1996 and 0
 * load as the single year 1996, while 1996 and 1999 load as a range.
 */
#include "printwizard/WizardCardYears.h"

#include <cstring>

namespace {

constexpr int32_t kProposedYear = 1994;
constexpr int32_t kYearBesideRange = 1997;
constexpr CardYearsOptions kSingleYearShown{kSingleYear, kProposedYear, 1998, kLastCardYear, 0};

}  // namespace

CardYearsOptions LoadCardYears(const CardTrackerSettingsFields& f) {
  CardYearsOptions options = kSingleYearShown;
  if (f.lastYear != 0)
    options = {kRangeOfYears, kYearBesideRange, f.firstYear, f.lastYear, 0};
  else if (f.firstYear != 0)
    options.single = f.firstYear;
  options.cardList = f.cardListType;
  return options;
}

void StoreCardYears(const CardYearsOptions& options, CardTrackerSettingsFields& f) {
  const bool range = options.choice == kRangeOfYears;
  f.firstYear = range ? options.from : options.single;
  // The 0 is what makes LoadCardYears read a single year again.
  f.lastYear = range ? options.to : 0;
  f.cardListType = options.cardList;
}

WizardCardLists::WizardCardLists(const CardListTable* table) {
  if (!table) return;
  for (size_t i = 0; i < std::size(table->lists); ++i) {
    const char* name = table->lists[i].name;
    // The length is bounded by the field, so a name that fills it without a terminator is still
    // read correctly. Rows and indexes drift apart after an unnamed list: if list 0 has no name,
    // row 0 holds index 1.
    const size_t length = strnlen(name, sizeof table->lists[i].name);
    if (length > 0) rows_.push_back({std::string(name, length), static_cast<int32_t>(i)});
  }
}

int WizardCardLists::RowOf(int32_t index) const {
  for (size_t row = 0; row < rows_.size(); ++row)
    if (rows_[row].index == index) return static_cast<int>(row);
  return -1;
}
