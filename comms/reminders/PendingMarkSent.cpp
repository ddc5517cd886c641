/*
 * Keeps a small three-line note on disk for a command that has to change two stores. PathFor
 * derives the file's name from the book's path, Save writes the text that Bytes builds, and Load
 * reads it back through the store opener with Parse as the judge. Parse accepts just the form that
 * Bytes writes, and sets the note's fields only when all three lines have passed.
 */
#include "comms/reminders/PendingMarkSent.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/services/ABUtility.h"
#include "platform/durable/DurableFile.h"

namespace {

constexpr std::size_t kFolderSize = 1024;
constexpr char kSentFlag = '1';
constexpr char kNotSentFlag = '0';
// A note is three short lines; anything longer is no note.
constexpr std::size_t kLongestNote = CPendingMarkSent::kLongestPath + 32;

// The next line of the bytes from at (without its line feed); false when no
// line feed ends it.
bool NextLine(const std::string& bytes, std::size_t& at, std::string& line) {
  const std::size_t end = bytes.find('\n', at);
  if (end == std::string::npos) return false;
  line = bytes.substr(at, end - at);
  at = end + 1;
  return true;
}

}  // namespace

std::string CPendingMarkSent::PathFor(const std::string& book) {
  // 64-bit FNV-1a: the same name for the same path in every run.
  std::uint64_t hash = 14695981039346656037ULL;
  // The product wraps at 64 bits, as the hash intends. The result names the file, so any change
  // here would keep a note already on disk from being found.
  for (const unsigned char c : book) hash = (hash ^ c) * 1099511628211ULL;
  // The name takes 33 characters (9, 16 hex digits and 8) and its terminator, so 48 is enough.
  char name[48];
  std::snprintf(name, sizeof name, "marksent-%016llx.pending", static_cast<unsigned long long>(hash));
  char folder[kFolderSize] = "";
  theUtility.GetProgramDir(folder, sizeof folder);
  // Nothing is put between the two parts, so the folder's text has to bring its own closing
  // separator.
  return std::string(folder) + name;
}

std::string CPendingMarkSent::Bytes() const {
  return book + "\n" + std::to_string(key) + "\n" + (sent ? kSentFlag : kNotSentFlag) + "\n";
}

bool CPendingMarkSent::Parse(const std::string& bytes, CPendingMarkSent& note) {
  std::size_t at = 0;
  std::string path, key, flag;
  // After the third line the position must be at the end, so a fourth line or a stray byte makes
  // it no note.
  if (bytes.size() > kLongestNote || !NextLine(bytes, at, path) || !NextLine(bytes, at, key) ||
      !NextLine(bytes, at, flag) || at != bytes.size())
    return false;
  if (path.empty() || path.size() > kLongestPath || path.find('\0') != std::string::npos) return false;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
  // The number must use up its whole line: "12x" stops at the x and is refused, as are "012", "-5"
  // and "2147483648", which does not fit 32 bits.
  if (key.empty() || key[0] == '0' || error != std::errc() || end != key.data() + key.size() || value <= 0)
    return false;
  if (flag.size() != 1 || (flag[0] != kSentFlag && flag[0] != kNotSentFlag)) return false;
  note.book = path;
  note.key = value;
  note.sent = flag[0] == kSentFlag;
  return true;
}

bool CPendingMarkSent::Save(const std::string& path) const { return CDurableFile::WriteWhole(path, Bytes()); }

CStoreOpener::Outcome CPendingMarkSent::Load(CPendingMarkSent& note, const std::string& path) {
  const CStoreOpener::Store store{[&note](const std::string& at, bool) {
                                    std::ifstream file(at, std::ios::binary);
                                    if (!file) return CStoreOpener::Verdict::kNotRead;
                                    std::string bytes;
                                    // The extra byte lets an overlong file exceed the limit that
                                    // Parse checks.
                                    bytes.resize(kLongestNote + 1);
                                    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                                    bytes.resize(static_cast<std::size_t>(file.gcount()));
                                    return Parse(bytes, note) ? CStoreOpener::Verdict::kSound
                                                              : CStoreOpener::Verdict::kDamaged;
                                  },
                                  {},
                                  {},
                                  {}};
  return CStoreOpener::Open(path, store);
}

bool CPendingMarkSent::Remove(const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  // A note that was already gone counts as removed.
  return !std::filesystem::exists(path, error);
}
