#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PictureFile {

// Larger files are no picture this program reads.
constexpr uint64_t kLargestPicture = 64u * 1024 * 1024;

// Reads the file whole; false when it cannot be opened or read, or is
// larger than kLargestPicture.
bool ReadAll(const std::string& path, std::vector<uint8_t>& bytes);

}  // namespace PictureFile
