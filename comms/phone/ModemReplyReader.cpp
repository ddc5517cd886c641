/*
 * Turns a stream of bytes into reply lines and recognises the result codes among them. Take
 * accepts the stream in any split because partial_ and overlong_ carry the unfinished line over to
 * the next call; ResultOf keeps no state and expects a finished line.
 */
#include "comms/phone/ModemReplyReader.h"

#include <utility>

namespace {

struct ResultText {
  const char* text;
  ModemResult result;
};
constexpr ResultText kResults[] = {{"OK", ModemResult::kOk},
                                   {"BUSY", ModemResult::kBusy},
                                   {"NO DIALTONE", ModemResult::kNoDialtone},
                                   {"NO DIAL TONE", ModemResult::kNoDialtone},
                                   {"NO CARRIER", ModemResult::kNoCarrier},
                                   {"NO ANSWER", ModemResult::kNoAnswer},
                                   {"ERROR", ModemResult::kError}};

bool IsPrintable(char c) { return c >= ' ' && c <= '~'; }

std::string WithoutBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void ModemReplyReader::Take(const char* data, size_t size, std::vector<std::string>& lines) {
  for (size_t i = 0; i < size; ++i) {
    const char c = data[i];
    if (c == '\r' || c == '\n') {
      // In "\r\nOK\r\n" both line feeds and the first carriage return end an empty line, so only
      // "OK" is given.
      std::string line = WithoutBlanks(partial_);
      if (!overlong_ && !line.empty()) lines.push_back(std::move(line));
      Reset();
    } else if (IsPrintable(c) && !overlong_) {
      partial_ += c;
      // The 81st character drops the text; overlong_ then stays set until the line ends, so the
      // tail is not taken for a line of its own.
      if (partial_.size() > kLongestLine) {
        overlong_ = true;
        partial_.clear();
      }
    }
  }
}

void ModemReplyReader::Reset() {
  partial_.clear();
  overlong_ = false;
}

std::optional<ModemResult> ModemReplyReader::ResultOf(const std::string& line) {
  for (const ResultText& entry : kResults)
    if (line == entry.text) return entry.result;
  return std::nullopt;
}
