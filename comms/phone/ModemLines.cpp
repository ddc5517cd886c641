#include "comms/phone/ModemLines.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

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

bool ModemLines::Answers(const std::string& device) {
  ModemPort port;
  return port.Open(device) && port.Send(ModemPort::kAttention) &&
         port.WaitResult(kProbeTimeoutMs) == ModemResult::kOk;
}
