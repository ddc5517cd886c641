#include "printengine/picture/Archive.h"

#include <bit>
#include <cstdint>
#include <istream>
#include <ostream>

// Values are copied as they lie in memory, as the archives are little-endian.
static_assert(std::endian::native == std::endian::little);

size_t CArchive::Read(void* data, size_t size) {
  if (!in_) throw CArchiveException(CArchiveException::kReadFailed);
  in_->read(static_cast<char*>(data), static_cast<std::streamsize>(size));
  if (in_->bad()) throw CArchiveException(CArchiveException::kReadFailed);
  const size_t read = static_cast<size_t>(in_->gcount());
  if (read < size) in_->clear(std::ios::eofbit);  // the end of the bytes is no failure of the stream
  return read;
}

void CArchive::Write(const void* data, size_t size) {
  if (!out_ || !out_->write(static_cast<const char*>(data), static_cast<std::streamsize>(size)))
    throw CArchiveException(CArchiveException::kWriteFailed);
}

uint64_t CArchive::Remaining() {
  if (!in_) return 0;
  const std::streampos here = in_->tellg();
  if (here < 0) return SIZE_MAX;
  in_->seekg(0, std::ios::end);
  const std::streampos end = in_->tellg();
  in_->seekg(here);
  if (end < here) return SIZE_MAX;
  return static_cast<uint64_t>(end - here);
}
