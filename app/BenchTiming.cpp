/*
 * Reports elapsed milliseconds from two steady-clock starts: the launch time in the environment
 * and the one MarkOpen stores.
 */
#include "app/BenchTiming.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kLaunchVariable = "KELVOR_BENCH_LAUNCH_NS";
constexpr double kNsPerMs = 1e6;

}  // namespace

int64_t CBenchTiming::openStart_ = -1;

int64_t CBenchTiming::Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int64_t CBenchTiming::Launch() {
  const char* value = std::getenv(kLaunchVariable);
  // Text that is no number gives 0, which IsOn treats as off, like -1.
  return value && *value ? std::strtoll(value, nullptr, 10) : -1;
}

bool CBenchTiming::IsOn() { return Launch() > 0; }

void CBenchTiming::MarkOpen() { openStart_ = Now(); }

void CBenchTiming::Report(const std::string& what) {
  const int64_t now = Now();
  const double fromOpen = openStart_ < 0 ? -1.0 : static_cast<double>(now - openStart_) / kNsPerMs;
  // With now 2500000 ns after launch and no open marked, the figures are 2.500 and -1.000.
  std::printf("%s %.3f %.3f\n", what.c_str(), static_cast<double>(now - Launch()) / kNsPerMs, fromOpen);
  std::fflush(stdout);
}
