#pragma once

// Helpers shared by the backup tests: a private folder, whole-file reads
// and writes, and the compressor and expander over memory.

#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "exchange/backup/BookFileCheck.h"
#include "exchange/backup/BpeCompressor.h"
#include "exchange/backup/BpeExpander.h"

using Bytes = std::vector<uint8_t>;

inline Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A folder of its own, removed with everything in it.
class CTempFolder {
 public:
  CTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvbackup.XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~CTempFolder() { std::filesystem::remove_all(path_); }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The names of the files in a folder.
inline std::set<std::string> FileNamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

inline Bytes ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Takes every file for an address book, or none, as the test says: the set
// format's tests restore bytes that are no book of the engine.
class CScriptedBookCheck : public IBookFileCheck {
 public:
  bool IsAddressBook(const std::string& path) const override {
    checked.push_back(path);
    return answer;
  }
  bool answer = true;
  mutable std::vector<std::string> checked;
};

class CMemorySource : public IByteSource {
 public:
  explicit CMemorySource(const Bytes& bytes) : bytes_(bytes) {}
  ptrdiff_t Read(uint8_t* buffer, size_t size) override {
    size = std::min(size, bytes_.size() - at_);
    if (size > 0) std::memcpy(buffer, bytes_.data() + at_, size);
    at_ += size;
    return static_cast<ptrdiff_t>(size);
  }

 private:
  const Bytes& bytes_;
  size_t at_ = 0;
};

class CMemorySink : public IByteSink {
 public:
  bool Write(const uint8_t* data, size_t size) override {
    bytes.insert(bytes.end(), data, data + size);
    return true;
  }
  Bytes bytes;
};

inline Bytes Compressed(const Bytes& input) {
  CMemorySource source(input);
  Bytes stream;
  CBpeCompressor compressor;
  compressor.BpeCompress(source, stream);
  return stream;
}

struct Expansion {
  BackupError error;
  Bytes bytes;
};

inline Expansion Expanded(const Bytes& stream) {
  CMemorySink sink;
  CBpeExpander expander;
  const BackupError error = expander.BpeExpand(stream.data(), stream.size(), sink, nullptr);
  return {error, sink.bytes};
}
