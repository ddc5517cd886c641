#pragma once

#include <string>
#include <vector>

struct ModemSettings;

// The telephone's line devices: the serial devices that answer "AT" with
// "OK". The device set in Modem Setup is the only one tried; without one,
// every serial device of the system's tty class is (a device that has
// hardware behind it; a built-in serial port the system found no chip for
// is left out).
class ModemLines {
 public:
  static constexpr const char* kTtyClass = "/sys/class/tty";
  static constexpr int kProbeTimeoutMs = 500;
  // How often a device that gives no answer is opened and asked.
  static constexpr int kProbeAttempts = 2;

  // The serial devices of a tty class folder, as device paths, sorted.
  static std::vector<std::string> SerialDevices(const std::string& ttyClass = kTtyClass);
  // The devices to try for the settings.
  static std::vector<std::string> Candidates(const ModemSettings& settings);
  // The first candidate that answers "AT" with "OK"; empty when none does.
  static std::string FindFirst(const ModemSettings& settings);
  static bool Answers(const std::string& device);
};
