#pragma once

// Drives LibreOffice Writer through the helper script that ships with the
// program (resources/letters/kelvor-letters.py), run under the system's
// python3 with its UNO bridge. Each call runs the helper once, by absolute
// path with an argument vector (no shell), and waits for it a limited time;
// the helper attaches to the word processor over a pipe of this user's, or
// starts it, and the word processor stays open after the helper ends. A
// helper cancelled or out of time is asked to end (SIGTERM: it ends a word
// processor it was starting), then killed; a word processor that this merge
// started is then ended too, as it has no window for the user yet.

#include <sys/types.h>

#include <atomic>
#include <string>
#include <vector>

#include "exchange/io/MailMergeDriver.h"

class CLibreOfficeDriver : public MailMergeDriver {
 public:
  // The system's python3, which python3-uno serves.
  static constexpr const char* kPython = "/usr/bin/python3";

  // The helper among the program's resources.
  CLibreOfficeDriver();
  CLibreOfficeDriver(std::string python, std::string helper);

  bool Available() override;
  bool ShowsWindows() override { return windows_; }
  bool FindOrStart() override;
  bool BringForward() override;
  bool OpenMainDocument(const std::string& path) override;
  bool AttachDataSource(const std::string& path) override;
  bool OpenMerge() override;
  void Cancel() override;

  // The helper's path among the resources of the running program.
  static std::string HelperPath();

 private:
  // Runs the helper with the arguments after its pipe; its exit status
  // when it ended within seconds, else -1 (also when cancelled, which also
  // ends the word processor this merge started).
  int RunHelperStatus(const std::vector<std::string>& arguments, int seconds);
  // Runs the helper once; its exit status, or -1 when out of time or, if
  // cancellable, cancelled.
  int SpawnHelper(const std::vector<std::string>& arguments, int seconds, bool cancellable);
  // Ends the word processor when this merge's start started it.
  void EndStartedOffice();
  // True when the helper ended with status 0.
  bool RunHelper(const std::vector<std::string>& arguments, int seconds) {
    return RunHelperStatus(arguments, seconds) == 0;
  }
  // Waits for the helper; asks it to end when the time is up or a
  // cancellable call is cancelled. Its exit status, or -1.
  int WaitFor(pid_t child, int seconds, bool cancellable);

  std::string python_;
  std::string helper_;
  std::string pipe_;
  std::string letter_;
  bool windows_ = false;
  std::atomic<bool> startedOffice_{false};
  std::atomic<bool> cancelled_{false};
};
