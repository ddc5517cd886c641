// Replaces a word across a full book of 2,002 addresses, as Search and
// Replace does without confirmation: every field the kind "All" reaches, the
// notes included, searched in every record, and the records that change
// written as one batch. Each pass runs on a fresh copy of the book. Prints
// the time of a pass against the 100 ms a user may wait.
// Run from the build folder:
//   build/bench/ReplaceBench

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "browser/search/ReplaceEngine.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "tests/support/TempHome.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

constexpr double kTargetMs = 100.0;
// "All" in the kinds of field.
constexpr int kAllKind = 3;

void BM_ReplaceWordAcrossFullBook(benchmark::State& state) {
  TempHome home;
  ProgramOptions options;
  double totalMs = 0;
  int passes = 0;
  int replaced = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string book = home.Path("Replace" + std::to_string(passes) + ".AB2");
    FixtureBooks::CopyFullBookTo(book);
    CABAddressDatabase db;
    db.StartSession(true);
    db.OpenFile(book, "");
    CKelvorDocData doc(options);
    doc.SetDatabase(&db);
    CReplaceEngine engine;
    engine.Init(doc);
    ReplaceRequest request;
    request.replaceKind = kAllKind;
    request.findText = "office";
    request.replacement = "desk";
    request.confirm = false;
    engine.Setup(request);
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    replaced = engine.Run(nullptr);
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++passes;

    state.PauseTiming();
    db.CloseFile();
    std::remove(book.c_str());
    state.ResumeTiming();
  }
  const double passMs = totalMs / passes;
  state.counters["replacements"] = replaced;
  state.counters["target ms"] = kTargetMs;
  state.SetLabel(passMs <= kTargetMs ? "within the 100 ms target" : "over the 100 ms target");
  std::printf("Replace across %d addresses: %.1f ms a pass (target %.0f ms)\n", FixtureBooks::kRecords, passMs,
              kTargetMs);
}

}  // namespace

// The batch reaches the disk at its end, so real time is what counts.
BENCHMARK(BM_ReplaceWordAcrossFullBook)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
