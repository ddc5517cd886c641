#pragma once

// How a long backup or restore reports its progress: the command's progress
// dialog implements IBackupProgress (it keeps its window alive and moves its
// meter); CBackupMeter counts the bytes worked through and calls it once
// per hundredth of the total.

#include <cstdint>

class IBackupProgress {
 public:
  virtual ~IBackupProgress() = default;
  // The meter's new position, 0 to 100.
  virtual void SetMeter(int percent) = 0;
};

class CBackupMeter {
 public:
  // progress may be null (no meter is shown).
  CBackupMeter(IBackupProgress* progress, uint64_t total);

  void Start();
  void Advance(uint64_t bytes);
  void Finish();

 private:
  void Show(int percent);

  IBackupProgress* progress_;
  uint64_t total_;
  uint64_t step_;
  uint64_t done_ = 0;
  uint64_t sinceStep_ = 0;
};
