#include "tests/support/PrivatePrintServer.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

PrivatePrintServer::PrivatePrintServer(bool pdfQueue) {
  char folder[] = "/tmp/kvcups.XXXXXX";
  if (!mkdtemp(folder)) throw std::runtime_error("no folder for the print server");
  folder_ = folder;
  const char* previous = getenv("CUPS_SERVER");
  hadPrevious_ = previous != nullptr;
  if (hadPrevious_) previous_ = previous;
  setenv("CUPS_SERVER", (folder_ + "/cups.sock").c_str(), 1);
  RunScript("start '" + folder_ + (pdfQueue ? "' pdf" : "'"));
}

PrivatePrintServer::~PrivatePrintServer() {
  try {
    Stop();
  } catch (const std::exception&) {
    // The folder goes below in any case.
  }
  if (hadPrevious_)
    setenv("CUPS_SERVER", previous_.c_str(), 1);
  else
    unsetenv("CUPS_SERVER");
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void PrivatePrintServer::Stop() { RunScript("stop '" + folder_ + "'"); }

void PrivatePrintServer::RunScript(const std::string& arguments) const {
  const std::string command = std::string(KV_PRIVATE_CUPSD) + " " + arguments;
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

std::vector<std::string> PrivatePrintServer::SpooledFiles() const {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_ + "/spool", error))
    if (entry.is_regular_file() && entry.path().filename().string().starts_with("d"))
      files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}
