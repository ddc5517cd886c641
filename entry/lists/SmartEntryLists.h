#pragma once

#include <array>

#include "entry/lists/SmartEntryList.h"
#include "entry/lists/SmartEntryPairList.h"

struct AddrRec;
class CABDatabase;

// The Smart Data Entry lists of one address book: 24 lists of values typed or
// stored before and the list of city/state pairs. A new object needs seeding
// and each of its lists holds kLeadingEmpty empty entries.
//
// The filling operations return 0, or -1 when an entry could not be stored
// for want of memory (the caller shows message 61269 and stops).
class CSmartEntryLists {
 public:
  // The lists by number.
  enum List {
    kFirstNames,         // 0 First Name, 95 Spouse First Name
    kLastNames,          // 1 Last Name, 97 Spouse Last Name
    kTitles,             // 2 Title
    kOrganizations,      // 4 Organization
    kJobTitles,          // 3 Job Title
    kAddressLine1,       // 5
    kAddressLine2,       // 6
    kStates,             // 8 State, 22 2nd State
    kZips,               // 9 Zip, 23 2nd Zip
    kCountries,          // 10 Country, 24 2nd Country
    kWorkPhones,         // 11
    kHomePhones,         // 13
    kFaxes,              // 15
    kSecAddressLine1,    // 19
    kSecAddressLine2,    // 20
    kSecPhones,          // 25
    kCustomPhones1,      // 39
    kCustomPhones2,      // 42
    kCustomFields1,      // 16
    kCustomFields2,      // 17
    kCustomFields3,      // 109
    kEventTitles,        // 44 Event Title 1, 45 Event Title 2
    kPagers,             // 90
    kCellularPhones,     // 91
    kListCount
  };
  static constexpr int kLeadingEmpty = 50;

  CSmartEntryLists();

  // Adds the fields of a saved record (and of its extension, when it has
  // one) through the adding operations: a full list drops its greatest entry
  // to take the new one.
  int AddRecord(const AddrRec& rec);

  // Adds the fields that a book's list load feeds from a record it meets,
  // through the inserting operations: a full list takes nothing more.
  int AddFromLoad(const AddrRec& rec);
  // AddFromLoad of the database's current record; nothing is added when the
  // database has none.
  int AddFromStore(const CABDatabase& database);

  // The one-time fill from the string table: city/state pairs, state and
  // province names with their codes, titles and event titles. Does nothing
  // once it has run.
  int SeedDefaults();

  bool NeedsSeeding() const { return needsSeeding_; }
  CSmartEntryList& GetList(List list) { return lists_[list]; }
  const CSmartEntryList& GetList(List list) const { return lists_[list]; }
  CSmartEntryPairList& GetPairList() { return pairs_; }
  const CSmartEntryPairList& GetPairList() const { return pairs_; }

 private:
  // Feeds the record's fields; bookLoad restricts them to those a book's
  // list load feeds and inserts instead of adding.
  void Feed(const AddrRec& rec, bool bookLoad);
  void SeedPairs();
  void SeedStates();
  void SeedList(List list, int firstId, int lastId);

  bool needsSeeding_ = true;
  std::array<CSmartEntryList, kListCount> lists_;
  CSmartEntryPairList pairs_;
};
