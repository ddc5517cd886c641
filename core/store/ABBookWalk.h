#pragma once

// A walk over every record of an open book in the order of one of the
// engine's indexes. The walk reads each record into a buffer of its own, so
// the database's current record (unsaved changes included) is never touched.
// When the walk ends, however it ends (it runs out, the loop breaks or
// returns, or an exception leaves it), it puts back the database's remembered
// index and sets the engine's place on the current record again, so that the
// caller's own First/Next steps go on where they were.
//
// The engine steps from its one place, so the walk's body must not move it:
// no GotoRecord or LoadRecordInto and no other walk while this one runs.
// Reading card marks and writing records do not move it. The walk's reads
// share one read transaction (CABReadScope).
//
//   for (CABBookWalk walk(db, index, CABBookWalk::Direction::kBackward); walk.IsOnRecord(); walk.Step())
//     Use(walk.Record());

#include <memory>

#include "core/record/AddrRec.h"
#include "core/store/ABReadScope.h"

class CABDatabase;

class CABBookWalk {
 public:
  // kForward starts at the index's first record, kBackward at its last.
  enum class Direction { kForward, kBackward };

  // Reads the first record of the walk; a book that is not open or has no
  // records gives a walk that is at its end at once.
  CABBookWalk(CABDatabase& db, int index, Direction direction);
  ~CABBookWalk();
  CABBookWalk(const CABBookWalk&) = delete;
  CABBookWalk& operator=(const CABBookWalk&) = delete;

  // False once the walk has passed its last record.
  bool IsOnRecord() const { return onRecord_; }
  // Reads the next record in the walk's direction; false at the end.
  bool Step();
  // The record the walk is on; valid while IsOnRecord.
  const AddrRec& Record() const { return *rec_; }

 private:
  CABDatabase& db_;
  CABReadScope reads_;
  Direction direction_;
  std::unique_ptr<AddrRec> rec_;
  std::unique_ptr<AddrRecExt> ext_;
  int savedIndex_;
  bool onRecord_ = false;
};
