#pragma once

#include <string>

// The folders the program reads and writes. When KELVOR_HOME is set, both the
// settings and the data folder lie below it, so that tests and trial runs never
// touch the user's own files.
namespace ProgramFolders {

// Where the profile and the shared INI file live; ends with '/'.
std::string ConfigDir();

// Where the program writes its own files ("ab6.cfg" and the like); ends with '/'.
std::string DataDir();

// Where the read-only resources (pictures and the like) are found; ends with
// '/': $KELVOR_RESOURCE_DIR when set, else the installed share/kelvor folder
// when it exists, else the resources folder of the source tree.
std::string ResourceDir();

// Creates a folder and its parents; true when it exists afterwards.
bool EnsureDir(const std::string& path);

}  // namespace ProgramFolders
