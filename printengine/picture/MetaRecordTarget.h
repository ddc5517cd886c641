#pragma once

#include <cstddef>
#include <cstdint>

#include "printengine/picture/MetaRecordReader.h"

// Where a metafile replay plays its records: a context that records them
// into a metafile of its own. Each record comes whole (head included) and
// adapted to the replay.
class CMetaRecordTarget {
 public:
  virtual ~CMetaRecordTarget() = default;
  virtual void PlayRecord(CMetaRecordReader::Kind kind, const uint8_t* record, size_t size) = 0;
  // Colour references for the context's text and background, set before
  // the records when the replay maps colours.
  virtual void SetTextColour(uint32_t colour) = 0;
  virtual void SetBackgroundColour(uint32_t colour) = 0;
};
