#pragma once

// The one way the program writes a file that must appear whole or not at
// all: the bytes go into a temporary file in the target's own folder, the
// temporary is synced, renamed over the target (or, for a file that must not
// replace anything, linked to a name that is free) and the folder is synced,
// so after a crash the target is either the old file or the new one.
//
// Every file written is readable and writable by its owner alone (0600,
// whatever the umask), also one that replaces an older file of wider
// permissions: every file the program writes holds the user's addresses or
// settings, or names what they are (exports of addresses included).
//
// Temporaries are named ".kelvor-tmp-" followed by the target's name and a
// random part, so that they are known again. Each is held under an
// exclusive lock while it is written; one found later without a lock was left
// by a program that ended in the middle, and is removed when its folder is
// next written through this unit (every Create first clears the folder).
//
//   kNone --Create--> kWriting --Commit / CommitNew--> kCommitted
//                        |
//                        +--Abandon / failed commit / destructor--> kAbandoned

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/durable/PosixFile.h"

// After a step fails, errno tells why.
class CDurableFile {
 public:
  enum class Published {
    kDone,
    kExists,  // CommitNew: something already has the name; it is left alone
    kFailed,
  };

  explicit CDurableFile(std::string finalPath);
  ~CDurableFile();
  CDurableFile(const CDurableFile&) = delete;
  CDurableFile& operator=(const CDurableFile&) = delete;

  // Clears the folder of leftover temporaries and creates this file's
  // temporary; false when the folder does not take it.
  bool Create();
  // Buffered; false when writing failed.
  bool Write(const void* data, size_t size);
  bool Write(const std::string& bytes);
  // Hands the buffered bytes to the system, so that the volume's free space
  // counts them and a reader of TempPath() sees them.
  bool Flush();
  // Syncs and closes the temporary, renames it over the final name and syncs
  // the folder. On failure the temporary is removed and the final name is as
  // it was.
  bool Commit();
  // As Commit, but the final name is never taken from a file already there.
  Published CommitNew();
  // Removes the temporary.
  void Abandon();

  const std::string& FinalPath() const { return finalPath_; }
  // The temporary, for writers that need a path (valid while writing).
  const std::string& TempPath() const { return tempPath_; }

  // Writes the bytes as the whole file at path.
  static bool WriteWhole(const std::string& path, const void* data, size_t size);
  static bool WriteWhole(const std::string& path, const std::string& bytes);
  // Gives an existing file another name (replacing a file of that name) and
  // syncs the folders, so that the move survives a crash.
  static bool Rename(const std::string& from, const std::string& to);
  // Moves a file that cannot be read out of the way, keeping it for the
  // user: it takes a free name beside it, its path followed by the local
  // time and ".damaged" ("PHONELOG.FIL.2026-12-16-093000.damaged"), and the
  // files SQLite keeps beside it ("-wal", "-shm", "-journal") follow under
  // that name, so that no unfinished write of the old file reaches a new one
  // made at the path. The new path, or empty when the file (or one of those
  // beside it) could not be moved.
  static std::string SetAside(const std::string& path);
  // The first free name of the form <path>.<time>[-n].damaged, the time
  // written as 2026-12-16-093000.
  static std::string DamagedName(const std::string& path, const std::tm& when);
  // Whether a file name (without folder) is a temporary of this unit.
  static bool IsTemporaryName(const std::string& name);
  // Removes the temporaries in the folder that no writer holds any more.
  static void RemoveLeftovers(const std::string& folder);
  // Syncs the folder holding `path`; false when it cannot be synced.
  static bool SyncFolderOf(const std::string& path);
  // Makes a file that the program writes in place (a database), and the
  // files SQLite keeps beside it, its owner's alone, taking away what an
  // older file allowed others; false when a permission could not be taken
  // away (the file is another user's).
  static bool MakePrivate(const std::string& path);
  // The files SQLite keeps beside the file at path that their owner may not
  // write become the owner's to write, when this process may write the file
  // itself: a reader that could not write the file made them with its
  // permissions. False when one could not be changed.
  static bool MakeCompanionsWritable(const std::string& path);

 private:
  enum class State { kNone, kWriting, kCommitted, kAbandoned };
  void MoveTo(State next);
  bool OpenTemporary();
  // Flushes and syncs the temporary.
  bool Finish();

  std::string finalPath_;
  std::string tempPath_;
  CPosixFile file_;
  std::vector<uint8_t> buffer_;
  State state_ = State::kNone;
};
