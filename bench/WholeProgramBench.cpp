// The whole program as a user meets it: the real kelvor started under the
// display of the run (run.sh starts Xvfb), on a full book of 2,002 addresses,
// timed from the launch of the process (and from the start of the document
// open) to the first painted address list; cold (the list cache does not
// match the book, so every record is read, and the book's file is out of
// the page cache, so it is read from the disk) and warm (the cache of the
// previous run's close matches, the file in memory). Also the start-up to
// the window painted and taking input, with no book. The program prints its own times when
// KELVOR_BENCH_LAUNCH_NS is set and closes itself the ordinary way.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "app/KelvorApp.h"
#include "bench/ProgramRun.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABProgramSettings.h"
#include "entry/settings/OptionsWizard.h"
#include "platform/Profile.h"
#include "tests/support/TempHome.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

// A home whose settings start the program straight to its window: no splash,
// Welcome, Tip of the Day, wizard or survey, and no desktop reopened.
struct QuietHome {
  TempHome home;
  std::string book = home.Path("Full.AB2");

  QuietHome() {
    FixtureBooks::CopyFullBookTo(book);
    ProgramOptions options;
    CABProgramSettings settings;
    settings.Load(options);
    options.splash = false;
    options.saveDesktop = false;
    settings.Save(options);
    Profile::Get().WriteInt(COptionsWizard::kSection, COptionsWizard::kShowKey, 0);
    Profile::Get().WriteInt(CKelvorApp::kProgramSection, CKelvorApp::kRunCountKey, CKelvorApp::kSurveyRun);
    CABConfigFile config;
    config.PutTip(0, 0);
    config.PutWelcome(0);
  }
};

QuietHome& Home() {
  static QuietHome home;
  return home;
}

// Runs kelvor (on the book when given) and returns the times it printed for
// the awaited moment: from launch and from the open.
bool RunProgram(const std::string& book, const char* awaited, double& fromLaunch, double& fromOpen) {
  CProgramRun run;
  std::vector<std::string> argv{KELVOR_PROGRAM};
  if (!book.empty()) argv.push_back(book);
  if (!run.Run(argv, {}, "KELVOR_BENCH_LAUNCH_NS")) return false;
  std::istringstream lines(run.Output());
  for (std::string word; lines >> word;)
    if (word == awaited) return static_cast<bool>(lines >> fromLaunch >> fromOpen);
  return false;
}

// A new modification time makes the stored list image stale.
void Touch(const std::string& path) { utimensat(AT_FDCWD, path.c_str(), nullptr, 0); }

// Puts the file (and the database's files beside it, where there are) out
// of the page cache, so that the next open reads it from the disk: its
// pages written back first, then dropped.
void DropFromPageCache(const std::string& path) {
  for (const std::string& file : {path, path + "-wal", path + "-shm", path + "-journal"}) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
  }
}

void OpenToPaint(benchmark::State& state, bool cold) {
  QuietHome& home = Home();
  double launch = 0, open = 0, openTotal = 0;
  if (!cold && !RunProgram(home.book, "painted", launch, open)) state.SkipWithError("kelvor did not paint its list");
  for (auto _ : state) {
    if (cold) {
      Touch(home.book);
      DropFromPageCache(home.book);
    }
    if (!RunProgram(home.book, "painted", launch, open)) {
      state.SkipWithError("kelvor did not paint its list");
      break;
    }
    state.SetIterationTime(launch / 1000);
    openTotal += open;
  }
  state.counters["from_open_ms"] = openTotal / static_cast<double>(state.iterations());
}

void BM_ProgramOpenToPaintCold(benchmark::State& state) { OpenToPaint(state, true); }
BENCHMARK(BM_ProgramOpenToPaintCold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_ProgramOpenToPaintWarm(benchmark::State& state) { OpenToPaint(state, false); }
BENCHMARK(BM_ProgramOpenToPaintWarm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_ProgramStartToUsableWindow(benchmark::State& state) {
  Home();
  double launch = 0, open = 0;
  for (auto _ : state) {
    if (!RunProgram("", "usable", launch, open)) {
      state.SkipWithError("kelvor did not start");
      break;
    }
    state.SetIterationTime(launch / 1000);
  }
}
BENCHMARK(BM_ProgramStartToUsableWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
