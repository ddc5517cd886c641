/*
 * Checks that record images survive being packed into a shorter byte string and unpacked again.
 * Cases() feeds two round-trip tests, one unpacking into a fresh buffer and one over an earlier
 * image. The other two tests use hand-made input: a nearly empty record to bound the packed size,
 * and malformed strings that must be refused.
 */
#include "kordex/PackedImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "core/record/AddrRec.h"

namespace {

struct ImageCase {
  const char* name;
  std::vector<unsigned char> image;
};

// The byte at each index comes from a plain function pointer, so the lambdas passed in Cases()
// must capture nothing.
std::vector<unsigned char> Filled(size_t size, unsigned char (*at)(size_t)) {
  std::vector<unsigned char> image(size);
  for (size_t i = 0; i < size; ++i) image[i] = at(i);
  return image;
}

// Images that stress the packing: empty, every byte set (a record filled to
// every field's full width), zero runs just below, at and above the
// shortest packed run, and lengths that need two and three length bytes.
std::vector<ImageCase> Cases() {
  return {
      {"empty record", std::vector<unsigned char>(kAddrRecSize, 0)},
      {"full-width record", Filled(kAddrRecSize, [](size_t i) { return static_cast<unsigned char>(1 + i % 255); })},
      {"short zero runs", Filled(kAddrRecSize, [](size_t i) { return static_cast<unsigned char>(i % 7 < 3 ? 0 : 'a'); })},
      {"long zero runs", Filled(kAddrRecSize, [](size_t i) { return static_cast<unsigned char>(i % 300 < 5 ? 'z' : 0); })},
      {"leading zeros", Filled(kAddrRecExtSize, [](size_t i) { return static_cast<unsigned char>(i < 3000 ? 0 : 'x'); })},
      {"one byte at the end", Filled(kAddrRecSize, [](size_t i) { return static_cast<unsigned char>(i + 1 == kAddrRecSize); })},
      {"three-byte lengths", Filled(PackedImage::kMaxImage, [](size_t i) { return static_cast<unsigned char>(i < 20000 ? 0 : 'q'); })},
  };
}

TEST(PackedImageTest, EveryImageComesBackByteForByte) {
  for (const ImageCase& c : Cases()) {
    std::string packed;
    PackedImage::Pack(c.image.data(), c.image.size(), packed);
    // The caller supplies the image size and a target full of 0xEE, so a zero the unpacker skips
    // instead of writing shows up as a difference.
    std::vector<unsigned char> back(c.image.size(), 0xEE);
    EXPECT_TRUE(PackedImage::Unpack(packed.data(), packed.size(), back.data(), back.size())) << c.name;
    EXPECT_EQ(back, c.image) << c.name;
  }
}

// Unpacked over any other image of its size (as a walk reads one record
// after another into one buffer), an image comes back byte for byte, and
// the target's used size is where its pieces end.
TEST(PackedImageTest, AnImageUnpackedOverAnotherComesBackByteForByte) {
  const std::vector<ImageCase> cases = Cases();
  for (const ImageCase& before : cases)
    for (const ImageCase& image : cases) {
      // One target buffer serves both images, so only pairs of equal size can be tried; each image
      // is also unpacked over itself.
      if (before.image.size() != image.image.size()) continue;
      std::string packed;
      PackedImage::Pack(before.image.data(), before.image.size(), packed);
      std::vector<unsigned char> target(image.image.size(), 0xEE);
      // Nothing in the target is known to be zero yet, so the used size starts as the whole
      // buffer. The first call lowers it as far as the image allows, and the second call relies on
      // that value to know which old bytes may need clearing.
      size_t used = target.size();
      ASSERT_TRUE(PackedImage::UnpackOver(packed.data(), packed.size(), target.data(), target.size(), used));
      // The string still holds the first packing here, so Pack must replace its content, not
      // append to it.
      PackedImage::Pack(image.image.data(), image.image.size(), packed);
      EXPECT_TRUE(PackedImage::UnpackOver(packed.data(), packed.size(), target.data(), target.size(), used))
          << image.name << " over " << before.name;
      EXPECT_EQ(target, image.image) << image.name << " over " << before.name;
      EXPECT_TRUE(std::all_of(target.begin() + static_cast<std::ptrdiff_t>(used), target.end(),
                              [](unsigned char byte) { return byte == 0; }))
          << image.name << " over " << before.name;
    }
}

TEST(PackedImageTest, EmptyFieldSpaceIsNotStored) {
  std::vector<unsigned char> image(kAddrRecSize, 0);
  std::memcpy(image.data() + 100, "Smith", 5);
  std::memcpy(image.data() + 20000, "Call first", 10);
  std::string packed;
  PackedImage::Pack(image.data(), image.size(), packed);
  // Fifteen bytes are not zero (5 + 10), so a total below 32 leaves at most 16 bytes to describe
  // both texts and the zeros around them.
  EXPECT_LT(packed.size(), 32u);
}

TEST(PackedImageTest, MalformedPackedBytesAreRefusedAndLeaveZeros) {
  const struct {
    const char* name;
    // Built with an explicit length because some cases contain zero bytes, at which a plain C
    // string would end. In "bytes past the end", pieces of 3 and 14 bytes make 17 for a target of
    // 16.
    std::string packed;
    size_t size;
  } cases[] = {
      {"unknown tag", std::string("\x07\x01", 2), 16},
      {"length cut off", std::string("\x00\x80", 2), 16},
      {"length of four bytes", std::string("\x00\x80\x80\x80\x01", 5), 16},
      {"zeros past the end", std::string("\x00\x11", 2), 16},
      {"bytes past the end", std::string("\x01\x03" "abc" "\x01\x0e" "abcdefghijklmn", 21), 16},
      {"bytes missing", std::string("\x01\x05" "ab", 4), 16},
  };
  for (const auto& c : cases) {
    std::vector<unsigned char> target(c.size, 0xEE);
    EXPECT_FALSE(PackedImage::Unpack(c.packed.data(), c.packed.size(), target.data(), target.size())) << c.name;
    // The whole target must be zero even when an early piece was good: in "bytes past the end",
    // "abc" fits before the second piece fails.
    EXPECT_EQ(target, std::vector<unsigned char>(c.size, 0)) << c.name;
  }
}

}  // namespace
