#include "core/store/ABOpenFileCache.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <new>

#include "core/store/ABConfigFile.h"
#include "core/store/ABDatabase.h"
#include "kordex/Kordex32.h"

namespace {

constexpr size_t kImageBlock = 65536;
constexpr size_t kPartSizes[3] = {24576, 24576, 16384};

// The state of a book's file that tells whether it changed: any write of the
// engine raises the change count, and a file put back from elsewhere (a
// restore) differs in its modification time.
struct FileState {
  int64_t size = 0;
  int64_t seconds = 0;
  int64_t nanoseconds = 0;
  int64_t changeCount = 0;
  bool operator==(const FileState&) const = default;
};

bool ReadFileState(const std::string& path, FileState& state) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  state.size = info.st_size;
  state.seconds = info.st_mtim.tv_sec;
  state.nanoseconds = info.st_mtim.tv_nsec;
  return kordex::ReadChangeCount(path.c_str(), state.changeCount) == kordex::kDone;
}

// A database object used only to ask the engine whether a book has a
// password; an unreadable book counts as protected.
class PasswordProbe : public CABDatabase {
 public:
  bool IsUnprotected(const std::string& path) {
    return StartSession(false) && Call(kordex::kOpIsProtected, 0, path.c_str()) == 0;
  }
};

std::string EntryPath(const CfgCacheEntry& entry) { return std::string(entry.path, strnlen(entry.path, kCfgPathSize)); }

// Calls store(part, offset, length) for the parts of an image of size bytes,
// in order, until one gives false.
bool ForEachPart(size_t size, const std::function<bool(int, size_t, size_t)>& store) {
  size_t offset = 0;
  for (int part = 0; offset < size; ++part) {
    const size_t length = std::min(kPartSizes[part % 3], size - offset);
    if (!store(part, offset, length)) return false;
    offset += length;
  }
  return true;
}

// Builds an image: little-endian numbers and zero-terminated texts.
class ImageWriter {
 public:
  void Number(int64_t value, int bytes) {
    for (int n = 0; n < bytes; ++n) image_.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * n)));
  }
  // The text up to its first zero byte, cut to longest characters.
  void Text(const std::string& text, size_t longest = CABOpenFileCache::kLongestText) {
    const size_t length = std::min(strnlen(text.c_str(), text.size()), longest);
    image_.insert(image_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    image_.push_back(0);
  }
  void State(const FileState& state) {
    Number(state.size, 8);
    Number(state.seconds, 8);
    Number(state.nanoseconds, 4);
    Number(state.changeCount, 8);
  }
  std::vector<uint8_t>& Image() { return image_; }

 private:
  std::vector<uint8_t> image_;
};

// Reads an image back; every read fails once the image runs short or holds
// something other than the writer puts there.
class ImageReader {
 public:
  explicit ImageReader(const std::vector<uint8_t>& image) : image_(image) {}
  bool Number(int64_t& value, int bytes) {
    if (image_.size() - pos_ < static_cast<size_t>(bytes)) return false;
    uint64_t bits = 0;
    for (int n = 0; n < bytes; ++n) bits |= uint64_t{image_[pos_++]} << (8 * n);
    // A 4-byte number is signed (item data -1).
    value = bytes == 4 ? static_cast<int32_t>(bits) : static_cast<int64_t>(bits);
    return true;
  }
  bool Count(int64_t& count) { return Number(count, 4) && count >= 0; }
  bool Text(std::string& text, size_t longest = CABOpenFileCache::kLongestText) {
    const size_t window = std::min(image_.size() - pos_, longest + 1);
    const auto* start = image_.data() + pos_;
    const auto* end = static_cast<const uint8_t*>(std::memchr(start, 0, window));
    if (!end) return false;
    text.assign(reinterpret_cast<const char*>(start), static_cast<size_t>(end - start));
    pos_ += text.size() + 1;
    return true;
  }
  bool State(FileState& state) {
    return Number(state.size, 8) && Number(state.seconds, 8) && Number(state.nanoseconds, 4) &&
           Number(state.changeCount, 8);
  }
  bool AtEnd() const { return pos_ == image_.size(); }
  // The most items of at least this many bytes each the rest can hold.
  size_t MostLeft(size_t itemBytes) const { return (image_.size() - pos_) / itemBytes; }

 private:
  const std::vector<uint8_t>& image_;
  size_t pos_ = 0;
};

// The pair's texts, the state after a line feed when it has one.
std::string PairText(const std::pair<std::string, std::string>& pair) {
  const auto cut = [](const std::string& text) { return text.substr(0, CABOpenFileCache::kLongestText); };
  return pair.second.empty() ? cut(pair.first) : cut(pair.first) + '\n' + cut(pair.second);
}

// The image of one book, little-endian with zero-terminated texts: the
// book's path; the file's state (size and modification seconds, 8 bytes
// each; nanoseconds, 4; change count, 8); the row count (4) and each row's
// text and item data (4); for each of the 24 lists its count (4) and texts;
// the pair count (4) and each pair as its city, then a line feed and the
// state when there is one.
std::vector<uint8_t> MakeImage(const std::string& path, const FileState& state,
                               const CABOpenFileCache::BookLists& lists) {
  ImageWriter out;
  out.Text(path, kCfgPathSize - 1);
  out.State(state);
  out.Number(static_cast<int64_t>(lists.rows.size()), 4);
  for (const auto& row : lists.rows) {
    out.Text(row.text);
    out.Number(row.itemData, 4);
  }
  const auto isEmpty = [](const std::string& text) { return text.empty() || text[0] == '\0'; };
  for (const auto& list : lists.entryLists) {
    out.Number(std::count_if(list.begin(), list.end(), [&](const auto& text) { return !isEmpty(text); }), 4);
    for (const auto& text : list)
      if (!isEmpty(text)) out.Text(text);
  }
  out.Number(std::count_if(lists.pairs.begin(), lists.pairs.end(), [&](const auto& pair) { return !isEmpty(pair.first); }),
             4);
  for (const auto& pair : lists.pairs)
    if (!isEmpty(pair.first)) out.Text(PairText(pair), 2 * CABOpenFileCache::kLongestText + 1);
  return std::move(out.Image());
}

// Fills lists from an image made for the book at path in the given state.
bool ReadImage(const std::vector<uint8_t>& image, const std::string& path, const FileState& state,
               CABOpenFileCache::BookLists& lists) {
  ImageReader in(image);
  std::string storedPath;
  FileState stored;
  int64_t count = 0;
  if (!in.Text(storedPath, kCfgPathSize - 1) || storedPath != path || !in.State(stored) || !(stored == state) ||
      !in.Count(count))
    return false;
  lists = CABOpenFileCache::BookLists();
  // A row takes at least its text's end byte and its item data.
  lists.rows.reserve(std::min(static_cast<size_t>(count), in.MostLeft(5)));
  for (int64_t n = 0; n < count; ++n) {
    CABOpenFileCache::Row row;
    int64_t itemData = 0;
    if (!in.Text(row.text) || !in.Number(itemData, 4)) return false;
    row.itemData = static_cast<int32_t>(itemData);
    lists.rows.push_back(std::move(row));
  }
  std::string text;
  for (auto& list : lists.entryLists) {
    if (!in.Count(count)) return false;
    for (int64_t n = 0; n < count; ++n) {
      if (!in.Text(text)) return false;
      list.push_back(text);
    }
  }
  if (!in.Count(count)) return false;
  for (int64_t n = 0; n < count; ++n) {
    if (!in.Text(text, 2 * CABOpenFileCache::kLongestText + 1)) return false;
    const size_t feed = text.find('\n');
    lists.pairs.emplace_back(text.substr(0, feed), feed == std::string::npos ? "" : text.substr(feed + 1));
  }
  return in.AtEnd();
}

// Where the image of the book at path goes: the entry with this path, else
// the first free entry, else the entry stored longest ago.
int ChooseSlot(const CfgCacheIndexRec& index, const std::string& path) {
  const auto& entries = index.entries;
  for (int slot = 0; slot < kCfgCacheEntryCount; ++slot)
    if (EntryPath(entries[slot]) == path) return slot;
  for (int slot = 0; slot < kCfgCacheEntryCount; ++slot)
    if (entries[slot].path[0] == '\0') return slot;
  int oldest = 0;
  for (int slot = 1; slot < kCfgCacheEntryCount; ++slot)
    if (entries[slot].timeStamp < entries[oldest].timeStamp) oldest = slot;
  return oldest;
}

}  // namespace

CABOpenFileCache::CABOpenFileCache(CABConfigFile& config) : m_config(config) {}

void CABOpenFileCache::ReadIndex(CfgCacheIndexRec& index) {
  if (!m_config.GetCacheIndex(index)) index = CfgCacheIndexRec{};
}

bool CABOpenFileCache::WriteParts(int slot, const std::vector<uint8_t>& image) {
  return ForEachPart(image.size(), [&](int part, size_t offset, size_t length) {
    return m_config.PutCacheBlob(slot, part, image.data() + offset, length);
  });
}

bool CABOpenFileCache::ReadParts(int slot, std::vector<uint8_t>& image) {
  return ForEachPart(image.size(), [&](int part, size_t offset, size_t length) {
    return m_config.GetCacheBlob(slot, part, image.data() + offset, length);
  });
}

void CABOpenFileCache::Forget(CfgCacheIndexRec& index, const std::string& path) {
  for (int slot = 0; slot < kCfgCacheEntryCount; ++slot) {
    if (EntryPath(index.entries[slot]) != path) continue;
    index.entries[slot] = CfgCacheEntry{};
    m_config.PutCacheIndex(index);
    // Every part the slot may hold, also those left from a larger image.
    for (int part = 0; part < kCfgCacheSlotParts; ++part) {
      const KeyedRecHeader header{kCfgCacheBlobBase + static_cast<uint32_t>(kCfgCacheSlotParts * slot + part), 0};
      m_config.Delete(&header);
    }
  }
}

void CABOpenFileCache::SaveList(const std::string& path, const BookLists& lists) {
  if (path.empty() || path.size() >= static_cast<size_t>(kCfgPathSize)) return;
  try {
    CfgCacheIndexRec index;
    ReadIndex(index);
    FileState state;
    if (!PasswordProbe().IsUnprotected(path) || !ReadFileState(path, state)) {
      Forget(index, path);
      return;
    }
    const std::vector<uint8_t> image = MakeImage(path, state, lists);
    if (image.size() > kLargestImage) return;
    const int slot = ChooseSlot(index, path);
    CfgCacheEntry& entry = index.entries[slot];
    // The slot's parts are about to change: a slot in use is freed first, so
    // that a failure on the way never leaves an entry over a half-written image.
    const bool inUse = entry.path[0] != '\0';
    entry = CfgCacheEntry{};
    if (inUse && !m_config.PutCacheIndex(index)) return;
    if (!WriteParts(slot, image)) return;
    path.copy(entry.path, path.size());
    entry.timeStamp = static_cast<uint32_t>(std::time(nullptr));
    entry.imageSize = static_cast<uint32_t>(image.size());
    entry.blocks = static_cast<uint16_t>(image.size() < kImageBlock ? 1 : image.size() / kImageBlock + 1);
    m_config.PutCacheIndex(index);
  } catch (const std::bad_alloc&) {
  }
}

bool CABOpenFileCache::LoadList(const std::string& path, BookLists& lists) {
  try {
    CfgCacheIndexRec index;
    ReadIndex(index);
    int slot = -1;
    for (int k = 0; k < kCfgCacheEntryCount; ++k)
      if (!path.empty() && EntryPath(index.entries[k]) == path) slot = k;
    FileState state;
    if (slot < 0 || index.entries[slot].imageSize > kLargestImage || !ReadFileState(path, state)) return false;
    std::vector<uint8_t> image(index.entries[slot].imageSize);
    return ReadParts(slot, image) && ReadImage(image, path, state, lists);
  } catch (const std::bad_alloc&) {
    return false;
  }
}
