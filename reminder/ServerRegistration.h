#pragma once

#include <string>

// The reminder program's registration as the bus's automation server: a
// D-Bus service file that lets the bus start the program with the
// "Automation" switch when a client calls it and it does not run.
namespace ServerRegistration {

// The user's folder of session-bus service files:
// $XDG_DATA_HOME/dbus-1/services (or ~/.local/share/...), or, when
// KELVOR_HOME is set, data/dbus-1/services below it. Ends with '/'.
std::string ServicesDir();

// The service file's text for the program at an absolute path.
std::string ServiceFileText(const std::string& executable);

// Writes the service file into the folder (created when missing); true when
// it is in place.
bool Register(const std::string& servicesDir, const std::string& executable);

}  // namespace ServerRegistration
