/*
 * Reads a picture's frame from the header of a Windows or enhanced metafile held in memory. Each
 * reader copies the header out of the bytes and checks its lengths against the data size. The
 * result is written only after the last check, so a false return leaves header unchanged.
 */
#include "entry/settings/PictureHeader.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "core/services/MetafileResource.h"

// The headers are read by copying their bytes, as the files are little-endian.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr uint16_t kHeaderWords = sizeof(WindowsMetafileHeader) / 2;

// The placeable header's checksum: the XOR of its first ten words.
uint16_t Checksum(const PlaceableMetafileHeader& header) {
  uint16_t words[10];
  std::memcpy(words, &header, sizeof words);
  uint16_t sum = 0;
  for (uint16_t word : words) sum ^= word;
  return sum;
}

// The edges may come in either order: from 100 to 40 gives 60, and equal edges give 1. Taken in 64
// bits, the difference of two 32-bit edges cannot overflow.
int Side(int64_t from, int64_t to) { return static_cast<int>(std::clamp<int64_t>(std::llabs(to - from), 1, INT32_MAX)); }

}  // namespace

bool PictureHeaderReader::ReadWindowsMetafile(const uint8_t* data, size_t size, PictureHeader& header) {
  MetafileData split;
  if (!SplitMetafileResource(data, size, split)) return false;
  if (split.metafile.size() != size) {
    PlaceableMetafileHeader placeable;
    std::memcpy(&placeable, data, sizeof placeable);
    if (placeable.checksum != Checksum(placeable) || placeable.unitsPerInch == 0) return false;
  }
  WindowsMetafileHeader wmf;
  if (split.metafile.size() < sizeof wmf) return false;
  std::memcpy(&wmf, split.metafile.data(), sizeof wmf);
  if ((wmf.type != 1 && wmf.type != 2) || wmf.headerWords != kHeaderWords) return false;
  // sizeWords counts 16-bit words, so the byte count is halved: 100 bytes allow 9 to 50 words.
  if (wmf.sizeWords < kHeaderWords || wmf.sizeWords > split.metafile.size() / 2) return false;
  if (wmf.largestRecord > wmf.sizeWords) return false;
  header.width = split.width;
  header.height = split.height;
  return true;
}

bool PictureHeaderReader::ReadEnhancedMetafile(const uint8_t* data, size_t size, PictureHeader& header) {
  EnhancedMetafileHeader emf;
  if (size < sizeof emf) return false;
  std::memcpy(&emf, data, sizeof emf);
  if (emf.type != 1 || emf.signature != kEnhancedMetafileSignature) return false;
  if (emf.recordSize < sizeof emf || emf.recordSize > size || emf.fileSize > size || emf.fileSize < emf.recordSize)
    return false;
  // Halving the room left avoids the overflow that doubling the count could cause: a 108-byte
  // record with its text at 88 has room for 10 characters.
  if (emf.descriptionChars > 0 &&
      (emf.descriptionOffset < sizeof emf || emf.descriptionOffset > emf.recordSize ||
       emf.descriptionChars > (emf.recordSize - emf.descriptionOffset) / 2))
    return false;
  header.width = Side(emf.frame[0], emf.frame[2]);
  header.height = Side(emf.frame[1], emf.frame[3]);
  return true;
}
