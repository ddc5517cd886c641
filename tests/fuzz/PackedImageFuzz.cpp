// A stored record image as found in a book: any bytes are unpacked (or
// refused) without reading or writing past either buffer, and an image that
// unpacks packs again to the same image.

#include <string>
#include <vector>

#include "core/record/AddrRec.h"
#include "kordex/PackedImage.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> image(kAddrRecExtSize);
  if (!PackedImage::Unpack(data, size, image.data(), image.size())) return 0;
  std::string packed;
  PackedImage::Pack(image.data(), image.size(), packed);
  std::vector<unsigned char> again(image.size());
  if (!PackedImage::Unpack(packed.data(), packed.size(), again.data(), again.size()) || again != image) __builtin_trap();
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  std::vector<unsigned char> image(kAddrRecExtSize, 0);
  for (size_t i = 100; i < 140; ++i) image[i] = static_cast<unsigned char>('a' + i % 26);
  std::string packed;
  PackedImage::Pack(image.data(), image.size(), packed);
  return {packed, std::string("\x01\x03" "abc\x00\x85\x01" "xy", 10)};
}
