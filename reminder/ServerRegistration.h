#pragma once

#include <string>

// The reminder program's registration as the bus's automation server: a
// D-Bus service file that lets the bus start the program with the
// "Automation" switch when a client calls it and it does not run.
namespace ServerRegistration {

// The user's folder of session-bus service files, where the session bus
// looks: $XDG_DATA_HOME/dbus-1/services (or ~/.local/share/...). Ends with
// '/'. Empty when KELVOR_HOME is set: the programs' files then live below
// that folder, which no session bus reads, and the user's own folders are
// not written.
std::string ServicesDir();

// The service file's text for the program at an absolute path.
std::string ServiceFileText(const std::string& executable);

// Writes the service file into the folder (created when missing); true when
// it is in place.
bool Register(const std::string& servicesDir, const std::string& executable);

}  // namespace ServerRegistration
