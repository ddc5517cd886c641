#pragma once

// Drives LibreOffice Writer through the helper script that ships with the
// program (resources/letters/kelvor-letters.py), run under the system's
// python3 with its UNO bridge. Each call runs the helper once, by absolute
// path with an argument vector (no shell), and waits for it a limited time;
// the helper attaches to the word processor over a pipe of this user's, or
// starts it, and the word processor stays open after the helper ends.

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
  bool FindOrStart() override;
  bool BringForward() override;
  bool OpenMainDocument(const std::string& path) override;
  bool AttachDataSource(const std::string& path) override;
  bool OpenMerge() override;

  // The helper's path among the resources of the running program.
  static std::string HelperPath();

 private:
  // Runs the helper with the arguments after its pipe; true when it ended
  // with status 0 within seconds.
  bool RunHelper(const std::vector<std::string>& arguments, int seconds) const;

  std::string python_;
  std::string helper_;
  std::string pipe_;
  std::string letter_;
};
