/*
 * Reads a whole compound file into memory and returns its streams by name. The header gives the
 * sector sizes and the places of the FAT sectors; the FAT must be built first, because the
 * directory, the mini FAT, the mini stream and large streams are all chains walked through it.
 * Small streams are then cut out of the mini stream through the mini FAT, so both must be complete
 * before the directory entries are read. A chain that breaks off ends the read with false, and
 * streams may by then already hold the entries read before it.
 */
#include "tests/reminder/CfbReader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::size_t kHeaderDifatEntries = 109;
constexpr std::size_t kDirEntrySize = 128;
constexpr std::uint8_t kStreamEntry = 2;
constexpr std::uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

// Little-endian read. Past the end it yields kFreeSector, a number beyond the end of any table
// here, so Chain fails on it instead of reading on.
std::uint32_t U32(const Bytes& b, std::size_t at) {
  return at + 4 <= b.size() ? b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24
                            : kFreeSector;
}
std::uint16_t U16(const Bytes& b, std::size_t at) {
  return at + 2 <= b.size() ? static_cast<std::uint16_t>(b[at] | b[at + 1] << 8) : 0;
}

struct Cfb {
  Bytes file;
  std::size_t sectorSize = 512;
  std::size_t miniSectorSize = 64;
  std::vector<std::uint32_t> fat;
  std::vector<std::uint32_t> miniFat;
  Bytes miniStream;

  bool Sector(std::uint32_t n, Bytes& out) const {
    // The header takes the place of one sector, so sector 0 starts one sector in: with 512-byte
    // sectors, sector 2 starts at 1536.
    const std::size_t at = (static_cast<std::size_t>(n) + 1) * sectorSize;
    if (at + sectorSize > file.size()) return false;
    out.insert(out.end(), file.begin() + at, file.begin() + at + sectorSize);
    return true;
  }
  bool Chain(std::uint32_t start, const std::vector<std::uint32_t>& table, Bytes& out,
             bool mini) const {
    for (std::size_t steps = 0; start != kEndOfChain; ++steps) {
      // A free or otherwise special sector number lies past the table and fails here. The step
      // count ends a chain that loops back on itself.
      if (start >= table.size() || steps > table.size()) return false;
      if (mini) {
        const std::size_t at = start * miniSectorSize;
        if (at + miniSectorSize > miniStream.size()) return false;
        out.insert(out.end(), miniStream.begin() + at, miniStream.begin() + at + miniSectorSize);
      } else if (!Sector(start, out)) {
        return false;
      }
      start = table[start];
    }
    return true;
  }
  void AppendTable(const Bytes& sector, std::vector<std::uint32_t>& table) const {
    for (std::size_t i = 0; i + 4 <= sector.size(); i += 4) table.push_back(U32(sector, i));
  }
};

}  // namespace

bool ReadCompoundFileStreams(const std::string& path, std::map<std::string, Bytes>& streams) {
  std::ifstream in(path, std::ios::binary);
  Cfb cfb;
  cfb.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A file that could not be opened is empty and stops here. The 512 bytes also cover the last of
  // the 109 FAT entries, which ends at 0x4C + 4 * 109 = 512.
  if (cfb.file.size() < 512 || std::memcmp(cfb.file.data(), kSignature, sizeof kSignature) != 0) return false;
  cfb.sectorSize = std::size_t{1} << U16(cfb.file, 0x1E);
  cfb.miniSectorSize = std::size_t{1} << U16(cfb.file, 0x20);
  const std::uint32_t fatSectors = U32(cfb.file, 0x2C);
  const std::uint32_t firstDir = U32(cfb.file, 0x30);
  const std::uint32_t cutoff = U32(cfb.file, 0x38);
  const std::uint32_t firstMiniFat = U32(cfb.file, 0x3C);
  // The FAT sectors listed in the header (the reminder file never needs a
  // DIFAT chain).
  if (fatSectors > kHeaderDifatEntries || U32(cfb.file, 0x48) != 0) return false;
  for (std::uint32_t i = 0; i < fatSectors; ++i) {
    Bytes sector;
    if (!cfb.Sector(U32(cfb.file, 0x4C + 4 * i), sector)) return false;
    cfb.AppendTable(sector, cfb.fat);
  }
  Bytes directory;
  if (!cfb.Chain(firstDir, cfb.fat, directory, false) || directory.size() < kDirEntrySize) return false;
  Bytes miniFatBytes;
  if (firstMiniFat != kEndOfChain && !cfb.Chain(firstMiniFat, cfb.fat, miniFatBytes, false)) return false;
  cfb.AppendTable(miniFatBytes, cfb.miniFat);
  // The root entry holds the mini stream.
  const std::uint32_t rootStart = U32(directory, 0x74);
  const std::uint32_t rootSize = U32(directory, 0x78);
  if (rootStart != kEndOfChain && !cfb.Chain(rootStart, cfb.fat, cfb.miniStream, false)) return false;
  // The chain delivers whole sectors, so it may be longer than the root's size but not shorter.
  // The check must come before resize, which would fill a shortfall with zeros.
  if (cfb.miniStream.size() < rootSize) return false;
  cfb.miniStream.resize(rootSize);
  // The first entry is the root, handled above, so the scan starts at the second.
  for (std::size_t at = kDirEntrySize; at + kDirEntrySize <= directory.size(); at += kDirEntrySize) {
    if (directory[at + 0x42] != kStreamEntry) continue;
    const std::size_t nameBytes = U16(directory, at + 0x40);
    std::string name;
    // Names are UTF-16 and their length counts the terminator: "82025" has 12 bytes, and the loop
    // stops after five characters. Only the low byte of each is kept, which suits ASCII names.
    for (std::size_t i = 0; i + 2 < nameBytes && i < 64; i += 2) name += static_cast<char>(directory[at + i]);
    const std::uint32_t start = U32(directory, at + 0x74);
    const std::uint32_t size = U32(directory, at + 0x78);
    Bytes data;
    if (size > 0) {
      const bool mini = size < cutoff;
      if (!cfb.Chain(start, mini ? cfb.miniFat : cfb.fat, data, mini) || data.size() < size) return false;
    }
    // Drops the padding after the stream's end in its last sector.
    data.resize(size);
    streams[name] = std::move(data);
  }
  return true;
}
