#pragma once

#include <string>

// A search of one folder for the first name that matches a pattern ("*.bmp";
// letter case is ignored, as the program's users expect from file patterns).
class CABFileFind {
 public:
  // The attribute bits of a path: 16 for a folder (the root "/" included),
  // 1 when it cannot be written, 2 for a hidden (dot) name, 0 for a plain
  // file; -1 when the path does not exist.
  static int GetAttributes(const std::string& path);

  CABFileFind(const std::string& folder, const std::string& pattern);

  // The folder (with a trailing '/') followed by the first name found in name
  // order, or an empty text when nothing matched.
  const std::string& GetFound() const { return found_; }

 private:
  std::string found_;
};
