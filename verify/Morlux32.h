#pragma once

// The interface of the address-verification library libmorlux32.so: five
// functions with C linkage, found by name. A caller asks Z4Ready first and
// calls ProcessArray only when it gives 0; ProcessArray runs on the caller's
// thread and reports its progress through the caller's callback, from which
// the caller may call CancelHit.

#include "verify/engine/PS3553Data.h"
#include "verify/engine/VerifyBatch.h"

extern "C" {

// 1 when the loop reached the end of the array, 0 when it stopped on a cancel.
typedef int (*ProcessArrayFunction)(VerifyRecordArray* records, const VerifyProgress* progress);
// Always 1; prints nothing.
typedef int (*PrintPS3553Function)();
// The summary-form data of a new job: 17 empty texts.
typedef CPS3553Data (*Get3553DataFunction)();
// The postal database's status: 0 ready, 1 not resident, 2 not ready, 3 expired.
typedef int (*Z4ReadyFunction)();
// Stops the running ProcessArray after the record it is working on; nothing
// when none runs.
typedef void (*CancelHitFunction)();

}  // extern "C"

// The library's file name and the names of its functions.
namespace Morlux32 {
constexpr const char* kFileName = "libmorlux32.so";
constexpr const char* kProcessArray = "ProcessArray";
constexpr const char* kPrintPS3553 = "PrintPS3553";
constexpr const char* kGet3553Data = "Get3553Data";
constexpr const char* kZ4Ready = "Z4Ready";
constexpr const char* kCancelHit = "CancelHit";
}  // namespace Morlux32
