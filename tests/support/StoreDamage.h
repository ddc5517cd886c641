#pragma once

// The kinds of damage a store's file meets outside the program, made to a
// sound file in place, with what the user is to be told of each and what
// becomes of the file: set aside (a file that cannot be read, or one of
// another kind), used as it is (one that cannot be written), left in place
// unused (one that cannot be read in a folder where it cannot be moved
// aside); a sound file is used and a missing one made, without a word.
// Permissions bind the test as they bind a user while a PermissionsBind
// lives, also when the tests run as root.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

enum class StoreDamageKind {
  kRandomBytes,
  kZeroLength,
  kFolder,
  kUnreadable,
  kReadOnlyFile,
  kReadOnlyFolder,
  kRandomBytesInReadOnlyFolder,
  kSound,
  kMissing,
  kDamagedBytes,  // the file's first bytes overwritten
  kOtherKind,     // a sound file of another of the programs' kinds in its place
};

enum class StoreDamageOutcome { kSetAside, kReadOnly, kLeftInPlace, kUsed, kMade };

struct StoreDamage {
  StoreDamageKind kind;
  const char* name;
  const char* cause;  // as the message names it
  StoreDamageOutcome outcome;

  // Damages the sound file at path; otherKind names a sound file of another
  // kind, copied in its place by kOtherKind.
  void ApplyTo(const std::string& path, const std::string& otherKind = std::string()) const {
    namespace fs = std::filesystem;
    switch (kind) {
      case StoreDamageKind::kSound:
        break;
      case StoreDamageKind::kMissing:
        fs::remove(path);
        break;
      case StoreDamageKind::kDamagedBytes: {
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.write(std::string(16, '\xff').data(), 16);
        break;
      }
      case StoreDamageKind::kOtherKind:
        fs::copy_file(otherKind, path, fs::copy_options::overwrite_existing);
        break;
      case StoreDamageKind::kRandomBytes:
        WriteRandomBytes(path);
        break;
      case StoreDamageKind::kZeroLength:
        std::ofstream(path, std::ios::binary | std::ios::trunc).flush();
        break;
      case StoreDamageKind::kFolder:
        fs::remove(path);
        fs::create_directory(path);
        break;
      case StoreDamageKind::kUnreadable:
        ::chmod(path.c_str(), 0);
        break;
      case StoreDamageKind::kReadOnlyFile:
        ::chmod(path.c_str(), 0400);
        break;
      case StoreDamageKind::kReadOnlyFolder:
        ::chmod(fs::path(path).parent_path().c_str(), 0500);
        break;
      case StoreDamageKind::kRandomBytesInReadOnlyFolder:
        WriteRandomBytes(path);
        ::chmod(fs::path(path).parent_path().c_str(), 0500);
        break;
    }
  }
  // Gives the folder back its rights, so that the test's folder can go.
  void Undo(const std::string& path) const {
    if (kind == StoreDamageKind::kReadOnlyFolder || kind == StoreDamageKind::kRandomBytesInReadOnlyFolder)
      ::chmod(std::filesystem::path(path).parent_path().c_str(), 0700);
  }

 private:
  static void WriteRandomBytes(const std::string& path) {
    std::string bytes(4096, '\0');
    unsigned value = 12345;
    for (char& c : bytes) c = static_cast<char>((value = value * 1103515245u + 12345u) >> 16);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
};

inline void PrintTo(const StoreDamage& damage, std::ostream* out) { *out << damage.name; }

inline const std::vector<StoreDamage>& StoreDamages() {
  static constexpr const char* kDamagedCause = "could not be read: it is damaged or is not a file of this program";
  static const std::vector<StoreDamage> kinds = {
      {StoreDamageKind::kRandomBytes, "RandomBytes", kDamagedCause, StoreDamageOutcome::kSetAside},
      {StoreDamageKind::kZeroLength, "ZeroLength", "could not be read: it is empty", StoreDamageOutcome::kSetAside},
      {StoreDamageKind::kFolder, "Folder", "could not be read: it is a folder, not a file",
       StoreDamageOutcome::kSetAside},
      {StoreDamageKind::kUnreadable, "Unreadable", "could not be read: reading it is not permitted",
       StoreDamageOutcome::kSetAside},
      {StoreDamageKind::kReadOnlyFile, "ReadOnlyFile", "cannot be written: it is read-only",
       StoreDamageOutcome::kReadOnly},
      {StoreDamageKind::kReadOnlyFolder, "ReadOnlyFolder", "cannot be written: its folder is read-only",
       StoreDamageOutcome::kReadOnly},
      {StoreDamageKind::kRandomBytesInReadOnlyFolder, "RandomBytesInReadOnlyFolder", kDamagedCause,
       StoreDamageOutcome::kLeftInPlace},
      {StoreDamageKind::kSound, "Sound", "", StoreDamageOutcome::kUsed},
      {StoreDamageKind::kMissing, "Missing", "", StoreDamageOutcome::kMade},
      {StoreDamageKind::kDamagedBytes, "DamagedBytes", kDamagedCause, StoreDamageOutcome::kSetAside},
      {StoreDamageKind::kOtherKind, "OtherKind", "could not be used: it is another kind of file of this program",
       StoreDamageOutcome::kSetAside},
  };
  return kinds;
}

// The kind's row of StoreDamages.
inline const StoreDamage& StoreDamageOf(StoreDamageKind kind) {
  for (const StoreDamage& damage : StoreDamages())
    if (damage.kind == kind) return damage;
  return StoreDamages().front();
}

// The files set aside beside path ("<name>.<time>.damaged").
inline std::vector<std::string> SetAsideBeside(const std::string& path) {
  namespace fs = std::filesystem;
  std::vector<std::string> found;
  const fs::path target(path);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(target.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(target.filename().string() + ".") && name.ends_with(".damaged"))
      found.push_back(entry.path().string());
  }
  return found;
}
