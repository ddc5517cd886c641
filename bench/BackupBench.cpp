// Backs up a full book of 2,002 addresses into a backup set and restores it,
// beside gzip -6 and gunzip of the same file in the same run (bench/run.sh
// runs the repetitions interleaved). Run from the build folder:
//   build/bench/BackupBench

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/ProgramRun.h"
#include "exchange/backup/BackupSetReader.h"
#include "exchange/backup/BackupSetWriter.h"
#include "exchange/backup/BookFileCheck.h"
#include "exchange/backup/VolumeSpace.h"
#include "tests/support/TempHome.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

// Times four operations on one shared set of files: backup, restore, gzip and gunzip. The first
// benchmark to run builds the files, including one backup set and one gzip file, so restore and
// gunzip have input in whatever order the benchmarks run. Each benchmark passes its step to a
// common timing loop, which reports an error if the step returns false. Requests for another disk
// are answered with false.
class CNoSecondDisk : public IBackupDiskPrompt, public IRestoreDiskPrompt {
 public:
  bool InsertBackupDisk(int, BackupError) override { return false; }
  bool InsertRestoreDisk(int, BackupError) override { return false; }
};

// The full book, its backup set and its gzip file, made once per run.
struct Material {
  // Declared first because the path initializers below call it, and members are initialized in
  // declaration order.
  TempHome home;
  std::string book = home.Path("Book.AB2");
  std::string set = home.Path("ABBACK");
  std::string gz = home.Path("Book.AB2.gz");
  std::string restored = home.Path("restored");
  CVolumeSpace space;
  CNoSecondDisk prompt;

  Material() {
    FixtureBooks::CopyFullBookTo(book);
    std::filesystem::create_directory(restored);
    if (!Backup() || !Gzip()) std::abort();
  }
  bool Backup() {
    CBackupSetWriter writer(space, prompt, nullptr);
    // The && stops at the first failure, so the book is backed up only once the first piece
    // exists.
    return writer.CreateFirstPiece(set) == BackupError::kOk && writer.BackupFile(book) == BackupError::kOk;
  }
  bool Restore() {
    CEngineBookCheck check;
    CBackupSetReader reader(prompt, nullptr, space, check);
    return reader.Open(set + ".001") == BackupError::kOk && reader.RestoreInto(restored) == BackupError::kOk;
  }
  // With -c gzip writes to standard output and keeps the book, which later steps still read. The
  // single quotes allow spaces in paths, but not a single quote.
  bool Gzip() { return Shell("gzip -6 -c '" + book + "' > '" + gz + "'"); }
  bool Gunzip() { return Shell("gzip -d -c '" + gz + "' > '" + restored + "/gunzipped'"); }
  static bool Shell(const std::string& command) {
    CProgramRun run;
    return run.Run({"/bin/sh", "-c", command});
  }
};

Material& Shared() {
  static Material material;
  return material;
}

template <bool (Material::*Step)()>
void Timed(benchmark::State& state) {
  // Fetched before the loop, so building the files is not timed.
  Material& material = Shared();
  for (auto _ : state)
    if (!(material.*Step)()) state.SkipWithError("the step failed");
  state.counters["book_bytes"] = static_cast<double>(std::filesystem::file_size(material.book));
}

void BM_BackupFullBook(benchmark::State& state) { Timed<&Material::Backup>(state); }
void BM_GzipFullBook(benchmark::State& state) { Timed<&Material::Gzip>(state); }
void BM_RestoreFullBook(benchmark::State& state) { Timed<&Material::Restore>(state); }
void BM_GunzipFullBook(benchmark::State& state) { Timed<&Material::Gunzip>(state); }
// Wall time is used because gzip's work happens in a child process, outside this process's CPU
// time.
BENCHMARK(BM_BackupFullBook)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_GzipFullBook)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_RestoreFullBook)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_GunzipFullBook)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
