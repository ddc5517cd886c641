/*
 * Turns byte counts into percentages, moving the meter only when a full step has gathered.
 */
#include "exchange/backup/BackupProgress.h"

CBackupMeter::CBackupMeter(IBackupProgress* progress, uint64_t total)
    : progress_(progress), total_(total), step_(total / 100 > 0 ? total / 100 : 1) {}

void CBackupMeter::Start() { Show(0); }

void CBackupMeter::Advance(uint64_t bytes) {
  done_ += bytes;
  sinceStep_ += bytes;
  if (sinceStep_ < step_) return;
  sinceStep_ = 0;
  // A total of 0 takes the first branch, which keeps the division from dividing by zero.
  Show(done_ >= total_ ? 100 : static_cast<int>(done_ * 100 / total_));
}

void CBackupMeter::Finish() { Show(100); }

void CBackupMeter::Show(int percent) {
  if (progress_ != nullptr) progress_->SetMeter(percent);
}
