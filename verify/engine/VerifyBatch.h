#pragma once

// What a batch verification takes across the library's C interface: the
// array of records and the caller's progress callback with its messages.

#include <cstdint>

#include "verify/engine/VerifyRecord.h"

extern "C" {

// The records to verify: count element pointers, each to a record or null.
// The caller owns the array and the records; the library reads and writes the
// records in place and keeps no pointer to them.
struct VerifyRecordArray {
  VerifyRecord** records;
  int32_t count;
};

// The progress messages.
enum VerifyMessage : int32_t {
  WM_VERIFY_STEP = 0x709,  // one more record is finished: advance the count shown, then let the windows run
  WM_VERIFY_PUMP = 0x70A,  // let the windows run now
};

// Where the progress messages go: send(context, message); its result is
// ignored.
struct VerifyProgress {
  void (*send)(void* context, int32_t message);
  void* context;
};

}  // extern "C"
