#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "comms/phone/ModemReplyReader.h"

// A voice modem on a serial device: opened without becoming the process's
// controlling terminal, raw, 8 data bits, no parity, one stop bit, reading
// without blocking. Only single modem commands are sent (each refused unless
// ModemSettings::IsCommand holds), each ended by a carriage return; the
// replies come back as lines.
class ModemPort {
 public:
  // The most dialable characters of one number the dial command carries.
  static constexpr size_t kLongestNumber = 40;
  static constexpr const char* kHangUp = "ATH";
  static constexpr const char* kAttention = "AT";

  ModemPort() = default;
  ~ModemPort();
  ModemPort(const ModemPort&) = delete;
  ModemPort& operator=(const ModemPort&) = delete;

  // The voice dial command of a number: "ATDT", the number's dialable
  // characters (at most kLongestNumber) and ";" (stay in command mode, as a
  // voice call does).
  static std::string DialCommand(const std::string& number);

  bool Open(const std::string& device);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // The descriptor to watch for replies; -1 while closed.
  int Descriptor() const { return fd_; }

  // Sends the command and a carriage return; false when it is no single
  // command, the port is closed or the device takes it not whole.
  bool Send(const std::string& command);

  // The lines that have come since the last read, without waiting. False
  // when the device is gone (read error or end of input); the lines read
  // before that are still given.
  bool ReadLines(std::vector<std::string>& lines);

  // Waits up to timeoutMs for a line that is a result code and gives it; the
  // lines read on the way are appended to lines when given. Nothing when the
  // time runs out or the device is gone.
  std::optional<ModemResult> WaitResult(int timeoutMs, std::vector<std::string>* lines = nullptr);

 private:
  int fd_ = -1;
  ModemReplyReader reader_;
};
