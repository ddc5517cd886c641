#pragma once

#include <signal.h>
#include <sys/resource.h>

// While it lives, no file of the process can grow past its first byte, as
// on a full disk: a write that needs room fails (EFBIG) and reading goes on.
// A database write fails at its journal. The signal that such a write would
// raise is ignored, so the write returns its failure instead of ending the
// process. Works for any user, root included (unlike file permissions).
class WritesRefused {
 public:
  WritesRefused() : previousSignal_(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit refused = previous_;
    refused.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &refused);
  }
  ~WritesRefused() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previousSignal_);
  }
  WritesRefused(const WritesRefused&) = delete;
  WritesRefused& operator=(const WritesRefused&) = delete;

 private:
  sighandler_t previousSignal_;
  rlimit previous_{};
};
