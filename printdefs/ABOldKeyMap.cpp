/*
 * Turns old keys into present ones through a per-kind number table and a list of moved keys. Init
 * must come first, since it loads the table and clears the moves; planning then records the
 * clashes, and MapKey consults them before falling back on the number itself. A MapKey call made
 * before planning would give a clashing record its old number.
 */
#include "printdefs/ABOldKeyMap.h"

#include <set>
#include <vector>

#include "printdefs/ABBaseResource.h"
#include "printdefs/ABKeyList.h"

namespace {

struct TableShape {
  int stock;      // records the previous version shipped, numbered from 0
  int threshold;  // numbers from here on are the user's own
};

// By OldKeyTable.
constexpr TableShape kShapes[] = {
    {35, 35},  // labels
    {63, 63},  // address-record templates
    {25, 25},  // reports
    {9, 9},    // card tracker
    {6, 6},    // call-log reports
    {20, 6},   // spreadsheets
    {6, 6},    // envelopes
};

}  // namespace

void CABOldKeyMap::Init(CABBaseResource* record, OldKeyTable table) {
  record_ = record;
  const TableShape shape = kShapes[static_cast<int>(table)];
  stock_ = shape.stock;
  threshold_ = shape.threshold;
  table_.fill(-1);
  for (int n = 0; n < stock_; ++n) table_[static_cast<size_t>(n)] = n;
  moved_.clear();
}

std::string CABOldKeyMap::MakeKey(int number, bool defaultPrefix) const {
  return record_->MakeKey(number, defaultPrefix);
}

int CABOldKeyMap::NumberOf(const std::string& key) { return CABKeyList::NumberOf(key); }

bool CABOldKeyMap::MapStockKey(const std::string& key, std::string& out, bool defaultPrefix) const {
  const int n = NumberOf(key);
  // Number 99 is within kHighestNumber but past the table's last index, 98.
  if (n < 0 || n >= kTableSize || table_[static_cast<size_t>(n)] < 0) return false;
  out = MakeKey(table_[static_cast<size_t>(n)], defaultPrefix);
  return true;
}

bool CABOldKeyMap::MapKey(const std::string& key, std::string& out, bool defaultPrefix) const {
  if (key.empty()) {
    out.clear();
    return true;
  }
  // Moves are looked up first because the number alone would lead back to the key already in use;
  // an empty target means no number was left.
  if (const auto move = moved_.find(key); move != moved_.end()) {
    out = move->second;
    return !out.empty();
  }
  const int n = NumberOf(key);
  int mapped = -1;
  // For spreadsheets (threshold 6), 6 to 99 stay as they are and 5 is searched for in the table.
  if (n >= threshold_ && n <= kHighestNumber) {
    mapped = n;
  } else if (n >= 0 && n < threshold_) {
    for (int at = 0; at < kTableSize; ++at)
      if (table_[static_cast<size_t>(at)] == n) mapped = at;
  }
  if (mapped < 0) return false;
  out = MakeKey(mapped, defaultPrefix);
  return true;
}

int CABOldKeyMap::FreshNumber(bool defaultPrefix, const std::set<int>& taken) const {
  for (int n = stock_; n < CABBaseResource::kMaxRecords; ++n)
    if (!taken.count(n) && !record_->IsNumberListed(n, defaultPrefix)) return n;
  return -1;
}

void CABOldKeyMap::Plan(int first, int last, bool defaultPrefix,
                        const std::function<bool(const std::string&)>& oldHas) {
  // Kept numbers are all gathered before any clash is settled: if label 35 clashes and old label
  // 36 keeps its number, 35 must skip 36 and try 37.
  std::set<int> taken;  // numbers the imported records keep
  std::vector<std::string> clashing;
  for (int u = first; u <= last; ++u) {
    const std::string key = MakeKey(u, defaultPrefix);
    if (!oldHas(key)) continue;
    const bool present = defaultPrefix ? record_->IsDefaultKeyListed(key) : record_->IsKeyInUse(key);
    if (present)
      clashing.push_back(key);
    else
      taken.insert(u);
  }
  for (const std::string& key : clashing) {
    // With no number left the record is not imported rather than written
    // over a present one.
    const int n = FreshNumber(defaultPrefix, taken);
    // Reserves the number so that the next clashing key cannot receive it too.
    if (n >= 0) taken.insert(n);
    moved_[key] = n >= 0 ? MakeKey(n, defaultPrefix) : std::string();
  }
}

void CABOldKeyMap::PlanUserNumbers(int first, int last, const std::function<bool(const std::string&)>& oldHas) {
  // Each call has its own taken set, so a record and its default copy can end up under different
  // numbers.
  Plan(first, last, false, oldHas);
  Plan(first, last, true, oldHas);
}
