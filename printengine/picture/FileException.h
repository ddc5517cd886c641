#pragma once

#include <stdexcept>
#include <string>

// Thrown when a picture file cannot be opened or read.
class CFileException : public std::runtime_error {
 public:
  explicit CFileException(const std::string& path) : std::runtime_error("cannot read " + path), path_(path) {}
  const std::string& GetPath() const { return path_; }

 private:
  std::string path_;
};
