/*
 * Opens the file at its end, so the position gives the length to check before memory is taken; an
 * empty file reads as true.
 */
#include "printengine/picture/PictureFile.h"

#include <fstream>

bool PictureFile::ReadAll(const std::string& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff length = in.tellg();
  if (length < 0 || static_cast<uint64_t>(length) > kLargestPicture) return false;
  bytes.resize(static_cast<size_t>(length));
  in.seekg(0);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), length));
}
