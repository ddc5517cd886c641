#pragma once

// One transaction of thePrintStore for the life of the object: it holds a use
// of the store (so the file stays open) and a batch. Commit keeps the writes
// made since it was made; without a successful Commit the destructor drops
// them. A user action that writes several records (Save As, Delete, Defaults)
// makes one, so that a kill leaves all of its writes or none.

class CABPrintStoreBatch {
 public:
  CABPrintStoreBatch();
  ~CABPrintStoreBatch();
  CABPrintStoreBatch(const CABPrintStoreBatch&) = delete;
  CABPrintStoreBatch& operator=(const CABPrintStoreBatch&) = delete;

  // False when the batch could not begin: the store is closed or refused
  // ("PutRes unsuccessful" has been shown).
  bool Begun() const { return begun_; }
  // Commits; false, keeping nothing, when the batch did not begin, an inner
  // batch was cancelled or the file refused ("PutRes unsuccessful" is shown
  // for a refused commit). The batch has ended either way.
  bool Commit();
  // Drops the writes now (the destructor would at its end), so that what
  // follows reads the store as it was.
  void Cancel();

 private:
  bool open_ = false;
  bool begun_ = false;
};
