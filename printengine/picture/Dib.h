#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "printengine/picture/DibLayout.h"

class CArchive;
class wxDC;

// A Windows bitmap file held whole in memory: file header, info header,
// colour table and pixel bits, unchanged. Created empty; Load or Serialize
// fills it; drawn any number of times.
class CDib {
 public:
  // Archives move the image in pieces of at most this many bytes.
  static constexpr uint32_t kPieceSize = 0x8000;
  // The largest image held; a larger one is memory the picture cannot have.
  static constexpr uint32_t kLargestImage = 64u * 1024 * 1024;

  CDib() = default;

  // Remembers the path and reads the file whole; true when it holds a valid
  // bitmap. A file that cannot be opened gives false without a message.
  bool Load(const std::string& path);
  bool ReadFromFile(std::FILE* file);
  // Loading reads the image size then the image; storing writes them.
  // Throws CArchiveException when the size cannot be read or written.
  void Serialize(CArchive& archive);
  bool ReadBytes(CArchive& archive);
  bool WriteBytes(CArchive& archive);

  // Stretches the whole bitmap into the rectangle (logical units of the
  // context); false without an image. Drawn by kv_picturedraw.
  bool Draw(wxDC& dc, int x, int y, int width, int height) const;

  // The info header's width and height (negative for rows stored
  // top-down); 0 by 0 without an image.
  struct Size {
    int width = 0;
    int height = 0;
  };
  Size GetSize() const;
  bool HasImage() const { return !image_.empty(); }
  uint16_t GetBitCount() const { return bitCount_; }
  uint32_t GetImageSize() const { return size_; }
  const std::vector<uint8_t>& GetImage() const { return image_; }
  const std::string& GetFileName() const { return fileName_; }
  // The image without its file header (info header, colours and bits), and
  // where the pixel bits start in it.
  const uint8_t* GetPackedDib() const;
  size_t GetPackedDibSize() const;
  size_t GetBitsOffsetInPackedDib() const;

 private:
  bool AllocImage();
  bool Validate(size_t bytesRead);
  BitmapInfoHeader InfoHeader() const;
  void Clear();

  std::vector<uint8_t> image_;
  uint32_t size_ = 0;
  uint16_t bitCount_ = 0;
  uint32_t bitsOffset_ = 0;
  std::string fileName_;
};
