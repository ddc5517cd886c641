/*
 * Sorts open results by whether they say anything about the file's bytes; results not listed count
 * as kNotRead.
 */
#include "kordex/KordexVerdict.h"

#include "kordex/Kordex32.h"

namespace KordexVerdict {

CStoreOpener::Verdict Of(int result) {
  if (result == kordex::kDone) return CStoreOpener::Verdict::kSound;
  if (result == kordex::kNotABook || result == kordex::kDamaged) return CStoreOpener::Verdict::kDamaged;
  return CStoreOpener::Verdict::kNotRead;
}

}  // namespace KordexVerdict
