#include "core/store/EditBatch.h"

#include "core/store/ABDatabase.h"

CEditBatch::CEditBatch(CABDatabase& book) : book_(book) {
  own_ = !book.InBatch();
  open_ = !own_ || book.BeginBatch();
}

CEditBatch::~CEditBatch() {
  if (own_ && open_) book_.CancelBatch();
}

bool CEditBatch::Commit() {
  if (!open_) return false;
  open_ = false;
  return !own_ || book_.CommitBatch();
}
