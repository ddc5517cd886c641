/*
 * Opens a batch on the book, or joins the one already open, and records which it did. That
 * ownership decides everything later: a joined batch is neither committed nor cancelled here.
 * Commit clears the open flag first, so the destructor cancels only an owned batch for which
 * Commit was not called.
 */
#include "core/store/EditBatch.h"

#include <utility>

#include "core/store/ABDatabase.h"

namespace {

std::function<void(CEditBatch::Phase, const CABDatabase&)>& PhaseHook() {
  static std::function<void(CEditBatch::Phase, const CABDatabase&)> hook;
  return hook;
}

}  // namespace

CEditBatch::CEditBatch(CABDatabase& book) : book_(book) {
  own_ = !book.InBatch();
  open_ = !own_ || book.BeginBatch();
  if (own_ && open_) Reach(Phase::kBegun);
}

CEditBatch::~CEditBatch() {
  if (own_ && open_) book_.CancelBatch();
}

bool CEditBatch::Commit() {
  if (!open_) return false;
  open_ = false;
  if (!own_) return true;
  Reach(Phase::kCommitting);
  const bool committed = book_.CommitBatch();
  if (committed) Reach(Phase::kCommitted);
  return committed;
}

void CEditBatch::SetPhaseHook(std::function<void(Phase, const CABDatabase&)> hook) { PhaseHook() = std::move(hook); }

void CEditBatch::Reach(Phase phase) const {
  if (PhaseHook()) PhaseHook()(phase, book_);
}
