#include "exchange/io/LibreOfficeDriver.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/ProgramFolders.h"

extern char** environ;

namespace {

// How long each step may take: starting the word processor with a new
// profile takes longest.
constexpr int kQuickSeconds = 30;
constexpr int kStartSeconds = 120;
// How long a helper asked to end may take to end its word processor.
constexpr auto kEndGrace = std::chrono::seconds(5);
constexpr auto kPoll = std::chrono::milliseconds(50);
// The helper's exit status when the word processor cannot show a window.
constexpr int kNoWindowsStatus = 6;
// The helper's exit status when its start started the word processor itself.
constexpr int kStartedStatus = 8;

// The child's exit status once it ended, else -1 while it runs.
int ReapHelper(pid_t child, bool& ended) {
  int status = 0;
  const pid_t done = ::waitpid(child, &status, WNOHANG);
  ended = done == child || done < 0;
  return done == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Asks the child to end, kills it when it has not within the grace time.
void EndHelper(pid_t child) {
  ::kill(child, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + kEndGrace;
  for (bool ended = false;;) {
    ReapHelper(child, ended);
    if (ended) return;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kPoll);
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
}

}  // namespace

CLibreOfficeDriver::CLibreOfficeDriver() : CLibreOfficeDriver(kPython, HelperPath()) {}

CLibreOfficeDriver::CLibreOfficeDriver(std::string python, std::string helper)
    : python_(std::move(python)),
      helper_(std::move(helper)),
      pipe_("kelvor-letters-" + std::to_string(::getuid())) {}

std::string CLibreOfficeDriver::HelperPath() { return ProgramFolders::ResourceDir() + "letters/kelvor-letters.py"; }

int CLibreOfficeDriver::WaitFor(pid_t child, int seconds, bool cancellable) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    bool ended = false;
    const int status = ReapHelper(child, ended);
    if (ended) return status;
    if ((cancellable && cancelled_) || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kPoll);
  }
  EndHelper(child);
  return -1;
}

int CLibreOfficeDriver::RunHelperStatus(const std::vector<std::string>& arguments, int seconds) {
  const int status = cancelled_ ? -1 : SpawnHelper(arguments, seconds, true);
  if (status == kStartedStatus) startedOffice_ = true;
  if (!cancelled_) return status;
  EndStartedOffice();
  return -1;
}

void CLibreOfficeDriver::EndStartedOffice() {
  if (!startedOffice_) return;
  startedOffice_ = false;
  SpawnHelper({"quit"}, kStartSeconds, false);
}

int CLibreOfficeDriver::SpawnHelper(const std::vector<std::string>& arguments, int seconds, bool cancellable) {
  std::vector<std::string> words = {python_, helper_, "--pipe", pipe_};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawn(&child, python_.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return WaitFor(child, seconds, cancellable);
}

bool CLibreOfficeDriver::Available() {
  if (::access(python_.c_str(), X_OK) != 0 || ::access(helper_.c_str(), R_OK) != 0) return false;
  const int status = RunHelperStatus({"check"}, kQuickSeconds);
  windows_ = status == 0;
  return status == 0 || status == kNoWindowsStatus;
}

bool CLibreOfficeDriver::FindOrStart() {
  const int status = RunHelperStatus({"start"}, kStartSeconds);
  return status == 0 || status == kStartedStatus;
}

bool CLibreOfficeDriver::BringForward() { return RunHelper({"front"}, kQuickSeconds); }

bool CLibreOfficeDriver::OpenMainDocument(const std::string& path) {
  letter_ = path;
  return RunHelper({"open-document", path}, kQuickSeconds);
}

bool CLibreOfficeDriver::AttachDataSource(const std::string& path) {
  return RunHelper({"attach-data", letter_, path}, kQuickSeconds);
}

bool CLibreOfficeDriver::OpenMerge() { return RunHelper({"open-merge", letter_}, kQuickSeconds); }

void CLibreOfficeDriver::Cancel() { cancelled_ = true; }
