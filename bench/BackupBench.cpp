// Backs up and restores a book-like file of about 3 MB and runs gzip -6 on
// the same file in the same run, printing the times and their ratio. Each
// figure is the best of several runs. Run from the build folder:
//   build/bench/BackupBench

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "exchange/backup/BackupSetReader.h"
#include "exchange/backup/BackupSetWriter.h"
#include "exchange/backup/VolumeSpace.h"
#include "tests/exchange/backup/BookLikeFile.h"

namespace {

constexpr int kRuns = 7;
constexpr size_t kBookSize = 3 * 1024 * 1024;

class CNoSecondDisk : public IBackupDiskPrompt, public IRestoreDiskPrompt {
 public:
  bool InsertBackupDisk(int, BackupError) override { return false; }
  bool InsertRestoreDisk(int, BackupError) override { return false; }
};

// The book-like file is no book of the engine; the bench times the set
// format, so every restored file passes.
class CAnyFileIsABook : public IBookFileCheck {
 public:
  bool IsAddressBook(const std::string&) const override { return true; }
};

double BestSeconds(const std::function<bool()>& run) {
  double best = 1e9;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!run()) {
      std::fprintf(stderr, "run failed\n");
      std::exit(1);
    }
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

void Report(const char* what, double ours, double gzip) {
  std::printf("%-8s  kelvor %8.1f ms   gzip %8.1f ms   ratio %5.2f\n", what, ours * 1000, gzip * 1000, ours / gzip);
}

}  // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kvbackupbench.XXXXXX").string();
  const std::string folder = ::mkdtemp(pattern.data());
  const std::string book = folder + "/Book.AB2";
  const std::vector<uint8_t> bytes = MakeBookLikeFile(kBookSize);
  std::ofstream(book, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::filesystem::create_directory(folder + "/out");

  CVolumeSpace space;
  CNoSecondDisk prompt;
  const std::string base = folder + "/ABBACK";
  const double backup = BestSeconds([&] {
    CBackupSetWriter writer(space, prompt, nullptr);
    return writer.CreateFirstPiece(base) == BackupError::kOk && writer.BackupFile(book) == BackupError::kOk;
  });
  const double gzip = BestSeconds([&] { return std::system(("gzip -6 -c " + Quoted(book) + " > " + Quoted(book + ".gz")).c_str()) == 0; });
  const double restore = BestSeconds([&] {
    CAnyFileIsABook anyFile;
    CBackupSetReader reader(prompt, nullptr, space, anyFile);
    return reader.Open(base + ".001") == BackupError::kOk && reader.RestoreInto(folder + "/out") == BackupError::kOk;
  });
  const double gunzip = BestSeconds([&] {
    return std::system(("gzip -d -c " + Quoted(book + ".gz") + " > " + Quoted(folder + "/out/gunzipped")).c_str()) == 0;
  });

  std::printf("book-like file %zu bytes; backup set %ju bytes, gzip -6 %ju bytes\n", bytes.size(),
              static_cast<uintmax_t>(std::filesystem::file_size(base + ".001")),
              static_cast<uintmax_t>(std::filesystem::file_size(book + ".gz")));
  Report("backup", backup, gzip);
  Report("restore", restore, gunzip);
  std::filesystem::remove_all(folder);
  return 0;
}
