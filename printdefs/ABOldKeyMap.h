#pragma once

// Translates the record keys of one kind of the previous version's print
// store into keys of "print60.dat". Each kind's table lists the stock
// records the previous version shipped, which keep their numbers; numbers at
// or above the kind's threshold are the user's own and keep theirs too,
// unless the present store already uses that number for another record: such
// a record is moved to a number that no list of the kind holds and that no
// other imported record takes, so nothing present is written over and no key
// is listed twice.

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

class CABBaseResource;

// Which kind's table Init loads.
enum class OldKeyTable : int {
  kLabels = 0,
  kTemplates = 1,
  kReports = 2,
  kCardTracker = 3,
  kCallLog = 4,
  kSpreadSheets = 5,
  kEnvelopes = 6,
};

class CABOldKeyMap {
 public:
  static constexpr int kTableSize = 99;
  // Key numbers of the previous version run to this one.
  static constexpr int kHighestNumber = 99;

  // Fills the table with -1 and copies the kind's stock entries in; forgets
  // earlier moves. The record object gives the prefixes and the lists.
  void Init(CABBaseResource* record, OldKeyTable table);
  // The kind's stock record count in the previous version.
  int StockCount() const { return stock_; }

  // Prefix (or default prefix) and the number in 7 digits.
  std::string MakeKey(int number, bool defaultPrefix) const;
  // The present key of a stock record's old key; false when the number is
  // not a stock number of the kind.
  bool MapStockKey(const std::string& key, std::string& out, bool defaultPrefix) const;
  // The present key of any old key; false when it does not map. An empty
  // key (a record with no default copy) maps to an empty key.
  bool MapKey(const std::string& key, std::string& out, bool defaultPrefix) const;

  // Decides, before anything is written, where the user's records numbered
  // first to last (and, separately, their default copies) go: `oldHas`
  // tells whether the old file holds a key. Records whose number the present
  // store uses already are given new numbers.
  void PlanUserNumbers(int first, int last, const std::function<bool(const std::string&)>& oldHas);
  // Whether the plan moved the old key's record (to a new number, or out of
  // the import when no number was left).
  bool IsMoved(const std::string& oldKey) const { return moved_.count(oldKey) != 0; }

 private:
  // The number a key carries after its prefix; -1 when none.
  static int NumberOf(const std::string& key);
  // The lowest number from the stock count up that no list holds and no
  // planned record takes; -1 when none is left.
  int FreshNumber(bool defaultPrefix, const std::set<int>& taken) const;
  void Plan(int first, int last, bool defaultPrefix, const std::function<bool(const std::string&)>& oldHas);

  std::array<int, kTableSize> table_{};
  int stock_ = 0;
  int threshold_ = 0;
  CABBaseResource* record_ = nullptr;
  std::map<std::string, std::string> moved_;
};
