#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A compound file (OLE structured storage) of top-level streams, owned by one
// process at a time. The streams are held in memory; Commit writes the whole
// file under a temporary name, syncs it and renames it into place, so the
// file on disk is always either the old or the new one.
class CCompoundFile {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using Streams = std::map<std::string, Bytes>;

  enum class LoadResult { Loaded, Missing, Unreadable };

  ~CCompoundFile();
  CCompoundFile(const CCompoundFile&) = delete;
  CCompoundFile& operator=(const CCompoundFile&) = delete;

  // Takes the file's lock (a lock file beside it, or the file itself in a
  // folder that cannot be written), which lasts as long as the object; null
  // when another process holds it or neither can be opened.
  static std::unique_ptr<CCompoundFile> Lock(const std::string& path);

  // Reads every top-level stream of a compound file.
  static LoadResult ReadFile(const std::string& path, Streams& streams);

  // Reads the file's streams into memory; nothing is read when the file is
  // missing or unreadable.
  LoadResult Load();
  // Renames the file on disk; the streams in memory stay.
  bool MoveFileTo(const std::string& newPath);

  bool Has(const std::string& name) const;
  // The names of the streams in memory.
  std::vector<std::string> Names() const;
  std::optional<Bytes> Read(const std::string& name) const;
  // Creates or replaces a stream in memory.
  void Write(const std::string& name, Bytes bytes);
  void Remove(const std::string& name);
  // Writes the streams to disk; false when the file could not be written
  // (the file on disk is then unchanged).
  bool Commit();

  const std::string& Path() const { return path_; }

 private:
  CCompoundFile(std::string path, int lockFd) : path_(std::move(path)), lockFd_(lockFd) {}

  std::string path_;
  int lockFd_;
  Streams streams_;
};
