/*
 * Takes a path to an open store, or to a finding that says why it stays closed. Open asks the file
 * system first, then sends the path one of three ways: a missing file to the store's make, an
 * unusable one to StartAfresh, the rest to Read, which can still end in StartAfresh when the
 * reader refuses the bytes. Nothing is remembered between calls: path, finding and callbacks are
 * passed along, and the result comes back in the Outcome.
 */
#include "platform/durable/StoreOpener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/durable/DurableFile.h"
#include "platform/durable/PosixFile.h"

namespace {

// The first bytes of a SQLite file: the 16-byte text "SQLite format 3" and
// its zero at offset 0; the application_id, big-endian, at offset 68.
constexpr char kSqliteMagic[] = "SQLite format 3";
constexpr size_t kSqliteMagicOffset = 0;
// sizeof counts the closing zero, 15 characters + 1 = 16, so the comparison covers that byte too.
constexpr size_t kSqliteMagicSize = sizeof kSqliteMagic;
constexpr size_t kSqliteMarkOffset = 68;
constexpr size_t kSqliteMarkSize = 4;
constexpr size_t kSqliteHeadSize = kSqliteMarkOffset + kSqliteMarkSize;
static_assert(kSqliteMagicSize == 16);
static_assert(kSqliteMagicOffset + kSqliteMagicSize <= kSqliteMarkOffset);
static_assert(kSqliteHeadSize == 72);

// "/a/b" gives "/a", "/b" gives "/" and a bare "b" gives ".", so the result is never empty.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Whether this process may use the path so, by its effective rights.
bool MayUse(const std::string& path, int mode) { return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0; }

StoreFinding FindingOf(CStoreOpener::Verdict verdict) {
  switch (verdict) {
    case CStoreOpener::Verdict::kSound:
      break;
    case CStoreOpener::Verdict::kDamaged:
      return StoreFinding::kDamaged;
    case CStoreOpener::Verdict::kOtherKind:
      return StoreFinding::kOtherKind;
    case CStoreOpener::Verdict::kNotRead:
      return StoreFinding::kNotRead;
  }
  return StoreFinding::kSound;
}

// An outcome where nothing was set aside.
CStoreOpener::Outcome Kept(StoreFinding found, bool open) {
  CStoreOpener::Outcome outcome;
  outcome.found = found;
  outcome.open = open;
  return outcome;
}

}  // namespace

namespace StoreFindings {

// The first test that fits wins, so the order decides mixed cases: an empty file that is also
// read-only is kEmpty and gets set aside, instead of being opened for reading.
StoreFinding Examine(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return StoreFinding::kMissing;
  if (!S_ISREG(info.st_mode)) return StoreFinding::kFolder;
  if (!MayUse(path, R_OK)) return StoreFinding::kUnreadable;
  if (info.st_size == 0) return StoreFinding::kEmpty;
  if (!MayUse(path, W_OK)) return StoreFinding::kReadOnlyFile;
  if (!MayUse(FolderOf(path), W_OK | X_OK)) return StoreFinding::kReadOnlyFolder;
  return StoreFinding::kSound;
}

bool NeedsSettingAside(StoreFinding found) {
  return found == StoreFinding::kFolder || found == StoreFinding::kUnreadable || found == StoreFinding::kEmpty ||
         found == StoreFinding::kDamaged || found == StoreFinding::kOtherKind;
}

bool IsReadOnly(StoreFinding found) {
  return found == StoreFinding::kReadOnlyFile || found == StoreFinding::kReadOnlyFolder;
}

const char* Cause(StoreFinding found) {
  switch (found) {
    case StoreFinding::kSound:
    case StoreFinding::kMissing:
      break;
    case StoreFinding::kFolder:
      return "could not be read: it is a folder, not a file";
    case StoreFinding::kUnreadable:
      return "could not be read: reading it is not permitted";
    case StoreFinding::kEmpty:
      return "could not be read: it is empty";
    case StoreFinding::kDamaged:
      return "could not be read: it is damaged or is not a file of this program";
    case StoreFinding::kOtherKind:
      return "could not be used: it is another kind of file of this program";
    case StoreFinding::kReadOnlyFile:
      return "cannot be written: it is read-only";
    case StoreFinding::kReadOnlyFolder:
      return "cannot be written: its folder is read-only";
    case StoreFinding::kNotRead:
      return "could not be read: another program holds it, or the disk refused it";
  }
  return "";
}

// 0 also comes back for a header whose mark is itself 0; it equals none of StoreMarks, so Refused
// treats both cases alike.
uint32_t SqliteMarkOf(const std::string& path) {
  const CPosixFile file = CPosixFile::OpenForReading(path);
  std::array<unsigned char, kSqliteHeadSize> head{};
  if (!file.IsOpen() || !file.ReadAt(0, head.data(), head.size())) return 0;
  if (std::memcmp(head.data() + kSqliteMagicOffset, kSqliteMagic, kSqliteMagicSize) != 0) return 0;
  uint32_t mark = 0;
  // Bytes 4B 76 41 42 grow through 4B, 4B76 and 4B7641 to 0x4B764142, which is kAddressBook,
  // whatever the machine's byte order.
  for (size_t i = 0; i < kSqliteMarkSize; ++i) mark = mark << 8 | head[kSqliteMarkOffset + i];
  return mark;
}

std::string Filled(std::string text, const std::vector<std::string>& values) {
  size_t from = 0;
  for (const std::string& value : values) {
    const size_t at = text.find("%s", from);
    if (at == std::string::npos) break;
    text.replace(at, 2, value);
    // Searching on behind the inserted value keeps a "%s" inside a file name from being filled:
    // "%s %s" with "a%s" and "b" becomes "a%s b".
    from = at + value.size();
  }
  return text;
}

}  // namespace StoreFindings

CStoreOpener::Outcome CStoreOpener::Open(const std::string& path, const Store& store) {
  const StoreFinding found = StoreFindings::Examine(path);
  // Calling an empty std::function throws, so make is tested first; without it the outcome is
  // kMissing and not open.
  if (found == StoreFinding::kMissing) return Kept(found, store.make && store.make(path));
  if (StoreFindings::NeedsSettingAside(found)) return StartAfresh(path, found, store);
  return Read(path, found, store);
}

// A file that can be read goes to the store's reader; one it refuses is set
// aside, one it could not read just now is left alone.
CStoreOpener::Outcome CStoreOpener::Read(const std::string& path, StoreFinding found, const Store& store) {
  const StoreFinding read = FindingOf(store.read(path, !StoreFindings::IsReadOnly(found)));
  // The file system's finding is returned, not the reader's: a kReadOnlyFile that reads soundly
  // stays kReadOnlyFile with open true, which tells the caller it cannot write.
  if (read == StoreFinding::kSound) return Kept(found, true);
  if (read == StoreFinding::kNotRead) return Kept(read, false);
  return StartAfresh(path, read == StoreFinding::kDamaged ? Refused(path, store) : read, store);
}

// Refused bytes that carry the mark of another of the programs' files are
// that file, not damage.
StoreFinding CStoreOpener::Refused(const std::string& path, const Store& store) {
  const uint32_t mark = StoreFindings::SqliteMarkOf(path);
  const bool programs =
      mark == StoreMarks::kAddressBook || mark == StoreMarks::kUndoBook || mark == StoreMarks::kKeyedFile;
  // For a store whose marks hold only kKeyedFile, a refused file marked kAddressBook is
  // kOtherKind, while one marked kKeyedFile, or with no known mark, is kDamaged.
  const bool own = std::find(store.marks.begin(), store.marks.end(), mark) != store.marks.end();
  return programs && !own ? StoreFinding::kOtherKind : StoreFinding::kDamaged;
}

CStoreOpener::Outcome CStoreOpener::StartAfresh(const std::string& path, StoreFinding found, const Store& store) {
  Outcome outcome = Kept(found, false);
  outcome.keptAs = store.setAside ? store.setAside(path) : CDurableFile::SetAside(path);
  outcome.leftInPlace = outcome.keptAs.empty();
  // make expects a free path, so it runs only once the file has moved away. found keeps the
  // original cause even when the fresh store opens.
  outcome.open = !outcome.leftInPlace && store.make && store.make(path);
  return outcome;
}
