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

// The share folder of the installation holding the program at an absolute
// path, whose programs lie in its bin/ folder: <program's folder>/../share/,
// written without the "..". Ends with '/'.
std::string ShareDirOf(const std::string& executable);

// Where the read-only resources (pictures, help, the stock print store) of
// the program at an absolute path are found; ends with '/':
// $KELVOR_RESOURCE_DIR when set, else kelvor/ in ShareDirOf the program when
// it exists (an installed program, wherever its installation was moved),
// else the resources folder of the source tree (a program in its build tree).
std::string ResourceDirOf(const std::string& executable);

// ResourceDirOf the running program.
std::string ResourceDir();

// Whether the folder is the resources folder of the source tree this program
// was built from (however the path is written), which holds what the build
// reads but not the files it generates; false for a folder that is missing.
bool IsSourceResourceDir(const std::string& folder);

// Creates a folder and its parents, each folder it makes readable by the
// user alone (0700); true when it exists afterwards.
bool EnsureDir(const std::string& path);

}  // namespace ProgramFolders
