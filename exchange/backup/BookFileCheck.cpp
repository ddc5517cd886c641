/*
 * Lets the engine decide: a file passes only when KordexBook::Open returns kDone.
 */
#include "exchange/backup/BookFileCheck.h"

#include <memory>

#include "kordex/Kordex32.h"
#include "kordex/KordexBook.h"

bool CEngineBookCheck::IsAddressBook(const std::string& path) const {
  std::unique_ptr<KordexBook> book;
  return KordexBook::Open(path, true, book) == kordex::kDone;
}
