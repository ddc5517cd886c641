/*
 * Writes the D-Bus service file that lets the session bus start the reminder program when a client
 * calls its bus name. ServicesDir works out a folder, and Register creates the one it is given and
 * writes ServiceFileText there.
 */
#include "reminder/ServerRegistration.h"

#include <cstdlib>

#include "platform/ProgramFolders.h"
#include "platform/durable/DurableFile.h"
#include "reminder/ReminderMethods.h"

namespace {

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// The bus reads Exec like a shell would split it, without running a shell:
// single quotes keep every character but the quote itself.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // A quote closes the quoted part, adds an escaped quote and opens it again: it's becomes
  // 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::string ServerRegistration::ServicesDir() {
  // With KELVOR_HOME set the result is empty, whatever XDG_DATA_HOME and HOME hold.
  if (const char* home = std::getenv("KELVOR_HOME"); home && *home) return std::string();
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return WithSlash(xdg) + "dbus-1/services/";
  const char* userHome = std::getenv("HOME");
  return WithSlash(userHome && *userHome ? userHome : "/tmp") + ".local/share/dbus-1/services/";
}

std::string ServerRegistration::ServiceFileText(const std::string& executable) {
  // The switch stays outside the quotes so that it arrives as an argument of its own.
  return std::string("[D-BUS Service]\nName=") + ReminderMethods::kBusName + "\nExec=" + Quoted(executable) +
         " -Automation\n";
}

bool ServerRegistration::Register(const std::string& servicesDir, const std::string& executable) {
  if (!ProgramFolders::EnsureDir(servicesDir)) return false;
  const std::string path = WithSlash(servicesDir) + ReminderMethods::kBusName + ".service";
  return CDurableFile::WriteWhole(path, ServiceFileText(executable));
}
