// Import and export of a full book of 2,002 realistic addresses, beside the
// same work done by abook (Debian package abook) on the same rows in the
// same run:
// - import: every address added to a new book through the database object,
//   as an import adds them (one batch); abook converts the same rows from CSV to its book;
// - export: the open book walked and written as CSV; abook converts its book
//   to CSV.
// The book files' sizes are reported as counters (bytes).

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/CsvWalkWriter.h"
#include "core/store/ABBookWalk.h"
#include "bench/ProgramRun.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "tests/support/TempHome.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

constexpr const char* kAbook = "/usr/bin/abook";

double FileSize(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<double>(info.st_size) : -1;
}

// A record with its extension, as an import holds it before adding it.
struct HeldRecord {
  AddrRec rec{};
  AddrRecExt ext{};
};

// The full book open with its data services.
struct OpenBook {
  ProgramOptions options;
  CABAddressDatabase db;
  CKelvorDocData data{options};

  explicit OpenBook(const std::string& path) {
    db.StartSession(true);
    if (!db.OpenFile(path, "")) std::abort();
    data.SetDatabase(&db);
  }
  ~OpenBook() { db.CloseFile(); }
};

// The shared material: the full book, its records in memory, the same rows
// as CSV and abook's book made from them.
struct Material {
  TempHome home;
  std::string book = home.Path("Full.AB2");
  std::string csv = home.Path("rows.csv");
  std::string abookBook = home.Path("abook.book");
  std::vector<std::unique_ptr<HeldRecord>> records;

  Material() {
    FixtureBooks::CopyFullBookTo(book);
    OpenBook open(book);
    for (CABBookWalk walk(open.db, kordex::kIndexById, CABBookWalk::Direction::kForward); walk.IsOnRecord();
         walk.Step()) {
      auto held = std::make_unique<HeldRecord>();
      held->rec.ext = &held->ext;
      CABDatabase::CopyRecord(&held->rec, &walk.Record());
      records.push_back(std::move(held));
    }
    if (CCsvWalkWriter(open.data).Write(csv) != FixtureBooks::kRecords) std::abort();
    if (!AbookConvert("allcsv", csv, "abook", abookBook)) std::abort();
  }

  static bool AbookConvert(const char* from, const std::string& in, const char* to, const std::string& out) {
    CProgramRun run;
    return run.Run({kAbook, "--convert", "--informat", from, "--infile", in, "--outformat", to, "--outfile", out});
  }
};

Material& Shared() {
  static Material material;
  return material;
}

void AddAll(const std::string& path) {
  CABAddressDatabase db;
  if (!db.StartSession(true) || !db.CreateFile(path) || !db.BeginBatch()) std::abort();
  for (const auto& held : Shared().records) {
    CABDatabase::CopyRecord(db.GetCurrent(), &held->rec);
    if (!db.AddRecord()) std::abort();
  }
  if (!db.CommitBatch()) std::abort();
  db.CloseFile();
}

void BM_ImportThroughDatabase(benchmark::State& state) {
  Material& material = Shared();
  static int made = 0;  // one new book per run, over every repetition
  std::string path;
  for (auto _ : state) {
    state.PauseTiming();
    path = material.home.Path("Import" + std::to_string(++made) + ".AB2");
    state.ResumeTiming();
    AddAll(path);
  }
  state.counters["file_bytes"] = FileSize(path);
}
BENCHMARK(BM_ImportThroughDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Times one abook conversion per iteration; the output file's size is a counter.
void AbookConversion(benchmark::State& state, const char* from, const std::string& in, const char* to,
                     const std::string& out) {
  for (auto _ : state) {
    std::remove(out.c_str());  // abook does not write over a file
    CProgramRun run;
    if (!run.Run({kAbook, "--convert", "--informat", from, "--infile", in, "--outformat", to, "--outfile", out}))
      state.SkipWithError("abook failed");
    state.SetIterationTime(run.ElapsedMs() / 1000);
  }
  state.counters["file_bytes"] = FileSize(out);
}

void BM_AbookImport(benchmark::State& state) {
  Material& material = Shared();
  AbookConversion(state, "allcsv", material.csv, "abook", material.home.Path("abook-import.book"));
}
BENCHMARK(BM_AbookImport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_ExportCsv(benchmark::State& state) {
  Material& material = Shared();
  const std::string out = material.home.Path("export.csv");
  for (auto _ : state) {
    OpenBook open(material.book);
    if (CCsvWalkWriter(open.data).Write(out) != FixtureBooks::kRecords) std::abort();
  }
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_AbookExport(benchmark::State& state) {
  Material& material = Shared();
  AbookConversion(state, "abook", material.abookBook, "csv", material.home.Path("abook-export.csv"));
}
BENCHMARK(BM_AbookExport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
