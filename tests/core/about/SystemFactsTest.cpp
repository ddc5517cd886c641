/*
 * Checks the texts of the System Information dialog against fixed inputs, so the results do not
 * depend on the machine. Sizes, memory and swap space are passed as numbers; the drive list gets a
 * mount table as text and a probe whose two callbacks replace the questions to the system.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/about/DlgSystemInfo.h"
#include "core/about/SystemFacts.h"

namespace {

// The number is padded to three places before the unit: 1536 / 1024 = 1.5, printed without
// decimals as "2", gives "2   KB".
TEST(SystemFacts, SizesAreDividedUpToGigabytesAndPrintedLeftAligned) {
  const struct {
    double bytes;
    int decimals;
    const char* text;
  } cases[] = {
      {0, 0, "0  "},
      {1024, 1, "1024.0"},  // divided only while above 1024
      {1025, 1, "1.0 KB"},
      {1536, 0, "2   KB"},
      {10.0 * 1024 * 1024, 1, "10.0 MB"},
      {8.0 * 1024 * 1024 * 1024, 0, "8   GB"},
      {3.5 * 1024 * 1024 * 1024, 1, "3.5 GB"},
      {2048.0 * 1024 * 1024 * 1024, 1, "2048.0 GB"},  // never beyond gigabytes
  };
  for (const auto& c : cases) EXPECT_EQ(SystemFacts::FormatSize(c.bytes, c.decimals), c.text) << c.bytes;
}

// Only 511 MB tells the rounding from plain formatting. The other two are so close to 8 and 16 GB
// that printing without decimals would hide the difference anyway.
TEST(SystemFacts, MemoryIsRoundedToWholeTwoMegabytes) {
  constexpr uint64_t kMB = 1024 * 1024;
  EXPECT_EQ(SystemFacts::MemoryText(511 * kMB), "512 MB");
  EXPECT_EQ(SystemFacts::MemoryText(8 * 1024 * kMB - 300 * 1024), "8   GB");
  EXPECT_EQ(SystemFacts::MemoryText(16 * 1024 * kMB + 3 * kMB / 2), "16  GB");
}

TEST(SystemFacts, NoSwapSpaceIsUnableToDetermine) {
  EXPECT_EQ(SystemFacts::SwapText(0), "Unable to determine");
  EXPECT_EQ(SystemFacts::SwapText(2ull * 1024 * 1024 * 1024), "2.0 GB");
}

TEST(SystemFacts, LocalDrivesAreTheMountedDevicesOnce) {
  constexpr uint64_t kGB = 1024ull * 1024 * 1024;
  const std::map<std::string, std::pair<uint64_t, uint64_t>> spaces = {
      {"/", {100 * kGB, 25 * kGB + kGB / 2}}, {"/home/ann/My Disk", {500 * kGB, 1 * kGB}}};
  SystemFacts::DriveProbe probe;
  // The probe gets the device name without its "/dev/".
  probe.removable = [](const std::string& device) { return device == "sdb1"; };
  // Returning false drops the mount from the list, as for /gone. The stick and the CDs are listed
  // although they have no entry in the map.
  probe.space = [&spaces](const std::string& mount, uint64_t& total, uint64_t& free) {
    const auto it = spaces.find(mount);
    if (it == spaces.end()) return false;
    total = it->second.first;
    free = it->second.second;
    return true;
  };
  const std::string table =
      "proc /proc proc rw 0 0\n"
      "/dev/vda1 / ext4 rw 0 0\n"
      "tmpfs /tmp tmpfs rw 0 0\n"
      "/dev/vda1 /srv/bind ext4 rw 0 0\n"  // the same device again
      "/dev/sdb1 /media/ann/STICK vfat rw 0 0\n"
      "/dev/sr0 /media/ann/CD iso9660 ro 0 0\n"
      "/dev/loop3 /snap/x/1 udf ro 0 0\n"
      "/dev/vdb1 /home/ann/My\\040Disk ext4 rw 0 0\n"
      "/dev/vdc1 /gone ext4 rw 0 0\n"  // its space cannot be read
      "broken line\n";
  // Lines keep the order of the table, and a device mounted twice counts at its first mount. The
  // file system type makes a CD-ROM, even on a loop device. The escape \040 becomes a blank, and 1
  // GB free stays "1024.0 MB" because division stops at 1024.
  EXPECT_EQ(SystemFacts::DriveLines(table, probe),
            (std::vector<std::string>{"/  100.0 GB Total (25.5 GB Free Space)", "/media/ann/STICK  Removeable",
                                      "/media/ann/CD  CD-ROM", "/snap/x/1  CD-ROM",
                                      "/home/ann/My Disk  500.0 GB Total (1024.0 MB Free Space)"}));
}

// The count is two to the power of the depth, 2^24 = 16777216, but a depth of 32 prints -1.
TEST(SystemFacts, DisplaySettingsCountColoursUpTo32Bits) {
  EXPECT_EQ(CDlgSystemInfo::DisplaySettingsText(1280, 1024, 24), "1280 x 1024  16777216 colors");
  EXPECT_EQ(CDlgSystemInfo::DisplaySettingsText(640, 480, 8), "640 x 480  256 colors");
  EXPECT_EQ(CDlgSystemInfo::DisplaySettingsText(3840, 2160, 32), "3840 x 2160  -1 colors");
}

}  // namespace
