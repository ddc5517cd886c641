// Exports a full book of 2,002 addresses, every field, as comma-delimited
// text: the records made current one by one, each field's text fetched,
// quoted where needed and written, the file synced and renamed into place.
// Run from the build folder:
//   build/bench/ExportCsvBench

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/QuietPrompts.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABBookWalk.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/ExportRun.h"
#include "tests/support/TempHome.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

void BM_ExportFullBookAsCsv(benchmark::State& state) {
  TempHome home;
  QuietPrompts prompts;
  const std::string book = home.Path("Full.AB2");
  FixtureBooks::CopyFullBookTo(book);
  ProgramOptions options;
  CABAddressDatabase db;
  db.StartSession(true);
  db.OpenFile(book, "");
  CKelvorDocData doc(options);
  doc.SetDatabase(&db);
  std::vector<int32_t> rows;
  for (CABBookWalk walk(db, 0, CABBookWalk::Direction::kForward); walk.IsOnRecord(); walk.Step())
    rows.push_back(int32_t{walk.Record().id});
  int32_t include[kExchangeOrderSize] = {};
  std::fill(include, include + kExchangeFieldCount, 1);
  const std::string out = home.Path("full.txt");

  for (auto _ : state) CExportRun(doc).ExportText("Comma Delimited", out, rows, include);
  state.counters["records"] = static_cast<double>(rows.size());
  db.CloseFile();
}

}  // namespace

BENCHMARK(BM_ExportFullBookAsCsv)->Unit(benchmark::kMillisecond)->MinTime(2.0);
