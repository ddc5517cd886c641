#pragma once

// The reminder program's command line.
namespace TesseltCommandLine {

// Whether the program was started as an automation server: the switch
// "Automation" or "Embedding" after '-' or '/', in any letter case.
bool IsServerStart(int argc, const char* const* argv);

}  // namespace TesseltCommandLine
