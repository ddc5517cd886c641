#pragma once

// What a keyed file's open result says of its bytes, for the store opener.

#include "platform/durable/StoreOpener.h"

namespace KorctlVerdict {

// The verdict on a file whose open gave result (a Korctl40 result): sound,
// damaged (not a keyed file, or one keyed another way), or nothing to say of
// the bytes (busy, I/O, memory).
CStoreOpener::Verdict Of(int result);

}  // namespace KorctlVerdict
