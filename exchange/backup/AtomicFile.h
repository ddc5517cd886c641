#pragma once

// A file that appears only when complete: it is written under a temporary
// name ("KLV4.TMP" and a unique suffix) in its final folder, synced, and
// renamed over the final name; a file of that name is replaced only then.
// A file neither committed nor abandoned is removed when the object goes.
//
//   kNone --Create--> kWriting --Commit--> kCommitted
//                        |
//                        +--Abandon / failed Commit / destructor--> kAbandoned

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/backup/ByteStream.h"
#include "exchange/backup/PosixFile.h"

class CAtomicFile : public IByteSink {
 public:
  explicit CAtomicFile(std::string finalPath);
  ~CAtomicFile() override;
  CAtomicFile(const CAtomicFile&) = delete;
  CAtomicFile& operator=(const CAtomicFile&) = delete;

  // Creates the temporary file; false when the folder does not take it.
  bool Create();
  // Buffered; false when writing failed.
  bool Write(const uint8_t* data, size_t size) override;
  bool Write(const std::string& bytes);
  // Hands the buffered bytes to the system (so that the volume's free space
  // counts them).
  bool Flush();
  // Syncs, closes, renames into place and syncs the folder.
  bool Commit();
  // Removes the temporary file.
  void Abandon();

  const std::string& FinalPath() const { return finalPath_; }

 private:
  enum class State { kNone, kWriting, kCommitted, kAbandoned };
  void MoveTo(State next);
  bool SyncFolder() const;

  std::string finalPath_;
  std::string tempPath_;
  CPosixFile file_;
  std::vector<uint8_t> buffer_;
  State state_ = State::kNone;
};
