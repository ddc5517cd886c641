#pragma once

// Whole-program timing for benchmarks only. A benchmark starts the program
// with KELVOR_BENCH_LAUNCH_NS set to the steady-clock time (in nanoseconds)
// at which it launched the process; the program then prints, on its standard
// output, the milliseconds from that launch (and from the start of the
// document open) to the moment the benchmark waits for, and closes itself
// the ordinary way. Without the variable nothing here does anything.

#include <cstdint>
#include <string>

class CBenchTiming {
 public:
  // True when a benchmark started the program.
  static bool IsOn();
  // The document open starts now.
  static void MarkOpen();
  // Prints one line: "<what> <ms since launch> <ms since the open began>"
  // (the last is -1 when no open was marked).
  static void Report(const std::string& what);

 private:
  static int64_t Now();
  static int64_t Launch();
  static int64_t openStart_;
};
