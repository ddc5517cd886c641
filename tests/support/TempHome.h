#pragma once

#include <string>

// Points the program's settings and data folders at a fresh temporary folder
// for the life of the object, and removes it afterwards. It sets the
// program's own variable (KELVOR_HOME), which every folder the program writes
// in follows; HOME and the XDG folders, which the toolkit reads once per
// process, are the test program's own already (its launcher, OwnHome.sh).
class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  // The temporary folder itself, ending with '/'.
  const std::string& Root() const { return root_; }
  // A path inside the temporary folder.
  std::string Path(const std::string& name) const { return root_ + name; }

 private:
  std::string root_;
  std::string previous_;
  bool hadPrevious_ = false;
};
