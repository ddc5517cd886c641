#include "core/store/ABUndoDatabase.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>

#include "core/services/StoreFileNotice.h"
#include "platform/ProgramFolders.h"
#include "resources/StringIds.h"

namespace {

// The 64-bit FNV-1a hash of a text: the same on every run and build.
uint64_t StableHash(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string UndoFolder() { return ProgramFolders::DataDir() + CABUndoDatabase::kFolder; }

// The files SQLite keeps beside a book while a write is unfinished.
constexpr const char* kUndoCompanions[] = {"-journal", "-wal", "-shm"};

// An undo book is never used read only: one that cannot be written is set
// aside like one that cannot be read, or named and left where it is (so the
// text of a read-only store is never shown).
constexpr StoreFileTexts kUndoBookTexts{kMsgUndoBookSetAside, kMsgStoreFileNotMoved};

// Removes a regular file; true when it is gone (or never was).
bool UnlinkFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool IsThere(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// A file as lstat shows it: every write gives it a new modification time,
// a replacement a new inode, a change of its owner or mode a new status
// time.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           SameTime(modified, other.modified) && SameTime(changed, other.changed);
  }
};

// How long after its last write a file's stamp is trusted to name its
// content: a write after that gives the file a newer modification time even
// where the drive keeps whole seconds, while two writes within one tick of
// the drive's clock can leave the same stamp.
constexpr time_t kSettledSeconds = 2;

// The stamp of the file at path; false when there is none, or when it
// cannot be trusted to name the content: not settled, or SQLite's journal
// beside it (a write unfinished).
bool SettledStamp(const std::string& path, FileStamp& stamp) {
  struct stat info {};
  timespec now{};
  if (::lstat(path.c_str(), &info) != 0 || IsThere(path + "-journal") || ::clock_gettime(CLOCK_REALTIME, &now) != 0)
    return false;
  stamp = {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
  return info.st_mtim.tv_sec + kSettledSeconds < now.tv_sec;
}

// What a full read of an undo book found (whether Undo has anything to give
// back or to name), with the file's settled stamp then.
struct UndoFinding {
  FileStamp stamp;
  bool holds = false;
};

// The last finding of each undo book, by path: the update rules ask at
// every idle time, and a full read checks every page.
std::map<std::string, UndoFinding>& UndoFindings(std::unique_lock<std::mutex>& lock) {
  static std::mutex mutex;
  static std::map<std::string, UndoFinding> findings;
  lock = std::unique_lock(mutex);
  return findings;
}

// A full read: the engine opens the undo book, checks it and reads its
// mark. One that cannot be read counts: Undo names it.
bool ReadHoldsUndo(const std::string& undoPath) {
  kordex::UndoMark mark;
  return kordex::ReadUndoMark(undoPath.c_str(), mark) != kordex::kDone || !mark.spent;
}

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
  m_workPath = undoPath + kNewSuffix;
  m_bookPath = bookPath;
  m_kind = kind;
  return true;
}

// ---- A new undo ----------------------------------------------------------------

bool CABUndoDatabase::OpenOrCreate() {
  if (!HasFreeSpace()) return false;
  const bool ready = OpenInPlace(true).open;
  if (IsOpen()) CloseFile();
  // One left by a program that ended while building it is of no use.
  return ready && Clear(m_workPath) && OpenUndoFile(m_workPath, true);
}

bool CABUndoDatabase::JoinTo(CABDatabase& book) {
  if (IsOpen() && !CloseFile()) return false;
  kordex::UndoJoin join;
  join.path = m_undoPath.c_str();
  join.action = kordex::UndoJoin::kFill;
  join.from = m_workPath.c_str();
  join.kind = static_cast<int32_t>(m_kind);
  return book.JoinUndo(join);
}

void CABUndoDatabase::Discard() {
  if (IsOpen()) CloseFile();
  Clear(m_workPath);
}

// ---- Undo ----------------------------------------------------------------------

CStoreOpener::Store CABUndoDatabase::AsStore(bool make) {
  CStoreOpener::Store store;
  store.read = [this](const std::string& path, bool) { return Judge(path); };
  if (make) store.make = [this](const std::string& path) { return OpenUndoFile(path, true) && Judge(path) == CStoreOpener::Verdict::kSound; };
  store.marks = {StoreMarks::kUndoBook};
  return store;
}

CStoreOpener::Outcome CABUndoDatabase::OpenInPlace(bool make) {
  const CStoreOpener::Store store = AsStore(make);
  CStoreOpener::Outcome outcome = CStoreOpener::Open(m_undoPath, store);
  if (outcome.open && StoreFindings::IsReadOnly(outcome.found)) {
    CloseFile();
    outcome = CStoreOpener::StartAfresh(m_undoPath, outcome.found, store);
  }
  StoreFileNotice::Tell(m_undoPath, outcome, kUndoBookTexts);
  return outcome;
}

// An undo book of an earlier version (without a mark), an address book and
// any other file of the engine's is no undo book of this one.
CStoreOpener::Verdict CABUndoDatabase::Judge(const std::string& path) {
  if (IsOpen()) CloseFile();
  if (!OpenUndoFile(path, false)) {
    const int refused = GetLastResult();
    return refused == kordex::kNotABook || refused == kordex::kDamaged || refused == kordex::kNewerFormat
               ? CStoreOpener::Verdict::kDamaged
               : CStoreOpener::Verdict::kNotRead;
  }
  m_mark = kordex::UndoMark{};
  const bool read = Call(kordex::kOpReadUndoMark, 0, &m_mark) == kordex::kDone;
  if (read && (m_mark.spent || (m_mark.kind == static_cast<int32_t>(m_kind) && IsWhole())))
    return CStoreOpener::Verdict::kSound;
  CloseFile();
  return CStoreOpener::Verdict::kDamaged;
}

CABUndoDatabase::Found CABUndoDatabase::Inspect() {
  Found found;
  const CStoreOpener::Outcome outcome = OpenInPlace(false);
  if (!outcome.open) {
    if (outcome.found != StoreFinding::kMissing) found.state = Found::State::kTrouble;
    return found;
  }
  if (m_mark.spent) {
    CloseFile();
    return found;
  }
  found.state = Found::State::kUsable;
  found.sequence = m_mark.sequence;
  return found;
}

bool CABUndoDatabase::IsWhole() {
  CardMarksRec marks{};
  for (bool more = FirstAddress(); more; more = NextAddress()) {
    const AddrRec* kept = GetCurrent();
    if (kept->cardMarksId != -1 && !LoadCardMarksInto(kept->id, &marks)) return false;
  }
  return WalkEnded();
}

int64_t CABUndoDatabase::Sequence() const {
  kordex::UndoMark mark;
  if (!IsThere(m_undoPath) || kordex::ReadUndoMark(m_undoPath.c_str(), mark) != kordex::kDone || mark.spent) return -1;
  return mark.sequence;
}

void CABUndoDatabase::Refuse() {
  if (IsOpen()) CloseFile();
  StoreFileNotice::Tell(m_undoPath, CStoreOpener::StartAfresh(m_undoPath, StoreFinding::kDamaged, AsStore(false)),
                        kUndoBookTexts);
}

bool CABUndoDatabase::SpendIn(CABDatabase& book) const {
  kordex::UndoJoin join;
  join.path = m_undoPath.c_str();
  join.action = kordex::UndoJoin::kSpend;
  return book.JoinUndo(join);
}

bool CABUndoDatabase::TakeIn(CABDatabase& book, const std::vector<int32_t>& ids) const {
  kordex::UndoJoin join;
  join.path = m_undoPath.c_str();
  join.action = kordex::UndoJoin::kTake;
  join.ids = ids.data();
  join.count = static_cast<int32_t>(ids.size());
  return book.JoinUndo(join);
}

// ---- Files ---------------------------------------------------------------------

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
    if (!StoreFileNotice::SetAside(path, StoreFinding::kFolder, kUndoBookTexts)) return false;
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
  if (!UndoPathFor(bookPath, undoPath, kind) || !IsThere(undoPath)) return false;
  FileStamp stamp;
  const bool settled = SettledStamp(undoPath, stamp);
  if (settled) {
    std::unique_lock<std::mutex> lock;
    const auto& findings = UndoFindings(lock);
    const auto found = findings.find(undoPath);
    if (found != findings.end() && found->second.stamp == stamp) return found->second.holds;
  }
  const bool holds = ReadHoldsUndo(undoPath);
  // What was read is what the stamp names when the file was not changed
  // meanwhile.
  FileStamp after;
  if (settled && SettledStamp(undoPath, after) && after == stamp) {
    std::unique_lock<std::mutex> lock;
    UndoFindings(lock)[undoPath] = {stamp, holds};
  }
  return holds;
}

bool CABUndoDatabase::UndoFileExists(const std::string& bookPath) {
  return Exists(bookPath, Kind::kDeletion) || Exists(bookPath, Kind::kChange);
}
