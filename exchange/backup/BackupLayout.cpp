/*
 * Converts numbers and names to the fixed-width fields of a backup piece and back, and derives
 * piece paths. The writing side asserts its limits, while the parsing side reports bad bytes
 * through an empty result. Nothing here keeps state.
 */
#include "exchange/backup/BackupLayout.h"

#include <cassert>
#include <cctype>

#include "platform/durable/DurableFile.h"

namespace {

// Digits of a number written into a field: the number, then a zero byte,
// then spaces to the field's size.
std::string NumberField(uint64_t number, size_t size) {
  std::string field = std::to_string(number);
  assert(field.size() <= size);
  // In three bytes, 7 becomes "7", a zero byte and a space, while 999 fills the field and has no
  // terminator.
  if (field.size() < size) field.push_back('\0');
  field.resize(size, ' ');
  return field;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string CBackupLayout::PieceNumberField(int number) {
  assert(number >= 1 && number <= kMaxPieces);
  return NumberField(static_cast<uint64_t>(number), kPieceNumberSize);
}

std::string CBackupLayout::LengthField(uint64_t length) {
  assert(length <= kMaxStreamLength);
  std::string field = NumberField(length, kLengthFieldSize);
  // At most nine digits come before it, so this replaces a space or a zero byte, not a digit.
  field.back() = '\0';
  return field;
}

std::string CBackupLayout::NameField(std::string_view name, size_t size) {
  assert(name.size() < size);
  std::string field(name);
  field.resize(size, '\0');
  return field;
}

std::optional<uint64_t> CBackupLayout::ParseNumber(std::string_view field) {
  size_t end = 0;
  while (end < field.size() && field[end] != '\0' && field[end] != ' ') ++end;
  // Leading blanks are not skipped: a field that starts with a space has no number.
  if (end == 0) return std::nullopt;
  uint64_t number = 0;
  for (size_t i = 0; i < end; ++i) {
    if (!IsDigit(field[i])) return std::nullopt;
    // The layout's widest number field has ten bytes, so the result is at most 9999999999 and
    // cannot overflow.
    number = number * 10 + static_cast<uint64_t>(field[i] - '0');
  }
  return number;
}

std::string CBackupLayout::ParseFileName(std::string_view field) {
  std::string name(field.substr(0, field.find('\0')));
  // Sets written on other systems may separate folders with backslashes.
  const size_t slash = name.find_last_of("/\\");
  // "BOOKS\HOME.AB2" becomes "HOME.AB2"; a name ending in a separator becomes empty.
  if (slash != std::string::npos) name.erase(0, slash + 1);
  if (name == "." || name == "..") return {};
  return name;
}

bool CBackupLayout::IsBookFileName(const std::string& name) {
  const size_t extension = kBookExtension.size();
  if (name.size() <= extension || CDurableFile::IsTemporaryName(name)) return false;
  for (size_t i = 0; i < extension; ++i) {
    const char c = name[name.size() - extension + i];
    // Only the name's side is upper-cased, so kBookExtension must itself stay in capitals. The
    // cast is needed because toupper is undefined for negative values.
    if (std::toupper(static_cast<unsigned char>(c)) != kBookExtension[i]) return false;
  }
  return true;
}

std::string CBackupLayout::FileNamePart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CBackupLayout::FolderPart(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string CBackupLayout::PieceName(const std::string& basePath, int number) {
  assert(number >= 1 && number <= kMaxPieces);
  char extension[5];
  extension[0] = '.';
  extension[1] = static_cast<char>('0' + number / 100);
  extension[2] = static_cast<char>('0' + number / 10 % 10);
  extension[3] = static_cast<char>('0' + number % 10);
  extension[4] = '\0';
  return basePath + extension;
}

std::string CBackupLayout::SiblingPieceName(const std::string& piecePath, int number) {
  const size_t nameLength = FileNamePart(piecePath).size();
  // "HOME.001" loses its last four characters and gets, say, ".002". A shorter file name is kept
  // whole, so the cut cannot reach into the folder part.
  const size_t cut = nameLength >= 4 ? 4 : 0;
  return PieceName(piecePath.substr(0, piecePath.size() - cut), number);
}
