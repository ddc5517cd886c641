#pragma once

#include <string>

// Starts the main program as a separate process, by absolute path and an
// argument vector (never through a shell).
namespace MainProgramLauncher {

inline constexpr const char* kMainProgramName = "kelvor";

// The main program beside the given executable, else the first one along
// PATH; an absolute path, or empty when there is none that can be run.
std::string FindMainProgram(const std::string& ownExecutable);

// Starts the program with no arguments and waits until it answers on the
// bus, has ended, or waitMs have passed. False when it cannot be started.
bool Start(const std::string& program, int waitMs);

}  // namespace MainProgramLauncher
