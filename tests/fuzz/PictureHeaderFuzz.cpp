// The headers of picture files shown in the picture open dialog.

#include <cstdlib>
#include <string>

#include "entry/settings/PictureHeader.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PictureHeader header;
  if (PictureHeaderReader::ReadWindowsMetafile(data, size, header) && (header.width < 1 || header.height < 1))
    std::abort();
  if (PictureHeaderReader::ReadEnhancedMetafile(data, size, header) && (header.width < 1 || header.height < 1))
    std::abort();
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  // A placeable header (box 0,0-1000,700, checksum) before a Windows
  // metafile header of 12 words and its end record.
  const unsigned char placeable[] = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0xE8, 0x03, 0xBC, 0x02, 0xE8, 0x03,
                                     0,    0,    0,    0,    0, 0, 1, 0, 9, 0, 0,    3,    12,   0,    0,    0,
                                     0,    0,    3,    0,    0, 0, 0, 0, 3, 0, 0,    0,    0,    0};
  std::string seed(reinterpret_cast<const char*>(placeable), sizeof placeable);
  // The checksum: the XOR of the first ten words.
  unsigned sum = 0;
  for (size_t i = 0; i < 20; i += 2) sum ^= static_cast<unsigned char>(seed[i]) | static_cast<unsigned char>(seed[i + 1]) << 8;
  seed[20] = static_cast<char>(sum & 0xFF);
  seed[21] = static_cast<char>(sum >> 8);
  std::string emf(108, '\0');
  emf[0] = 1;
  emf[4] = 88;
  emf[32] = 100;
  emf[36] = 50;
  emf[40] = ' ';
  emf[41] = 'E';
  emf[42] = 'M';
  emf[43] = 'F';
  emf[48] = 108;
  return {seed, emf, std::string(30, '\x01'), ""};
}
