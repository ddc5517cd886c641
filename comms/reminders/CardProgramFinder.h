#pragma once

#include <string>

// Finds the greeting-card program: its folder is kept in the profile; the
// program file must be there and runnable, and the folder's "system" folder
// must hold at least one of its "tvfwr*.dll" parts.
class CCardProgramFinder {
 public:
  static constexpr const char* kSection = "Festoria";
  static constexpr const char* kFolderKey = "Folder";
  static constexpr const char* kProgramFile = "festoria.exe";

  // True and the program file's absolute path when the program is installed
  // and complete; otherwise false and an empty path.
  static bool FindCardProgram(std::string& path);
  // The folder of a program path, with its final '/'.
  static std::string FolderOf(const std::string& programPath);
};
