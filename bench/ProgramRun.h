#pragma once

// Runs another program for the benchmarks and times it: started with
// posix_spawn (no shell in between), its standard output collected, the
// wall time from launch to exit measured on the steady clock.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

extern char** environ;

class CProgramRun {
 public:
  // Runs argv (argv[0] a path) with the extra environment entries
  // ("NAME=value") and, when launchVariable is named, that variable set to
  // the launch time (steady clock, ns); false when it cannot start or does
  // not exit with 0.
  bool Run(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
           const std::string& launchVariable = "") {
    output_.clear();
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<std::string> arguments = argv;
    std::vector<char*> args = Pointers(arguments);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    start_ = Now();
    if (!launchVariable.empty()) env.push_back(launchVariable + "=" + std::to_string(start_));
    std::vector<char*> envp = Pointers(env);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    char buffer[4096];
    for (ssize_t n; spawned == 0 && (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) output_.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid) return false;
    elapsedMs_ = static_cast<double>(Now() - start_) / 1e6;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // The steady-clock time (ns) of the last launch; the wall time of the run.
  int64_t LaunchNs() const { return start_; }
  double ElapsedMs() const { return elapsedMs_; }
  const std::string& Output() const { return output_; }

  static int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

 private:
  static std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  std::string output_;
  int64_t start_ = 0;
  double elapsedMs_ = 0;
};
