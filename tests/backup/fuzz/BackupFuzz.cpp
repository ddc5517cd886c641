// Fuzz entry for what reads backup files: the expander on a raw stream, and
// the set reader on a set of two pieces cut from the input. Run e.g.
//   build-fuzz/tests/backup/fuzz/backup_fuzz -max_len=20000 corpus/

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "exchange/backup/BackupSetReader.h"
#include "exchange/backup/BpeExpander.h"

namespace {

class CDiscardingSink : public IByteSink {
 public:
  bool Write(const uint8_t*, size_t) override { return true; }
};

class CNoMoreDisks : public IRestoreDiskPrompt {
 public:
  bool InsertRestoreDisk(int, BackupError) override { return false; }
};

const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvbackupfuzz.XXXXXX").string();
    return std::string(::mkdtemp(pattern.data()));
  }();
  return folder;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);
}

void ReadSet(const uint8_t* data, size_t size) {
  // The first two bytes say where piece 1 ends and piece 2 begins.
  if (size < 2) return;
  const size_t split = std::min<size_t>(size - 2, static_cast<size_t>(data[0] | data[1] << 8));
  const std::string base = Folder() + "/SET";
  WriteFile(base + ".001", data + 2, split);
  WriteFile(base + ".002", data + 2 + split, size - 2 - split);
  const std::string out = Folder() + "/out";
  std::filesystem::remove_all(out);
  std::filesystem::create_directory(out);
  CNoMoreDisks prompt;
  CBackupSetReader reader(prompt, nullptr);
  if (reader.Open(base + ".001") == BackupError::kOk) reader.RestoreInto(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CDiscardingSink sink;
  CBpeExpander expander;
  expander.BpeExpand(data, size, sink, nullptr);
  ReadSet(data, size);
  return 0;
}
