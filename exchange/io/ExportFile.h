#pragma once

// The file an export writes: it appears under the user's name only when
// the export commits it (written under a temporary name in the same folder,
// synced and renamed into place), so a failed export leaves no half file
// and an existing file stays as it was. A new file is readable and writable
// by the user alone (0600); a file it replaces keeps its own permissions.
// Lines of text are written in UTF-8, the platform's text encoding, each
// ended by CR LF.

#include <functional>
#include <memory>
#include <string>

class CDurableFile;

class CExportFile {
 public:
  enum class Opened {
    kOpened,    // writing under a temporary name
    kDeclined,  // the file exists and may not be replaced
    kReadOnly,  // the file exists and cannot be replaced (not a writable plain file)
    kFailed,    // the temporary file could not be made
  };

  CExportFile();
  ~CExportFile();
  CExportFile(const CExportFile&) = delete;
  CExportFile& operator=(const CExportFile&) = delete;

  // When path exists, mayReplace is asked first (null: replaced without a
  // question); then the temporary file is begun.
  Opened Open(const std::string& path, const std::function<bool()>& mayReplace);
  bool IsOpen() const { return file_ != nullptr; }
  // Writes bytes as given.
  bool Write(const std::string& bytes);
  // Writes a line of Windows-1252 text in UTF-8 and CR LF.
  bool WriteLine(const std::string& text);
  // Puts the file in place; false (and nothing in place) on a failure.
  bool Commit();
  // Drops what was written.
  void Abandon();

  // True when a file of that name exists.
  static bool Exists(const std::string& path);

 private:
  std::unique_ptr<CDurableFile> file_;
  bool failed_ = false;
  std::string line_;  // the line being converted, kept for the next one
};
