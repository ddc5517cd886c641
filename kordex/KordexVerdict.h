#pragma once

// What a book's open result says of its bytes, for the store opener.

#include "platform/durable/StoreOpener.h"

namespace KordexVerdict {

// The verdict on a file whose open gave result (a Kordex32 result): sound,
// damaged (no book, or a damaged one), or nothing to say of the bytes
// (locked, I/O, memory, a book of a later version, which is left as it is).
CStoreOpener::Verdict Of(int result);

}  // namespace KordexVerdict
