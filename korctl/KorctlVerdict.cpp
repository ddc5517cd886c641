/*
 * Maps an open result to a verdict, with any code not tested here counting as not read.
 */
#include "korctl/KorctlVerdict.h"

#include "korctl/Korctl40.h"

namespace KorctlVerdict {

CStoreOpener::Verdict Of(int result) {
  if (result == kKcOk) return CStoreOpener::Verdict::kSound;
  return result == kKcNotKeyedFile ? CStoreOpener::Verdict::kDamaged : CStoreOpener::Verdict::kNotRead;
}

}  // namespace KorctlVerdict
