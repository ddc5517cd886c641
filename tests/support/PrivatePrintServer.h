#pragma once

#include <string>
#include <vector>

// A print server of the tests' own: scripts/private-cupsd.sh starts a cupsd
// on a Unix socket in a fresh short folder, with the held raw queue "Held"
// as its default (and the cups-pdf queue "PDF" when asked). For the life of
// the object the print system's server (CUPS_SERVER) is that socket; the
// server is stopped by its process id and the variable restored at the end.
class PrivatePrintServer {
 public:
  static constexpr char kHeldQueue[] = "Held";

  // Throws std::runtime_error when the server does not start.
  explicit PrivatePrintServer(bool pdfQueue = false);
  ~PrivatePrintServer();
  PrivatePrintServer(const PrivatePrintServer&) = delete;
  PrivatePrintServer& operator=(const PrivatePrintServer&) = delete;

  // Adds a held queue whose printer offers letter and #10 envelope paper
  // from the paper sources given (PPD input slot names such as "Tray1",
  // "Manual" or "Envelope"; the first is the default), and with twoSided
  // printing on both sides. Throws std::invalid_argument, adding nothing,
  // when no source is given.
  void AddPaperQueue(const std::string& name, const std::vector<std::string>& sources, bool twoSided = false);
  // Adds a held queue with a printer description the system ships (its
  // paper sizes, printable area and resolution, as a real printer has them).
  void AddQueue(const std::string& name, const std::string& ppdPath);
  // Stops the server; CUPS_SERVER keeps pointing at its (now dead) socket.
  void Stop();
  // Holds the server's process still: its socket takes connections but
  // nothing answers them, until Resume (or the end of the object).
  void Pause();
  void Resume();
  // The document files of the jobs spooled so far, oldest first.
  std::vector<std::string> SpooledFiles() const;
  const std::string& Folder() const { return folder_; }

 private:
  void RunScript(const std::string& arguments) const;
  // Sends the server's process the signal.
  void Signal(int signal) const;

  std::string folder_;
  std::string previous_;
  bool hadPrevious_ = false;
  bool paused_ = false;
};
