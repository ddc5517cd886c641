// What reads backup files: the expander on a raw stream, and the set reader
// on a set of two pieces cut from the input, its expanded book checked by the
// address-book engine.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "exchange/backup/BackupSetReader.h"
#include "exchange/backup/BackupSetWriter.h"
#include "exchange/backup/BpeExpander.h"
#include "kordex/KordexBook.h"
#include "tests/fuzz/FuzzHome.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

class CDiscardingSink : public IByteSink {
 public:
  bool Write(const uint8_t*, size_t) override { return true; }
};

class CNoMoreDisks : public IRestoreDiskPrompt, public IBackupDiskPrompt {
 public:
  bool InsertRestoreDisk(int, BackupError) override { return false; }
  bool InsertBackupDisk(int, BackupError) override { return false; }
};

class CRoomEnough : public IVolumeSpace {
 public:
  std::optional<uint64_t> FreeBytes(const std::string&) override { return uint64_t{1} << 30; }
};

std::string ReadFile(const std::string& path) {
  std::string bytes;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
  std::fclose(file);
  return bytes;
}

const std::string& Folder() {
  static const FuzzHome home;
  return home.Root();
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
  const std::string base = Folder() + "SET";
  WriteFile(base + ".001", data + 2, split);
  WriteFile(base + ".002", data + 2 + split, size - 2 - split);
  const std::string out = Folder() + "out";
  std::filesystem::remove_all(out);
  std::filesystem::create_directory(out);
  CNoMoreDisks prompt;
  CRoomEnough space;
  CEngineBookCheck check;
  CBackupSetReader reader(prompt, nullptr, space, check);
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

std::vector<std::string> FuzzSeeds() {
  // A one-piece set of a new address book, its length in front as the split
  // of ReadSet.
  const std::string bookPath = Folder() + "Friends.AB2";
  std::filesystem::remove(bookPath);
  KordexBook::Create(bookPath);
  CRoomEnough space;
  CNoMoreDisks prompt;
  CBackupSetWriter writer(space, prompt, nullptr);
  const std::string base = Folder() + "SEED";
  if (writer.CreateFirstPiece(base) != BackupError::kOk || writer.BackupFile(bookPath) != BackupError::kOk) return {};
  const std::string piece = ReadFile(base + ".001");
  const std::string split{static_cast<char>(piece.size() & 0xFF), static_cast<char>((piece.size() >> 8) & 0xFF)};
  return {split + piece};
}
