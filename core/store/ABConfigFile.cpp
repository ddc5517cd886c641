#include "core/store/ABConfigFile.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/services/ABUtility.h"
#include "core/services/StoreFileNotice.h"
#include "korctl/Korctl40.h"
#include "korctl/KorctlVerdict.h"
#include "resources/StringIds.h"

namespace {

constexpr StoreFileTexts kConfigTexts{kMsgConfigSetAside, kMsgConfigReadOnly};
constexpr size_t kLongestPath = kCfgPathSize - 1;

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A path field of a record (at most kCfgPathSize bytes, zero-terminated
// unless full) as text.
std::string PathText(const char* field) { return std::string(field, strnlen(field, kCfgPathSize)); }

// Stored paths are compared with letter case ignored (ASCII letters; other
// bytes must match exactly).
bool SamePathIgnoringCase(const char* field, const std::string& path) {
  const std::string stored = PathText(field);
  return stored.size() == path.size() &&
         std::equal(stored.begin(), stored.end(), path.begin(),
                    [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

// Copies a path into a record's path field, cut to the longest path it holds.
void StorePath(char* field, const std::string& path) {
  std::memset(field, 0, kCfgPathSize);
  std::memcpy(field, path.data(), std::min(path.size(), kLongestPath));
}

}  // namespace

CABConfigFile::CABConfigFile() {
  char folder[4096];
  if (!Init() || !theUtility.GetProgramDir(folder, sizeof folder)) return;
  const std::string path = std::string(folder) + kFileName;
  usable_ = OpenOrStartAfresh(path);
}

// A file that cannot be used is kept for the user, and the settings start
// afresh in a new one; one that cannot be written is read.
bool CABConfigFile::OpenOrStartAfresh(const std::string& path) {
  CStoreOpener::Store store{[this](const std::string& at, bool) { return OpenFound(at); },
                            [this](const std::string& at) { return Create(at); },
                            {},
                            {StoreMarks::kKeyedFile}};
  const CStoreOpener::Outcome outcome = CStoreOpener::Open(path, store);
  StoreFileNotice::Tell(path, outcome, kConfigTexts);
  return outcome.open;
}

// A keyed file of another key kind (the printouts) is another of the
// program's files.
CStoreOpener::Verdict CABConfigFile::OpenFound(const std::string& path) {
  if (Open(path)) return CStoreOpener::Verdict::kSound;
  const CStoreOpener::Verdict verdict = KorctlVerdict::Of(GetLastResult());
  if (verdict != CStoreOpener::Verdict::kDamaged) return verdict;
  KorctlBlock probe{};
  if (Korctl40::Open(&probe, path.c_str(), kKcLevel, kKcModeReadOnly, nullptr) != kKcOk) return verdict;
  Korctl40::Close(&probe);
  return CStoreOpener::Verdict::kOtherKind;
}

// ---- Typed records ----------------------------------------------------------

bool CABConfigFile::PutTyped(uint32_t id, void* record, size_t size) {
  const KeyedRecHeader header{id, static_cast<uint16_t>(size)};
  std::memcpy(record, &header, sizeof header);
  return Put(record);
}

CABConfigFile::ReadOutcome CABConfigFile::ReadTyped(uint32_t id, void* record, size_t size) {
  if (!IsOpen()) return ReadOutcome::Failed;
  KeyedRecHeader header{id, static_cast<uint16_t>(size)};
  std::memcpy(record, &header, sizeof header);
  if (Read(record)) {
    std::memcpy(&header, record, sizeof header);
    return header.id == id && header.length == size ? ReadOutcome::Found : ReadOutcome::Damaged;
  }
  switch (GetLastResult()) {
    case kKcNotFound:
      return ReadOutcome::Missing;
    case kKcOk:  // the stored record is shorter than its kind
      return ReadOutcome::Damaged;
    default:
      return ReadOutcome::Failed;
  }
}

bool CABConfigFile::GetTyped(uint32_t id, void* record, size_t size) {
  return ReadTyped(id, record, size) == ReadOutcome::Found;
}

// ---- Records 1, 2, 4, 6, 7, 8, 9 -----------------------------------------

bool CABConfigFile::PutPlacement(const WinPlacementRec& placement) {
  CfgPlacementRec rec{};
  rec.placement = placement;
  return PutTyped(kCfgPlacementId, &rec, sizeof rec);
}

bool CABConfigFile::GetPlacement(WinPlacementRec& placement) {
  CfgPlacementRec rec;
  if (!GetTyped(kCfgPlacementId, &rec, sizeof rec)) return false;
  placement = rec.placement;
  return true;
}

bool CABConfigFile::PutFonts(const LogFontRec& list, const LogFontRec& preview, const LogFontRec& notes) {
  CfgFontsRec rec{};
  rec.list = list;
  rec.preview = preview;
  rec.notes = notes;
  return PutTyped(kCfgFontsId, &rec, sizeof rec);
}

bool CABConfigFile::GetFonts(LogFontRec& list, LogFontRec& preview, LogFontRec& notes) {
  CfgFontsRec rec;
  if (!GetTyped(kCfgFontsId, &rec, sizeof rec)) return false;
  list = rec.list;
  preview = rec.preview;
  notes = rec.notes;
  return true;
}

bool CABConfigFile::PutToolbarSettings(const ToolbarValues& values) {
  CfgToolbarRec rec{};
  rec.values = values;
  return PutTyped(kCfgToolbarId, &rec, sizeof rec);
}

bool CABConfigFile::GetToolbarSettings(ToolbarValues& values) {
  CfgToolbarRec rec;
  if (!GetTyped(kCfgToolbarId, &rec, sizeof rec)) return false;
  values = rec.values;
  return true;
}

bool CABConfigFile::PutExportFields(const int32_t (&include)[kCfgExportFlagCount], int32_t standard) {
  CfgExportRec rec{};
  std::copy(std::begin(include), std::end(include), rec.include);
  rec.standard = standard;
  return PutTyped(kCfgExportId, &rec, sizeof rec);
}

bool CABConfigFile::GetExportFields(int32_t (&include)[kCfgExportFlagCount], int32_t& standard) {
  CfgExportRec rec;
  if (!GetTyped(kCfgExportId, &rec, sizeof rec)) return false;
  std::memcpy(include, rec.include, sizeof rec.include);  // a packed record: copied byte for byte
  standard = rec.standard;
  return true;
}

bool CABConfigFile::PutCacheIndex(const CfgCacheIndexRec& index) {
  CfgCacheIndexRec rec = index;
  return PutTyped(kCfgCacheIndexId, &rec, sizeof rec);
}

bool CABConfigFile::GetCacheIndex(CfgCacheIndexRec& index) {
  CfgCacheIndexRec rec;
  if (!GetTyped(kCfgCacheIndexId, &rec, sizeof rec)) return false;
  index = rec;
  return true;
}

bool CABConfigFile::PutTip(int nextTip, int showAtStartup) {
  CfgTipRec rec{};
  rec.nextTip = nextTip;
  rec.showAtStartup = showAtStartup;
  return PutTyped(kCfgTipId, &rec, sizeof rec);
}

bool CABConfigFile::GetTip(int& nextTip, int& showAtStartup) {
  CfgTipRec rec;
  if (!GetTyped(kCfgTipId, &rec, sizeof rec)) return false;
  // -1 (before the first tip) is the lowest index; the tips' count is the
  // dialog's to check.
  nextTip = rec.nextTip < -1 ? -1 : rec.nextTip;
  showAtStartup = rec.showAtStartup;
  return true;
}

bool CABConfigFile::PutWelcome(int showAtStartup) {
  CfgWelcomeRec rec{};
  rec.showAtStartup = showAtStartup;
  return PutTyped(kCfgWelcomeId, &rec, sizeof rec);
}

bool CABConfigFile::GetWelcome(int& showAtStartup) {
  CfgWelcomeRec rec;
  if (!GetTyped(kCfgWelcomeId, &rec, sizeof rec)) return false;
  showAtStartup = rec.showAtStartup;
  return true;
}

// ---- Record 3, the open-book list ------------------------------------------

bool CABConfigFile::BeginOpenList() {
  openList_.reset(new (std::nothrow) CfgOpenListRec{});
  openListPos_ = 0;
  return openList_ != nullptr;
}

bool CABConfigFile::AddOpenPath(const std::string& path) {
  if (!openList_ || path.empty()) return false;
  for (auto& slot : openList_->paths) {
    if (slot[0] == '\0') {
      StorePath(slot, path);
      return true;
    }
  }
  return false;
}

bool CABConfigFile::EndOpenList() {
  if (!openList_) return false;
  const bool written = PutTyped(kCfgOpenListId, openList_.get(), sizeof *openList_);
  openList_.reset();
  return written;
}

bool CABConfigFile::FirstOpenPath(std::string& path) {
  openList_.reset(new (std::nothrow) CfgOpenListRec);
  openListPos_ = 0;
  if (openList_ && !GetTyped(kCfgOpenListId, openList_.get(), sizeof *openList_)) openList_.reset();
  return HandOutOpenPath(path);
}

bool CABConfigFile::NextOpenPath(std::string& path) {
  ++openListPos_;
  return HandOutOpenPath(path);
}

bool CABConfigFile::HandOutOpenPath(std::string& path) {
  if (!openList_) return false;
  if (openListPos_ >= kCfgOpenPathCount || openList_->paths[openListPos_][0] == '\0') {
    openList_.reset();
    return false;
  }
  path = PathText(openList_->paths[openListPos_]);
  return true;
}

// ---- Records 1000-1999, the book layouts -----------------------------------

// Walks the layouts from the first id while they exist. Found: `id` holds the
// book's layout (copied into `found`); Free: `id` is the first missing id;
// Full: every id is taken by other books; Failed: the file could not be read.
CABConfigFile::LayoutPlace CABConfigFile::FindLayout(const std::string& path, BookLayoutRec& found, uint32_t& id) {
  for (id = kCfgFirstLayoutId; id <= kCfgLastLayoutId; ++id) {
    switch (ReadTyped(id, &found, sizeof found)) {
      case ReadOutcome::Found:
        if (SamePathIgnoringCase(found.path, path)) return LayoutPlace::Found;
        break;
      case ReadOutcome::Damaged:  // holds no path that could match
        break;
      case ReadOutcome::Missing:
        return LayoutPlace::Free;
      case ReadOutcome::Failed:
        return LayoutPlace::Failed;
    }
  }
  return LayoutPlace::Full;
}

bool CABConfigFile::GetBookLayout(const std::string& path, BookLayoutRec& layout) {
  const std::string key = path.substr(0, kLongestPath);
  BookLayoutRec found;
  uint32_t id;
  if (key.empty() || FindLayout(key, found, id) != LayoutPlace::Found) return false;
  layout = found;
  return true;
}

bool CABConfigFile::PutBookLayout(const BookLayoutRec& layout) {
  BookLayoutRec rec = layout;
  const std::string key = PathText(layout.path).substr(0, kLongestPath);
  StorePath(rec.path, key);
  if (key.empty()) return false;
  BookLayoutRec scratch;
  uint32_t id;
  switch (FindLayout(key, scratch, id)) {
    case LayoutPlace::Found:
    case LayoutPlace::Free:
      break;
    case LayoutPlace::Full:
      return PutLayoutMakingRoom(rec);
    case LayoutPlace::Failed:
      return false;
  }
  return PutTyped(id, &rec, sizeof rec);
}

// Layouts are found only in a gap-free run of ids from the first. To make room
// the layout at the first id, the one stored longest ago, is dropped and every
// later one moves down by one id, keeping the run gap-free and in the order
// stored; the new layout then takes the last id. The whole shift and the new
// layout are one transaction: after an interruption the file holds either
// the layouts as they were or the shift complete with the new layout, never
// a layout twice or a stored one lost.
bool CABConfigFile::PutLayoutMakingRoom(BookLayoutRec& rec) {
  if (!BeginBatch()) return false;
  if (MakeRoomForLayout() && PutTyped(kCfgLastLayoutId, &rec, sizeof rec)) return CommitBatch();
  CancelBatch();
  return false;
}

bool CABConfigFile::MakeRoomForLayout() {
  BookLayoutRec rec;
  for (uint32_t id = kCfgFirstLayoutId + 1; id <= kCfgLastLayoutId; ++id) {
    switch (ReadTyped(id, &rec, sizeof rec)) {
      case ReadOutcome::Found:
        break;
      case ReadOutcome::Damaged:  // moves down as a layout of no book
        rec = BookLayoutRec{};
        break;
      case ReadOutcome::Missing:
      case ReadOutcome::Failed:
        return false;
    }
    if (!PutTyped(id - 1, &rec, sizeof rec)) return false;
  }
  return true;
}

// ---- Records from 2000, the list-cache parts -------------------------------

bool CABConfigFile::CacheBlobId(int slot, int part, uint32_t& id) {
  if (slot < 0 || slot >= kCfgCacheEntryCount || part < 0 || part >= kCfgCacheSlotParts) return false;
  id = kCfgCacheBlobBase + static_cast<uint32_t>(kCfgCacheSlotParts * slot + part);
  return true;
}

bool CABConfigFile::PutCacheBlob(int slot, int part, const void* data, size_t length) {
  uint32_t id;
  return CacheBlobId(slot, part, id) && PutBlob(id, length, data);
}

bool CABConfigFile::GetCacheBlob(int slot, int part, void* buffer, size_t length) {
  uint32_t id;
  return CacheBlobId(slot, part, id) && ReadBlob(id, length, buffer);
}
