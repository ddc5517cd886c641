#pragma once

#include <cstdint>
#include <vector>

// A metafile picture: the records of a Windows metafile and its logical size.
// Created empty and deleted by its owner.
class CMetaFileInfo {
 public:
  // Frees the picture held, keeps a copy of the given Windows metafile and
  // takes width and height as its logical size.
  void CopyFrom(const std::vector<uint8_t>& metafile, int width, int height) {
    bits_ = metafile;
    width_ = width;
    height_ = height;
  }

  const std::vector<uint8_t>& GetBits() const { return bits_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }

 private:
  std::vector<uint8_t> bits_;
  int width_ = 0;
  int height_ = 0;
};
