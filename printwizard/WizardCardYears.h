#pragma once

// The List/Year page of the card-tracker report, free of windows: a single
// year or a range of years (1994 to 2003) and the card list, kept in the
// card-tracker record (the last year 0 for a single year). The card lists
// are offered by name, those without one left out; each row keeps its
// list's own index, which is what the record keeps.

#include <cstdint>
#include <string>
#include <vector>

#include "core/record/AddrRec.h"
#include "printdefs/LastSettingsRecords.h"

constexpr int32_t kLastCardYear = kFirstCardYear + kCardYearCount - 1;

enum CardYearsChoice : int32_t { kSingleYear = 0, kRangeOfYears = 1 };

struct CardYearsOptions {
  int32_t choice = kSingleYear;
  int32_t single = 1998;
  int32_t from = 1998;
  int32_t to = 0;
  int32_t cardList = 0;  // the list's index in the book's card-list table
  bool operator==(const CardYearsOptions&) const = default;
};

// A record without years proposes the single year 1994; a range shows its
// years (the single year 1997); a single year shows it (the range 1998 to
// 2003).
CardYearsOptions LoadCardYears(const CardTrackerSettingsFields& f);
void StoreCardYears(const CardYearsOptions& options, CardTrackerSettingsFields& f);

// The book's card lists that have a name, in table order.
class WizardCardLists {
 public:
  struct Row {
    std::string name;
    int32_t index = 0;  // in the card-list table
  };

  // No table: no lists.
  explicit WizardCardLists(const CardListTable* table);

  const std::vector<Row>& Rows() const { return rows_; }
  // The row of the list with that index; -1 when no row has it.
  int RowOf(int32_t index) const;

 private:
  std::vector<Row> rows_;
};
