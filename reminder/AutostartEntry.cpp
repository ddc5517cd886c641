/*
 * Creates and deletes the desktop entry that starts the reminder program at log-on. Text builds
 * the contents and also judges the path; Write and Remove both act on the file that Path names.
 */
#include "reminder/AutostartEntry.h"

#include <cstdlib>
#include <filesystem>

#include "platform/ProgramFolders.h"
#include "platform/durable/DurableFile.h"
#include "reminder/ReminderStrings.h"

namespace {

constexpr const char* kEntryName = "tesselt.desktop";
// Characters that an Exec argument would need escaped; such paths are refused.
constexpr const char* kUnsafeCharacters = "\"`$\\%\n\r";

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// A variable that is set but empty counts as unset, so the next candidate decides.
std::string AutostartDir() {
  if (const char* home = std::getenv("KELVOR_HOME"); home && *home) return WithSlash(home) + "config/autostart/";
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return WithSlash(xdg) + "autostart/";
  const char* userHome = std::getenv("HOME");
  return WithSlash(userHome && *userHome ? userHome : "/tmp") + ".config/autostart/";
}

}  // namespace

std::string AutostartEntry::Path() { return AutostartDir() + kEntryName; }

std::string AutostartEntry::Text(const std::string& executable) {
  // A relative path is refused as well, and the empty result is how Write learns of a refusal.
  if (executable.empty() || executable.front() != '/' ||
      executable.find_first_of(kUnsafeCharacters) != std::string::npos)
    return {};
  return std::string("[Desktop Entry]\nType=Application\nName=") +
         ReminderStrings::Text(ReminderStrings::kDialogCaption) + "\nExec=\"" + executable + "\"\nTerminal=false\n";
}

bool AutostartEntry::Write(const std::string& executable) {
  const std::string text = Text(executable);
  // The text is checked first, so a refused path creates no folder.
  if (text.empty() || !ProgramFolders::EnsureDir(AutostartDir())) return false;
  return CDurableFile::WriteWhole(Path(), text);
}

bool AutostartEntry::Remove() {
  std::error_code ec;
  std::filesystem::remove(Path(), ec);
  // What exists afterwards decides, so a removal that found no entry still succeeds.
  return !std::filesystem::exists(Path(), ec);
}
