/*
 * Pairs a successful BeginRead with one EndRead.
 */
#include "core/store/ABReadScope.h"

#include "core/store/ABDatabase.h"

// A failed BeginRead leaves db_ null, so nothing is ended.
CABReadScope::CABReadScope(CABDatabase* db) : db_(db && db->BeginRead() ? db : nullptr) {}

CABReadScope::~CABReadScope() {
  if (db_) db_->EndRead();
}
