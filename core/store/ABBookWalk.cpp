#include "core/store/ABBookWalk.h"

#include "core/store/ABDatabase.h"
#include "kordex/Kordex32.h"

CABBookWalk::CABBookWalk(CABDatabase& db, int index, Direction direction)
    : db_(db),
      reads_(&db),
      direction_(direction),
      rec_(std::make_unique<AddrRec>()),
      ext_(std::make_unique<AddrRecExt>()),
      savedIndex_(db.m_rememberedIndex) {
  rec_->ext = ext_.get();
  onRecord_ = direction_ == Direction::kForward ? db_.FirstIn(index, rec_.get()) : db_.LastIn(index, rec_.get());
}

CABBookWalk::~CABBookWalk() {
  db_.m_rememberedIndex = savedIndex_;
  // Reading the current record's stored copy into the walk's buffer puts the
  // engine's place back on it without changing the record or the last result.
  const AddrRec* current = db_.GetCurrent();
  if (db_.CanUseFile() && current && current->id > 0)
    db_.CallEngine(kordex::kOpGotoRecord, 0, kordex::KordexValue(current->id), rec_.get());
}

bool CABBookWalk::Step() {
  if (onRecord_) onRecord_ = direction_ == Direction::kForward ? db_.NextIn(rec_.get()) : db_.PrevIn(rec_.get());
  return onRecord_;
}
