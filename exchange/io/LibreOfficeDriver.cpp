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
constexpr auto kPoll = std::chrono::milliseconds(50);

// Waits for the child; kills it when the time is up. Its exit status, or -1.
int WaitFor(pid_t child, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0) return -1;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kPoll);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return -1;
}

}  // namespace

CLibreOfficeDriver::CLibreOfficeDriver() : CLibreOfficeDriver(kPython, HelperPath()) {}

CLibreOfficeDriver::CLibreOfficeDriver(std::string python, std::string helper)
    : python_(std::move(python)),
      helper_(std::move(helper)),
      pipe_("kelvor-letters-" + std::to_string(::getuid())) {}

std::string CLibreOfficeDriver::HelperPath() { return ProgramFolders::ResourceDir() + "letters/kelvor-letters.py"; }

bool CLibreOfficeDriver::RunHelper(const std::vector<std::string>& arguments, int seconds) const {
  std::vector<std::string> words = {python_, helper_, "--pipe", pipe_};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawn(&child, python_.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  return WaitFor(child, seconds) == 0;
}

bool CLibreOfficeDriver::Available() {
  return ::access(python_.c_str(), X_OK) == 0 && ::access(helper_.c_str(), R_OK) == 0 &&
         RunHelper({"check"}, kQuickSeconds);
}

bool CLibreOfficeDriver::FindOrStart() { return RunHelper({"start"}, kStartSeconds); }

bool CLibreOfficeDriver::BringForward() { return RunHelper({"front"}, kQuickSeconds); }

bool CLibreOfficeDriver::OpenMainDocument(const std::string& path) {
  letter_ = path;
  return RunHelper({"open-document", path}, kQuickSeconds);
}

bool CLibreOfficeDriver::AttachDataSource(const std::string& path) {
  return RunHelper({"attach-data", letter_, path}, kQuickSeconds);
}

bool CLibreOfficeDriver::OpenMerge() { return RunHelper({"open-merge", letter_}, kQuickSeconds); }
