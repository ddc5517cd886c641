#pragma once

#include <string>
#include <vector>

// Starts a program by its absolute path with an argument vector, never
// through a shell, as a process of its own that inherits no descriptors but
// the standard three and is not waited for.
class CCardProgramStart {
 public:
  // argv[0] is the program; false when it could not be started (not found,
  // not runnable, refused by the system).
  static bool Start(const std::vector<std::string>& argv);
};
