#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <string>

// Counts the opens of the files in a folder, by any process, while it lives
// (the kernel reports each open as it happens): how often a test's code read
// a file, without a counter in that code.
class FileOpenCount {
 public:
  explicit FileOpenCount(const std::string& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    watching_ = fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN) >= 0;
  }
  ~FileOpenCount() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileOpenCount(const FileOpenCount&) = delete;
  FileOpenCount& operator=(const FileOpenCount&) = delete;

  // Whether the folder is watched and no report was lost (the kernel keeps a
  // bounded queue of them).
  bool Counting() {
    Take();
    return watching_ && !lost_;
  }
  // The opens of the file of that name in the folder so far.
  int Opens(const std::string& name) {
    Take();
    return opens_[name];
  }

 private:
  // Takes the reports the kernel holds.
  void Take() {
    alignas(inotify_event) char buffer[8192];
    for (ssize_t got; fd_ >= 0 && (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
        const auto* report = reinterpret_cast<const inotify_event*>(buffer + at);
        if (report->mask & IN_Q_OVERFLOW) lost_ = true;
        if (report->len > 0) ++opens_[report->name];
        at += static_cast<ssize_t>(sizeof(inotify_event) + report->len);
      }
    }
  }

  int fd_;
  bool watching_ = false;
  bool lost_ = false;
  std::map<std::string, int> opens_;
};
