#pragma once

// Kills aimed by what the killed process reports. A child process runs one
// edit of an address book and reports, through a pipe, the moments of the
// book's batches (CEditBatch::Phase): begun, committing, committed. The
// parent waits until the book's batch has begun, waits the chosen time and
// kills the child (SIGKILL); the last moment the child reported tells where
// the kill landed. A loop of kills counts its landings and fails when too
// few landed inside the write it tests, so that a busy machine, which may
// let every kill land before the edit starts, cannot pass it unseen.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/store/ABDatabase.h"
#include "core/store/EditBatch.h"

namespace aimed {

// Where a kill landed in the edit's write.
enum class Landing {
  kBefore,  // the book's batch had not begun
  kInside,  // begun, not committed
  kAfter,   // committed
};

struct Run {
  Landing landing = Landing::kBefore;
  // From the report of the batch's start to that of its commit, when the
  // child reported both before it was killed.
  std::chrono::microseconds write{0};
  bool reported = true;  // false when the child said nothing in time
};

// The child's reports, one byte each.
constexpr char kReady = 'r';
constexpr char kBegun = 'b';
constexpr char kCommitting = 'c';
constexpr char kCommitted = 'd';

// How long the parent waits for a report before it gives up.
constexpr int kReportWaitMs = 120000;

inline bool ReadReport(int fd, char& report, int waitMs) {
  pollfd watched{fd, POLLIN, 0};
  if (poll(&watched, 1, waitMs) <= 0) return false;
  return read(fd, &report, 1) == 1;
}

// Runs work in a child process, reporting the moments of the batches of the
// book at bookPath, and kills it `delay` after the first batch began (when
// delay is negative: once it committed, a run that measures the write).
inline Run RunAndAim(const std::string& bookPath, const std::function<void()>& work, std::chrono::microseconds delay) {
  Run run;
  int ends[2];
  if (pipe(ends) != 0) return run;
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(ends[0]);
    const int out = ends[1];
    CEditBatch::SetPhaseHook([out, bookPath](CEditBatch::Phase phase, const CABDatabase& db) {
      if (db.GetPath() != bookPath) return;
      const char report = phase == CEditBatch::Phase::kBegun        ? kBegun
                          : phase == CEditBatch::Phase::kCommitting ? kCommitting
                                                                    : kCommitted;
      if (write(out, &report, 1) != 1) _exit(1);
    });
    if (write(out, &kReady, 1) != 1) _exit(1);
    work();
    for (;;) pause();
  }
  close(ends[1]);
  char report = 0;
  bool begun = false, committed = false;
  std::chrono::steady_clock::time_point begunAt, committedAt;
  const auto note = [&](char r) {
    if (r == kBegun && !begun) {
      begun = true;
      begunAt = std::chrono::steady_clock::now();
    }
    if (r == kCommitted && !committed) {
      committed = true;
      committedAt = std::chrono::steady_clock::now();
    }
  };
  while (!begun && ReadReport(ends[0], report, kReportWaitMs)) note(report);
  run.reported = begun;
  if (begun && delay.count() >= 0) std::this_thread::sleep_for(delay);
  while (begun && delay.count() < 0 && !committed && ReadReport(ends[0], report, kReportWaitMs)) note(report);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  while (ReadReport(ends[0], report, 0)) note(report);
  close(ends[0]);
  run.landing = committed ? Landing::kAfter : begun ? Landing::kInside : Landing::kBefore;
  if (committed) run.write = std::chrono::duration_cast<std::chrono::microseconds>(committedAt - begunAt);
  return run;
}

// The landings of a loop's kills, and the length of the write its kills
// aim at: measured by runs that commit before they are killed, and adjusted
// by where each kill landed.
class Aim {
 public:
  explicit Aim(unsigned seed) : random_(seed) {}

  // Measures the write with a run killed after its commit.
  void Measure(const Run& run) { Note(run.write); }
  // A delay somewhere in the write as long as it was last measured (and a
  // little beyond it).
  std::chrono::microseconds NextDelay() {
    std::uniform_int_distribution<int64_t> within(0, write_.count() + write_.count() / 5);
    return std::chrono::microseconds(within(random_));
  }
  // A kill that came after the commit was aimed too late: the window the
  // delays are drawn from shrinks (the write that run reports ends only when
  // the kill is seen, so it would lengthen the window); a kill inside lets
  // it grow back a little, so that the window settles where most kills land
  // inside the write whatever the machine's load.
  void Count(const Run& run) {
    ++landed_[static_cast<int>(run.landing)];
    if (run.landing == Landing::kAfter) write_ = std::max(kShortest, write_ * 3 / 4);
    if (run.landing == Landing::kInside) write_ += write_ / 10;
  }
  int Landed(Landing landing) const { return landed_[static_cast<int>(landing)]; }
  int Kills() const { return landed_[0] + landed_[1] + landed_[2]; }
  std::string Text() const {
    char text[160];
    std::snprintf(text, sizeof text, "%d kills: %d before the write, %d inside it, %d after its commit (write ~%lld us)",
                  Kills(), landed_[0], landed_[1], landed_[2], static_cast<long long>(write_.count()));
    return text;
  }
  // At least a quarter of the kills landed inside the write.
  void ExpectAimed() const {
    EXPECT_GE(4 * Landed(Landing::kInside), Kills()) << "too few kills landed inside the write: " << Text();
  }

 private:
  void Note(std::chrono::microseconds write) {
    if (write.count() > 0) write_ = write;
  }

  static constexpr std::chrono::microseconds kShortest{100};

  std::mt19937 random_;
  std::chrono::microseconds write_{1000};
  int landed_[3] = {0, 0, 0};
};

}  // namespace aimed
