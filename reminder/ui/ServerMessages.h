#pragma once

#include <string>

// The messages of the reminder program started by the bus, where the user
// sees them: in the program's message box when a display can be had (the
// toolkit is started for the first message unless it runs already), else on
// the error output. The
// server itself needs no display and starts none until it has something to
// tell.
class CServerMessages {
 public:
  CServerMessages(int& argc, char** argv);
  // Ends the toolkit when it was started.
  ~CServerMessages();
  CServerMessages(const CServerMessages&) = delete;
  CServerMessages& operator=(const CServerMessages&) = delete;

  // Shows the message (UTF-8) and returns once the user has closed it.
  void Show(const std::string& message);

 private:
  bool ToolkitStarted();

  // kRunning: the toolkit ran already (the program's own), and goes on.
  enum class Toolkit { kNotTried, kStarted, kRunning, kNone };
  int& argc_;
  char** argv_;
  Toolkit toolkit_ = Toolkit::kNotTried;
};
