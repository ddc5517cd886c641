#include "comms/phone/ModemLines.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "comms/phone/ModemPort.h"
#include "comms/phone/ModemSettings.h"

namespace {

namespace fs = std::filesystem;

// A port of the built-in serial driver reports type 0 when no chip is
// behind it.
bool HasNoChip(const fs::path& entry) {
  std::ifstream type(entry / "type");
  int value = -1;
  return type >> value && value == 0;
}

}  // namespace

std::vector<std::string> ModemLines::SerialDevices(const std::string& ttyClass) {
  std::vector<std::string> devices;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(ttyClass, error)) {
    std::error_code missing;
    if (!fs::exists(entry.path() / "device", missing) || HasNoChip(entry.path())) continue;
    devices.push_back("/dev/" + entry.path().filename().string());
  }
  std::sort(devices.begin(), devices.end());
  return devices;
}

std::vector<std::string> ModemLines::Candidates(const ModemSettings& settings) {
  if (!settings.device.empty()) return {settings.device};
  return SerialDevices();
}

std::string ModemLines::FindFirst(const ModemSettings& settings) {
  for (const std::string& device : Candidates(settings))
    if (Answers(device)) return device;
  return {};
}

// A modem that has just come back (plugged in again, or a new terminal
// behind the device's link) may leave the first command after it was opened
// unanswered, as it is still waking up: a device that gave no answer is
// opened afresh and asked once more before it counts as no line. A modem
// that answers with anything but OK is not asked again.
bool ModemLines::Answers(const std::string& device) {
  std::optional<ModemResult> answer;
  for (int attempt = 0; attempt < kProbeAttempts && !answer; ++attempt) {
    ModemPort port;
    if (port.Open(device) && port.Send(ModemPort::kAttention)) answer = port.WaitResult(kProbeTimeoutMs);
  }
  return answer == ModemResult::kOk;
}
