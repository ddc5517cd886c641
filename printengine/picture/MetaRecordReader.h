#pragma once

#include <cstddef>
#include <cstdint>

// One record of a metafile, whole: its head, then its parameters.
struct MetaRecord {
  uint32_t type = 0;  // the function number of a Windows metafile record, the type of an enhanced one
  const uint8_t* data = nullptr;
  size_t size = 0;  // in bytes, head included
  size_t head = 0;  // bytes before the parameters
};

// Walks the records of a Windows metafile (after its 18-byte header; sizes
// in 16-bit words) or of an enhanced metafile (from its header record;
// sizes in bytes). Every size comes from the file, so each is checked: a
// record shorter than its own head or reaching past the bytes ends the walk
// there, as does the end record (which is still given).
class CMetaRecordReader {
 public:
  enum class Kind { kWindows, kEnhanced };

  CMetaRecordReader(Kind kind, const uint8_t* bits, size_t size);

  // The next record; false when the records have ended or one is damaged.
  bool Next(MetaRecord& record);
  // True when the walk stopped at a damaged record rather than at the end.
  bool Damaged() const { return damaged_; }

 private:
  Kind kind_;
  const uint8_t* bits_;
  size_t size_;
  size_t at_;
  bool ended_ = false;
  bool damaged_ = false;
};
