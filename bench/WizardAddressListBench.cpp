// The print wizard's address pages list every address of the browser when
// the user goes on from the kind page: the list of the full book (2,002
// addresses) with each record's text and id.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "printwizard/WizardAddressList.h"
#include "tests/support/TempHome.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

void BM_ListFullBook(benchmark::State& state) {
  TempHome home;
  const std::string path = home.Path("Full.AB2");
  FixtureBooks::CopyFullBookTo(path);
  CABAddressDatabase db;
  if (!db.StartSession(true) || !db.OpenFile(path, "")) std::abort();
  ProgramOptions options;
  CKelvorDocData book(options);
  book.SetDatabase(&db);
  std::vector<int32_t> ids;
  for (bool more = db.First(0); more; more = db.Next()) ids.push_back(db.GetCurrent()->id);
  for (auto _ : state) {
    const WizardAddressList list(book, ids, true);
    benchmark::DoNotOptimize(list.Rows().data());
  }
  state.counters["rows"] = static_cast<double>(ids.size());
  db.CloseFile();
}
BENCHMARK(BM_ListFullBook)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
