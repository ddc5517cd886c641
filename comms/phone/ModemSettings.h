#pragma once

#include <cstddef>
#include <string>

// The modem the telephone uses, as Modem Setup keeps it in the profile
// section "Dialing": the serial device (empty: the first serial device that
// answers) and the command that prepares the modem for a call.
struct ModemSettings {
  static constexpr const char* kSection = "Dialing";
  static constexpr const char* kDeviceKey = "Device";
  static constexpr const char* kInitKey = "InitString";
  static constexpr const char* kDefaultInit = "ATZ";
  // The longest command line the program sends.
  static constexpr size_t kLongestCommand = 60;

  std::string device;
  std::string initString = kDefaultInit;

  // The stored settings; an initialisation string that is no valid command
  // gives the default.
  static ModemSettings Load();
  bool Save() const;

  // One modem command: "AT" (either case) and at most kLongestCommand
  // printable ASCII characters in all, so that it cannot end the line and
  // start another.
  static bool IsCommand(const std::string& text);
};
