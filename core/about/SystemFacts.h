#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The facts about this computer that System Information lists, each as the
// text it shows. Nothing here needs a window; the display's facts are read
// by the dialog itself.
class SystemFacts {
 public:
  // Shown for a swap space that cannot be read (or is none).
  static constexpr const char* kUnknown = "Unable to determine";

  // A size in bytes: divided by 1024 while it exceeds 1024, at most three
  // times, printed with "%-3.*f" and the decimals, then " KB", " MB" or
  // " GB" by the number of divisions.
  static std::string FormatSize(double bytes, int decimals);
  // The total physical memory rounded to a whole multiple of 2 MB, with 0
  // decimals.
  static std::string MemoryText(uint64_t bytes);
  static std::string PhysicalMemory();
  // The operating system's name, two blanks and the kernel's version.
  static std::string SystemVersion();
  // The desktop the user works in (as the session names it); empty when the
  // session does not say.
  static std::string Desktop();
  // The temporary-files folder without a trailing '/'.
  static std::string TempFolder();
  // The processor's model name, else its architecture, else "(unknown)".
  static std::string Processor();
  // The swap space with 1 decimal; kUnknown for none.
  static std::string SwapText(uint64_t bytes);
  static std::string SwapSpace();

  // ---- Local drives --------------------------------------------------------
  // What System Information needs to know of a mounted device.
  struct DriveProbe {
    // Whether the block device (such as "sdb1") is removable.
    std::function<bool(const std::string& device)> removable;
    // The total and free bytes of the file system mounted there; false when
    // they cannot be read.
    std::function<bool(const std::string& mountPoint, uint64_t& total, uint64_t& free)> space;
  };
  static DriveProbe SystemDriveProbe();
  // One line per mounted local device of the mount table (the text of
  // /proc/self/mounts), in table order, each device once: its mount point,
  // two blanks, then "CD-ROM", "Removeable", or for a fixed drive the total
  // size, " Total (", the free size and " Free Space)", with 1 decimal.
  static std::vector<std::string> DriveLines(const std::string& mountTable, const DriveProbe& probe);
  static std::vector<std::string> LocalDrives();
};
