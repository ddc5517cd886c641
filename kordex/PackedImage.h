#pragma once

// The stored form of a record's byte image in a book: the image with its
// runs of zero bytes left out. Fixed-width fields are mostly empty, so a
// record of a few short texts takes a few hundred bytes instead of the full
// image size, and the image comes back byte for byte.
//
// Packed form: a sequence of pieces, each
//   tag     1 byte   kZeros or kBytes
//   length  1-3 bytes, little-endian base-128 (high bit: another byte follows)
//   bytes   `length` bytes, for kBytes only
// The pieces cover the image from its start; whatever they leave at the end
// is zero. An unpacked image never exceeds kMaxImage bytes, so a length takes
// at most three bytes.

#include <cstddef>
#include <cstdint>
#include <string>

class PackedImage {
 public:
  static constexpr size_t kMaxImage = (size_t{1} << 21) - 1;

  // Packs `size` bytes (at most kMaxImage) into `packed` (replaced).
  static void Pack(const void* image, size_t size, std::string& packed);
  // Unpacks into target, `size` bytes, zero-filling what the pieces leave.
  // False, with target zero-filled, when the packed bytes are malformed or
  // would fill more than `size` bytes.
  static bool Unpack(const void* packed, size_t packedSize, void* target, size_t size);
  // As Unpack, into a target known to hold zeros from `used` on (another
  // image was unpacked there before): only the bytes before `used` that the
  // pieces leave are zero-filled, so a walk over many records does not clear
  // each one's empty note again. `used` becomes where this image's pieces
  // end (0 after a failure).
  static bool UnpackOver(const void* packed, size_t packedSize, void* target, size_t size, size_t& used);

 private:
  enum Tag : uint8_t { kZeros = 0, kBytes = 1 };
  // Zero runs shorter than this stay inside a kBytes piece (a piece costs
  // two bytes or more).
  static constexpr size_t kShortestZeroRun = 4;

  static void PutPiece(Tag tag, const unsigned char* bytes, size_t length, std::string& packed);
  // Reads a length at `at`; false when it is cut off or takes over 3 bytes.
  static bool ReadLength(const unsigned char* in, size_t size, size_t& at, size_t& length);
};
