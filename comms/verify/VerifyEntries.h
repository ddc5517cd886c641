#pragma once

// The addresses a verification run hands to the library: one VerifyRecord
// for the primary address of each chosen record and, when asked, one for its
// secondary address, all owned here for the whole run.

#include <cstdint>
#include <memory>
#include <vector>

#include "verify/engine/VerifyBatch.h"

class CKelvorDocData;

class CVerifyEntries {
 public:
  // Empties the texts and zeroes the two integers.
  static void InitVerifyRecord(VerifyRecord& record);

  // Adds the entries of the database's current record: its primary address
  // (a ZIP code of six characters or more sent as its first five), and with
  // second its secondary address (the ZIP code whole). The name is the first
  // and last name, else the organisation. Texts longer than their fields are
  // cut. Returns 1.
  int AddVerifyRecords(CKelvorDocData& data, bool second);

  size_t Size() const { return records_.size(); }
  const VerifyRecord* At(size_t i) const { return pointers_.at(i); }
  // The array as the library takes it, valid while no entry is added.
  VerifyRecordArray* Array();

 private:
  std::vector<std::unique_ptr<VerifyRecord>> records_;
  std::vector<VerifyRecord*> pointers_;
  VerifyRecordArray array_{};
};
