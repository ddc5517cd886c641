#pragma once

// Writes back one address as the verification library would have matched
// it: its primary address becomes kMatchedLine1 with a ZIP+4 code, through
// the write-back the results dialog's OK runs (every field of the address).

#include <gtest/gtest.h>

#include <cstdint>

#include "comms/verify/VerifyEntries.h"
#include "comms/verify/VerifyWriteBack.h"
#include "core/store/ABDatabase.h"
#include "verify/ams/AmsFields.h"
#include "verify/engine/VerifyTexts.h"

inline constexpr char kMatchedLine1[] = "77 VERIFIED WAY";

inline void WriteBackMatched(CABDatabase& db, CKelvorDocData& data, int32_t id) {
  constexpr int kWholeAddress = 2;
  CVerifyEntries entries;
  ASSERT_TRUE(db.GotoRecord(id));
  entries.AddVerifyRecords(data, false);
  VerifyRecordArray* array = entries.Array();
  ASSERT_EQ(array->count, 1);
  AmsFields::Write(array->records[0]->addressLine1, kMatchedLine1);
  AmsFields::Write(array->records[0]->zip, "12345-6789");
  AmsFields::Write(array->records[0]->message, VerifyTexts::kMatched);
  ASSERT_TRUE(CVerifyWriteBack::WriteBackVerified(db, entries, kWholeAddress));
}
