#include "core/services/SysUtil.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/Profile.h"

bool FileExistsQuiet(const std::string& path, int mode, bool openTest) {
  if (path.empty()) return false;
  if (openTest) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
  }
  // The access modes are the same numbers as POSIX's F_OK, W_OK and R_OK.
  return access(path.c_str(), mode & (R_OK | W_OK)) == 0;
}

bool EnsureTrailingChar(std::string& text, char c, bool append) {
  if (text.empty()) return false;
  if (text.back() == c) return true;
  if (!append) return false;
  text += c;
  return true;
}

void FillAfterTerminator(char* text, size_t length, char fill) {
  const size_t used = strnlen(text, length);
  if (used >= length) return;
  std::memset(text + used, fill, length - used);
  text[length] = '\0';
}

bool GetProfileText(const char* section, const char* entry, char* buffer, size_t size) {
  if (size == 0) return false;
  const std::string value = Profile::Get().GetString(section, entry, "");
  const size_t n = std::min(value.size(), size - 1);
  std::memcpy(buffer, value.data(), n);
  buffer[n] = '\0';
  return n > 0;
}

bool WriteProfileText(const char* section, const char* entry, const char* value) {
  return Profile::Get().WriteString(section, entry, value);
}
