#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The result codes of the modem's replies that a call follows.
enum class ModemResult { kOk, kBusy, kNoDialtone, kNoCarrier, kNoAnswer, kError };

// Splits what the modem sends into lines. A line ends at a carriage return
// or a line feed; blanks around it are dropped, and so are empty lines, the
// characters outside printable ASCII and every line longer than
// kLongestLine (its characters are thrown away as they come, so no input
// makes the reader hold more than that). The modem's echo of a command is a
// line like any other.
class ModemReplyReader {
 public:
  static constexpr size_t kLongestLine = 80;

  // Takes bytes in any pieces; each line they complete is appended to lines.
  void Take(const char* data, size_t size, std::vector<std::string>& lines);
  // Forgets a line begun and not ended.
  void Reset();

  // The result code a line reports, if it is one ("OK", "BUSY", "NO
  // DIALTONE", "NO DIAL TONE", "NO CARRIER", "NO ANSWER", "ERROR").
  static std::optional<ModemResult> ResultOf(const std::string& line);

 private:
  std::string partial_;
  bool overlong_ = false;
};
