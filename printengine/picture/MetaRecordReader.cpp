#include "printengine/picture/MetaRecordReader.h"

#include <cstring>

#include "printengine/picture/MetaRecords.h"
#include "printengine/picture/MetafileLayout.h"

namespace {

// A Windows metafile record: its size in 16-bit words (4 bytes) and its
// function (2 bytes). An enhanced one: its type (4 bytes) and its size in
// bytes (4 bytes).
constexpr size_t kWindowsHead = 6, kEnhancedHead = 8;

}  // namespace

CMetaRecordReader::CMetaRecordReader(Kind kind, const uint8_t* bits, size_t size)
    : kind_(kind), bits_(bits), size_(size), at_(kind == Kind::kWindows ? sizeof(WindowsMetafileHeader) : 0) {
  ended_ = bits == nullptr || at_ > size;
}

bool CMetaRecordReader::Next(MetaRecord& record) {
  const bool windows = kind_ == Kind::kWindows;
  const size_t head = windows ? kWindowsHead : kEnhancedHead;
  if (ended_ || size_ - at_ < head) {
    ended_ = true;
    return false;
  }
  uint32_t first, second = 0;
  std::memcpy(&first, bits_ + at_, sizeof first);
  std::memcpy(&second, bits_ + at_ + sizeof first, head - sizeof first);
  const uint32_t type = windows ? (second & 0xFFFF) : first;
  const uint64_t bytes = windows ? uint64_t{first} * 2 : second;
  if (bytes < head || bytes > size_ - at_) {
    damaged_ = ended_ = true;
    return false;
  }
  record = MetaRecord{type, bits_ + at_, static_cast<size_t>(bytes), head};
  at_ += static_cast<size_t>(bytes);
  ended_ = type == (windows ? static_cast<uint32_t>(WmfRecord::kEof) : static_cast<uint32_t>(EmfRecord::kEof));
  return true;
}
