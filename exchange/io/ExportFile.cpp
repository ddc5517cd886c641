/*
 * Guards the user's file during an export by collecting the output in a CDurableFile until Commit.
 * A failed write is remembered, so the outcome of the whole export can be read from Commit alone.
 */
#include "exchange/io/ExportFile.h"

#include <unistd.h>

#include <filesystem>

#include "core/record/Cp1252.h"
#include "platform/durable/DurableFile.h"

namespace {

// A rename needs write access to the folder only, so without this test a write-protected file
// would be replaced.
bool IsReplaceable(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), W_OK) == 0;
}

}  // namespace

CExportFile::CExportFile() = default;
// Defined here because deleting file_ needs the complete CDurableFile.
CExportFile::~CExportFile() = default;

bool CExportFile::Exists(const std::string& path) {
  std::error_code ec;
  // Looks at a link itself, so a dangling link also counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

CExportFile::Opened CExportFile::Open(const std::string& path, const std::function<bool()>& mayReplace) {
  if (Exists(path)) {
    if (mayReplace && !mayReplace()) return Opened::kDeclined;
    if (!IsReplaceable(path)) return Opened::kReadOnly;
  }
  auto file = std::make_unique<CDurableFile>(path);
  if (!file->Create()) return Opened::kFailed;
  file_ = std::move(file);
  failed_ = false;
  return Opened::kOpened;
}

bool CExportFile::Write(const std::string& bytes) {
  // After one failure nothing more is written, as later bytes would follow a gap.
  if (!file_ || failed_) return false;
  failed_ = !file_->Write(bytes);
  return !failed_;
}

bool CExportFile::WriteLine(const std::string& text) {
  line_.clear();
  Cp1252::AppendUtf8(line_, text);
  line_ += "\r\n";
  return Write(line_);
}

bool CExportFile::Commit() {
  if (!file_) return false;
  if (failed_) {
    Abandon();
    return false;
  }
  const bool committed = file_->Commit();
  // Dropped on success and failure alike; a second Commit returns false.
  file_.reset();
  return committed;
}

void CExportFile::Abandon() {
  if (file_) file_->Abandon();
  file_.reset();
}
