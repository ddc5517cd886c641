#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "exchange/io/MailMergeDriver.h"
#include "tests/support/FileBytes.h"

// A word processor that notes each call ("Name" or "Name(argument)") while
// installed, refuses the call named failAt, and keeps the bytes of the data
// file as they were when it was asked to attach it. The call named blockAt
// waits (on whichever thread it runs) until Cancel, then is refused; a call
// after Cancel is refused too.
class FakeMailMergeDriver : public MailMergeDriver {
 public:
  // How long a blocked call waits for Cancel at most, so that a test that
  // never cancels fails instead of hanging.
  static constexpr auto kBlockLimit = std::chrono::seconds(120);

  FakeMailMergeDriver() : previous_(Install(this)) {}
  ~FakeMailMergeDriver() override { Install(previous_); }

  bool Available() override { return Note("Available"); }
  bool ShowsWindows() override { return Note("ShowsWindows"); }
  bool FindOrStart() override { return Note("FindOrStart"); }
  bool BringForward() override { return Note("BringForward"); }
  bool OpenMainDocument(const std::string& path) override { return Note("OpenMainDocument", path); }
  bool AttachDataSource(const std::string& path) override {
    dataAttached = ReadFileBytes(path);
    return Note("AttachDataSource", path);
  }
  bool OpenMerge() override { return Note("OpenMerge"); }
  void Cancel() override {
    std::lock_guard<std::mutex> lock(mutex_);
    cancelled_ = true;
    changed_.notify_all();
  }

  std::vector<std::string> calls;
  std::string failAt;
  std::string blockAt;
  std::string dataAttached;
  // True while the call named blockAt waits.
  std::atomic<bool> blocking{false};

 private:
  bool Note(const std::string& name, const std::string& argument = "") {
    calls.push_back(argument.empty() ? name : name + "(" + argument + ")");
    std::unique_lock<std::mutex> lock(mutex_);
    if (name == blockAt && !cancelled_) {
      blocking = true;
      changed_.wait_for(lock, kBlockLimit, [this] { return cancelled_; });
      blocking = false;
    }
    return name != failAt && !cancelled_;
  }

  MailMergeDriver* previous_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool cancelled_ = false;
};
