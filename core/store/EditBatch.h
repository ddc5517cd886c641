#pragma once

// One transaction of a book around the writes made while it lives: a batch
// of its own, or, when the book's owner holds a batch open already (an
// import), that batch, whose owner then commits it. Writes that were not
// committed are dropped when it ends.

#include <functional>

class CABDatabase;

class CEditBatch {
 public:
  // The moments of a batch of its own, in order: begun, its writes made and
  // the commit about to start, committed. Tests that end the process at a
  // moment watch them; nothing else does.
  enum class Phase { kBegun, kCommitting, kCommitted };

  explicit CEditBatch(CABDatabase& book);
  ~CEditBatch();
  CEditBatch(const CEditBatch&) = delete;
  CEditBatch& operator=(const CEditBatch&) = delete;

  // False when the book could not start a batch: nothing may be written.
  bool IsOpen() const { return open_; }
  // Puts the writes on disk together (in a batch of the owner's: leaves
  // that to the owner); false when they are not.
  [[nodiscard]] bool Commit();

  // Called at each moment of every batch of its own, with its book; none
  // when empty.
  static void SetPhaseHook(std::function<void(Phase, const CABDatabase&)> hook);

 private:
  void Reach(Phase phase) const;

  CABDatabase& book_;
  // Whether this object began the batch (and so ends it).
  bool own_ = false;
  bool open_ = false;
};
