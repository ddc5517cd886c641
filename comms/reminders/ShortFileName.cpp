/*
 * Cuts the folder off the path, copies the name part without its blanks while counting the
 * characters, and only then decides whether the copy needs shortening.
 */
#include "comms/reminders/ShortFileName.h"

namespace {

constexpr std::size_t kLongest = 8;
constexpr std::size_t kShortened = 6;

}  // namespace

std::string ShortFileName(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  // The extension runs from the first dot: "a.b.AB2" splits into "a" and ".b.AB2".
  const std::size_t dot = file.find('.');
  const std::string name = file.substr(0, dot);
  const std::string extension = dot == std::string::npos ? std::string() : file.substr(dot);
  std::string copy;
  std::size_t counted = 0;
  bool blank = false;
  for (char c : name) {
    if (c == ' ') {
      blank = true;
      continue;
    }
    ++counted;
    if (copy.size() < (blank ? kShortened : kLongest)) copy += c;
  }
  // The copy can already hold eight characters here, so it is cut again: "Birthdays.AB2" counts
  // nine and gives "Birthd~1.AB2".
  if (counted > kLongest || blank) copy = copy.substr(0, kShortened) + "~1";
  return copy + extension;
}
