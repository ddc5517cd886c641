/*
 * Swaps KELVOR_HOME for a new folder and later puts the old value back, resetting Profile after
 * the first change and before the second.
 */
#include "tests/support/TempHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/Profile.h"

TempHome::TempHome() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kelvor-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  root_ = pattern + "/";
  if (const char* old = std::getenv("KELVOR_HOME")) {
    previous_ = old;
    hadPrevious_ = true;
  }
  setenv("KELVOR_HOME", root_.c_str(), 1);
  Profile::Reset();
}

TempHome::~TempHome() {
  Profile::Reset();
  if (hadPrevious_)
    setenv("KELVOR_HOME", previous_.c_str(), 1);
  else
    unsetenv("KELVOR_HOME");
  // With the error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}
