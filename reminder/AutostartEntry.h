#pragma once

#include <string>

// The log-on start of the reminder program: an XDG autostart desktop entry
// that starts the program as the user would, so that its dialog shows the
// events that are due. The main program's settings write or remove it.
namespace AutostartEntry {

// $XDG_CONFIG_HOME/autostart/tesselt.desktop (or ~/.config/...), or, when
// KELVOR_HOME is set, config/autostart/tesselt.desktop below it.
std::string Path();

// The entry's text for the program at an absolute path; empty when the path
// holds a character that the entry's Exec line would have to escape.
std::string Text(const std::string& executable);

// Writes the entry (under a temporary name, then renamed); false when the
// path cannot be written into an entry or the file cannot be written.
bool Write(const std::string& executable);

// Removes the entry; true when there is none afterwards.
bool Remove();

}  // namespace AutostartEntry
