/*
 * Gathers facts about the computer from system calls, environment variables and text files under
 * /proc, /sys and /etc, and turns them into display text. For drives, DriveLines parses a mount
 * table and asks a probe about the devices in it, so it depends only on its arguments; LocalDrives
 * passes in the real table and probe. A fact that cannot be read ends as a placeholder, a fallback
 * or empty text, not as an error.
 */
#include "core/about/SystemFacts.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace {

// Indexed by the number of divisions in FormatSize, so its last index must match the limit of 3
// there.
constexpr const char* kUnits[] = {"", " KB", " MB", " GB"};
constexpr uint64_t kTwoMegabytes = 2ull * 1024 * 1024;

// Reads to the end of the stream instead of asking for the size, which /proc files report as 0. A
// file that cannot be opened gives an empty text.
std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The value of "key" in lines of "key<separator>value" (blanks and quotes
// around the value dropped); empty when missing.
std::string ValueOf(const std::string& text, const std::string& key, char separator) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find(separator);
    if (at == std::string::npos || at == 0) continue;
    // Drops blanks before the separator: "model name", a tab and a colon give the name "model
    // name". Only the first separator splits the line, so the value may contain more of them.
    const std::string name = line.substr(0, line.find_last_not_of(" \t", at - 1) + 1);
    if (name != key) continue;
    const size_t first = line.find_first_not_of(" \t\"", at + 1);
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\"") - first + 1);
  }
  return {};
}

// A field of the mount table with its octal escapes (backslash and three
// octal digits, as "040" for a blank) turned back into characters.
std::string Unescaped(const std::string& field) {
  // Includes the bounds check, so a backslash too near the end of the field is copied as it
  // stands.
  const auto octal = [&field](size_t n) { return n < field.size() && field[n] >= '0' && field[n] <= '7'; };
  std::string text;
  for (size_t n = 0; n < field.size(); ++n) {
    // "/media/My\040Disk" becomes "/media/My Disk": octal 040 is 32, a blank. The 3 added here and
    // the loop's own step skip the four characters.
    if (field[n] == '\\' && octal(n + 1) && octal(n + 2) && octal(n + 3)) {
      text += static_cast<char>(std::stoi(field.substr(n + 1, 3), nullptr, 8));
      n += 3;
    } else {
      text += field[n];
    }
  }
  return text;
}

bool IsCdRom(const std::string& device, const std::string& type) {
  return type == "iso9660" || type == "udf" || device.rfind("/dev/sr", 0) == 0;
}

std::string DriveLine(const std::string& mountPoint, const std::string& device, const std::string& type,
                      const SystemFacts::DriveProbe& probe) {
  const std::string head = mountPoint + "  ";
  if (IsCdRom(device, type)) return head + "CD-ROM";
  // The probe wants the bare device name, so "/dev/sdb1" is passed as "sdb1".
  if (probe.removable(device.substr(device.rfind('/') + 1))) return head + "Removeable";
  uint64_t total = 0, free = 0;
  // Reached only for fixed drives. An empty line tells DriveLines to leave the drive out.
  if (!probe.space(mountPoint, total, free)) return {};
  return head + SystemFacts::FormatSize(double(total), 1) + " Total (" + SystemFacts::FormatSize(double(free), 1) +
         " Free Space)";
}

bool DeviceIsRemovable(const std::string& device) {
  // A partition's flag is its disk's: the folder above the partition's own.
  const std::filesystem::path own = "/sys/class/block/" + device;
  std::error_code ec;
  // The entry in /sys/class/block is a symbolic link; only the resolved path, ending in
  // "sdb/sdb1", has the disk's folder as its parent.
  const std::filesystem::path real = std::filesystem::canonical(own, ec);
  for (const std::filesystem::path& folder : {own, real.parent_path()}) {
    const std::string flag = FileText((folder / "removable").string());
    if (!flag.empty()) return flag[0] == '1';
  }
  return false;
}

bool MountSpace(const std::string& mountPoint, uint64_t& total, uint64_t& free) {
  struct statvfs fs {};
  if (statvfs(mountPoint.c_str(), &fs) != 0) return false;
  total = uint64_t(fs.f_blocks) * fs.f_frsize;
  // f_bavail leaves out the blocks reserved for root, so this is the space an ordinary user can
  // fill. The cast makes the product 64 bits wide.
  free = uint64_t(fs.f_bavail) * fs.f_frsize;
  return true;
}

}  // namespace

std::string SystemFacts::FormatSize(double bytes, int decimals) {
  int divisions = 0;
  // Exactly 1024 is not divided: 1024 bytes stay "1024", while 1536 with one decimal become "1.5
  // KB".
  while (bytes > 1024 && divisions < 3) {
    bytes /= 1024;
    ++divisions;
  }
  char text[64];
  // Pads on the right to three characters, so 8 GB without decimals reads "8", two blanks and then
  // " GB".
  std::snprintf(text, sizeof text, "%-3.*f", decimals, bytes);
  return text + std::string(kUnits[divisions]);
}

std::string SystemFacts::MemoryText(uint64_t bytes) {
  // Adding half a multiple before the whole-number division rounds to the nearest: 5 MB becomes 6
  // MB, 2.5 MB becomes 2 MB.
  const uint64_t rounded = (bytes + kTwoMegabytes / 2) / kTwoMegabytes * kTwoMegabytes;
  return FormatSize(double(rounded), 0);
}

std::string SystemFacts::PhysicalMemory() {
  // sysconf returns -1 on failure, so both values are checked before they are made unsigned.
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  return pages > 0 && pageSize > 0 ? MemoryText(uint64_t(pages) * uint64_t(pageSize)) : kUnknown;
}

std::string SystemFacts::SystemVersion() {
  struct utsname names {};
  uname(&names);
  std::string system = ValueOf(FileText("/etc/os-release"), "PRETTY_NAME", '=');
  if (system.empty()) system = names.sysname;
  return system + "  " + names.release;
}

std::string SystemFacts::Desktop() {
  // The first variable that is set and not empty wins.
  for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return {};
}

std::string SystemFacts::TempFolder() {
  std::error_code ec;
  std::string folder = std::filesystem::temp_directory_path(ec).string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string SystemFacts::Processor() {
  // Takes the first match, so a machine with many cores still gives one name. Some architectures
  // have no such line and fall through to uname.
  const std::string model = ValueOf(FileText("/proc/cpuinfo"), "model name", ':');
  if (!model.empty()) return model;
  struct utsname names {};
  return uname(&names) == 0 && names.machine[0] ? names.machine : "(unknown)";
}

std::string SystemFacts::SwapText(uint64_t bytes) { return bytes ? FormatSize(double(bytes), 1) : kUnknown; }

std::string SystemFacts::SwapSpace() {
  struct sysinfo info {};
  // totalswap counts units of mem_unit bytes. A failed call gives 0, which SwapText shows just
  // like a computer without swap.
  return SwapText(sysinfo(&info) == 0 ? uint64_t(info.totalswap) * info.mem_unit : 0);
}

SystemFacts::DriveProbe SystemFacts::SystemDriveProbe() { return {DeviceIsRemovable, MountSpace}; }

std::vector<std::string> SystemFacts::DriveLines(const std::string& mountTable, const DriveProbe& probe) {
  std::vector<std::string> lines;
  std::set<std::string> seen;
  std::istringstream table(mountTable);
  for (std::string row; std::getline(table, row);) {
    std::istringstream fields(row);
    std::string device, mountPoint, type;
    // Skips rows whose source is not a device path, such as proc, tmpfs and network shares.
    if (!(fields >> device >> mountPoint >> type) || device.rfind("/dev/", 0) != 0) continue;
    device = Unescaped(device);
    // A device mounted in several places is listed under the first mount point in the table only.
    if (!seen.insert(device).second) continue;
    const std::string line = DriveLine(Unescaped(mountPoint), device, type, probe);
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> SystemFacts::LocalDrives() {
  return DriveLines(FileText("/proc/self/mounts"), SystemDriveProbe());
}
