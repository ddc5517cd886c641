#include "core/store/ABUndoDatabase.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/services/ABUtility.h"
#include "core/services/StoreFileNotice.h"
#include "core/store/UndoLedger.h"
#include "kordex/Kordex32.h"
#include "platform/ProgramFolders.h"
#include "platform/durable/DurableFile.h"
#include "resources/StringIds.h"

namespace {

// The 64-bit FNV-1a hash of a text: the same on every run and build.
uint64_t StableHash(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string UndoFolder() { return ProgramFolders::DataDir() + CABUndoDatabase::kFolder; }

// The files SQLite keeps beside a book while a write is unfinished: a new
// undo book must never meet those of an old one.
constexpr const char* kUndoCompanions[] = {"-journal", "-wal", "-shm"};

// Removes a regular file; true when it is gone (or never was).
bool UnlinkFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace

bool CABUndoDatabase::UndoPathFor(const std::string& bookPath, std::string& undoPath, Kind kind) {
  if (bookPath.empty()) return false;
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(StableHash(bookPath)));
  undoPath = UndoFolder() + name + (kind == Kind::kChange ? kChangeExtension : kExtension);
  return true;
}

bool CABUndoDatabase::Begin(const std::string& bookPath, Kind kind) {
  std::string undoPath;
  if (!UndoPathFor(bookPath, undoPath, kind) || !StartWithoutTables()) return false;
  m_undoPath = undoPath;
  m_workPath = undoPath;
  m_bookPath = bookPath;
  m_kind = kind;
  return true;
}

bool CABUndoDatabase::OpenOrCreate() {
  m_workPath = m_undoPath + kNewSuffix;
  // One left by a program that ended while building it is of no use.
  return HasFreeSpace() && Clear(m_workPath) && CreateFile(m_workPath);
}

bool CABUndoDatabase::Publish() {
  const std::string built = m_workPath;
  if (!CloseFile() || built == m_undoPath) return false;
  m_workPath = m_undoPath;
  // The undo book of a change is the newer of the two whenever there is one.
  if (m_kind == Kind::kDeletion && !DeleteUndoFile(m_bookPath, Kind::kChange)) {
    UnlinkFile(built);
    return false;
  }
  struct stat there {};
  const bool placeTaken = ::lstat(m_undoPath.c_str(), &there) == 0;
  bool cleared = !placeTaken || S_ISREG(there.st_mode) || SetAsideAt(m_undoPath);
  for (const char* companion : kUndoCompanions) cleared = cleared && UnlinkFile(m_undoPath + companion);
  if (cleared && CDurableFile::Rename(built, m_undoPath)) return true;
  UnlinkFile(built);
  return false;
}

void CABUndoDatabase::Discard() {
  const std::string built = m_workPath;
  CloseFile();
  m_workPath = m_undoPath;
  if (built != m_undoPath) Clear(built);
}

bool CABUndoDatabase::Open() { return OpenFile(m_undoPath, ""); }

bool CABUndoDatabase::AddLedger(const std::vector<int32_t>& ids) {
  const auto ledger = std::make_unique<AddrRecBuffer>();
  AddrRec& rec = ledger->rec;
  CABUtility::ClearRecord(&rec);
  rec.kind = UndoLedger::kKind;
  rec.cardMarksId = -1;
  const std::string text = UndoLedger::Make(ids, sizeof rec.note - 1);
  std::memcpy(rec.note, text.c_str(), text.size() + 1);
  // No address: it does not count toward the limit of addresses, and the
  // copies of a whole full book still leave room for it.
  return CanUseFile() && Call(kordex::kOpAddRecord, 0, nullptr, &rec) == kordex::kDone;
}

bool CABUndoDatabase::ReadLedger(std::vector<int32_t>& ids) {
  ids.clear();
  const auto last = std::make_unique<AddrRecBuffer>();
  if (!LastIn(kordex::kIndexById, &last->rec)) return WalkEnded();
  if (last->rec.kind != UndoLedger::kKind) return true;
  return UndoLedger::Parse(last->rec.note, sizeof last->rec.note, ids);
}

bool CABUndoDatabase::IsUnreadable() const {
  return GetLastResult() == kordex::kNotABook || GetLastResult() == kordex::kDamaged;
}

bool CABUndoDatabase::SetAside() { return SetAsideAt(m_undoPath); }

bool CABUndoDatabase::SetAsideAt(const std::string& path) { return StoreFileNotice::SetAsideAndTell(path, kMsgUndoBookSetAside); }

bool CABUndoDatabase::HasFreeSpace() {
  const std::string folder = UndoFolder();
  struct statvfs info {};
  return ProgramFolders::EnsureDir(folder) && ::statvfs(folder.c_str(), &info) == 0 &&
         IsEnoughSpace(info.f_bavail, info.f_frsize);
}

bool CABUndoDatabase::IsEnoughSpace(uint64_t freeBlocks, uint64_t blockSize) {
  // freeBlocks * blockSize > kMinFreeBytes exactly when freeBlocks exceeds
  // the whole number of blocks that kMinFreeBytes holds.
  return blockSize > 0 && freeBlocks > kMinFreeBytes / blockSize;
}

bool CABUndoDatabase::Clear(const std::string& path) {
  struct stat there {};
  if (::lstat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode)) {
    if (!SetAsideAt(path)) return false;
  } else if (!UnlinkFile(path)) {
    return false;
  }
  for (const char* companion : kUndoCompanions)
    if (!UnlinkFile(path + companion)) return false;
  return true;
}

// One left half built by a program that ended goes too.
bool CABUndoDatabase::DeleteUndoFile(const std::string& bookPath, Kind kind) {
  std::string undoPath;
  if (!UndoPathFor(bookPath, undoPath, kind)) return true;
  const bool built = Clear(undoPath + kNewSuffix);
  return Clear(undoPath) && built;
}

bool CABUndoDatabase::DeleteUndoFile(const std::string& bookPath) {
  const bool deletion = DeleteUndoFile(bookPath, Kind::kDeletion);
  return DeleteUndoFile(bookPath, Kind::kChange) && deletion;
}

bool CABUndoDatabase::Exists(const std::string& bookPath, Kind kind) {
  std::string undoPath;
  struct stat info {};
  return UndoPathFor(bookPath, undoPath, kind) && ::lstat(undoPath.c_str(), &info) == 0;
}

bool CABUndoDatabase::UndoFileExists(const std::string& bookPath) {
  return Exists(bookPath, Kind::kDeletion) || Exists(bookPath, Kind::kChange);
}
