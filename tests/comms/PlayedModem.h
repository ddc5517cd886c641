#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

extern char** environ;

// tests/support/play-modem.py running on a pseudo-terminal of its own, the
// way a user tries the telephone by hand: its first line names the device,
// the next ones what the program sent and what it answered. The script ends
// with the object. Needs KV_SOURCE_DIR (the source tree).
class PlayedModem {
 public:
  explicit PlayedModem(const std::string& dialReply) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string script = std::string(KV_SOURCE_DIR) + "/tests/support/play-modem.py";
    std::string reply = dialReply;
    char* argv[] = {const_cast<char*>("python3"), const_cast<char*>(script.c_str()),
                    const_cast<char*>("--dial-reply"), reply.data(), nullptr};
    if (posix_spawnp(&pid_, "python3", &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    output_ = fdopen(out[0], "r");
    char line[256] = "";
    if (output_ && fgets(line, sizeof line, output_)) device_ = std::string(line, strcspn(line, "\n"));
  }
  ~PlayedModem() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (output_) fclose(output_);
  }
  const std::string& Device() const { return device_; }
  // The script's next line of output.
  std::string NextLine() {
    char line[256] = "";
    return output_ && fgets(line, sizeof line, output_) ? std::string(line, strcspn(line, "\n")) : std::string();
  }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
  std::string device_;
};

