/*
 * Finds the main program, first beside the caller's own executable and then along PATH, and starts
 * it. Start then polls until the program answers on the instance bus, ends, or the wait runs out.
 */
#include "reminder/MainProgramLauncher.h"

#include <sys/wait.h>
#include <unistd.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/InstanceBus.h"

namespace {

constexpr int kPollMs = 50;

// Whether the child has ended, leaving it for the event loop to collect.
bool HasEnded(long pid) {
  // A running child gives 0 with si_pid left at 0, hence the zeroed info. A failed call, as for a
  // child already collected, counts as ended.
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

bool IsRunnable(const std::filesystem::path& path) {
  std::error_code ec;
  // Requiring an absolute path skips empty and relative PATH entries.
  return path.is_absolute() && std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string MainProgramLauncher::FindMainProgram(const std::string& ownExecutable) {
  const std::filesystem::path beside = std::filesystem::path(ownExecutable).parent_path() / kMainProgramName;
  if (IsRunnable(beside)) return beside.string();
  const char* searchPath = std::getenv("PATH");
  std::istringstream folders(searchPath ? searchPath : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / kMainProgramName;
    if (IsRunnable(candidate)) return candidate.string();
  }
  return {};
}

bool MainProgramLauncher::Start(const std::string& program, int waitMs) {
  if (!IsRunnable(program)) return false;
  const char* argv[] = {program.c_str(), nullptr};
  const long pid = wxExecute(argv, wxEXEC_ASYNC);
  if (pid <= 0) return false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (std::chrono::steady_clock::now() < until && !HasEnded(pid) && !InstanceBus::Ping().has_value())
    wxMilliSleep(kPollMs);
  // True means the process was launched, even if it has ended or not answered yet.
  return true;
}
