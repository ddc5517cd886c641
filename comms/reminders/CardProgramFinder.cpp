/*
 * Locates an installed program through a folder kept in the profile. FindCardProgram puts the
 * folder into a form ending in '/', which HasParts and the program path rely on, then checks the
 * program file and its parts.
 */
#include "comms/reminders/CardProgramFinder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/Profile.h"

namespace {

constexpr const char* kPartsFolder = "system";
constexpr const char* kPartPrefix = "tvfwr";
constexpr const char* kPartSuffix = ".dll";

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool IsRunnable(const std::string& program) {
  std::error_code ec;
  return std::filesystem::is_regular_file(program, ec) && ::access(program.c_str(), X_OK) == 0;
}

// Whether the folder's parts folder holds a "tvfwr*.dll" (letter case
// ignored, as the program's own file system did).
bool HasParts(const std::string& folder) {
  std::error_code ec;
  // With the error code, a missing or unreadable folder means no parts instead of an exception.
  std::filesystem::directory_iterator entries(folder + kPartsFolder, ec);
  if (ec) return false;
  for (const auto& entry : entries) {
    const std::string name = Lower(entry.path().filename().string());
    const std::string_view prefix = kPartPrefix, suffix = kPartSuffix;
    // The shortest name accepted is "tvfwr.dll", 9 characters; "TVFWR1.DLL" passes because the
    // name was lowered first.
    if (name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix) &&
        entry.is_regular_file(ec))
      return true;
  }
  return false;
}

}  // namespace

std::string CCardProgramFinder::FolderOf(const std::string& programPath) {
  // "/opt/cards/a.exe" gives "/opt/cards/"; without a '/', rfind's npos plus 1 wraps to 0 and the
  // result is empty.
  return programPath.substr(0, programPath.rfind('/') + 1);
}

bool CCardProgramFinder::FindCardProgram(std::string& path) {
  path.clear();
  std::string folder = Profile::Get().GetString(kSection, kFolderKey, "");
  // A relative folder is refused, since it would depend on the current directory.
  if (folder.empty() || folder.front() != '/') return false;
  if (folder.back() != '/') folder += '/';
  const std::string program = folder + kProgramFile;
  if (!IsRunnable(program) || !HasParts(folder)) return false;
  path = program;
  return true;
}
