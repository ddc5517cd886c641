#pragma once

#include <cstdint>
#include <vector>

#include "printengine/picture/MetaRecordReader.h"
#include "printengine/picture/ReplayMapping.h"
#include "printengine/picture/ReplayStatus.h"

class CMetaFileInfo;
class CMetaRecordTarget;

// The state of one metafile replay: walks the records of a picture's
// metafile, adapts each to the settings (coordinates, sizes, colours) in a
// private copy and plays what is left into the target. Failures only set
// status bits (ReplayStatus); the replay goes on with the next record.
class MetaFileReplayer {
 public:
  // Room kept beyond a record when the copy buffer has to grow.
  static constexpr size_t kBufferSlack = 6000;
  // The system colours mapped for the target's text and background when
  // the replay maps colours: window text and desktop.
  static constexpr uint32_t kWindowTextColour = 0x000000, kDesktopColour = 0x808000;

  explicit MetaFileReplayer(const ReplaySettings& settings) : mapping_(settings) {}

  // The enhanced metafile when the picture holds one, else its Windows
  // metafile; with neither, status kNoMetafile.
  void Replay(const CMetaFileInfo& picture, CMetaRecordTarget& target);

  uint32_t Status() const { return status_; }
  const CReplayMapping& Mapping() const { return mapping_; }

 private:
  void Walk(CMetaRecordReader::Kind kind, const std::vector<uint8_t>& bits, CMetaRecordTarget& target);
  void PlayAdapted(CMetaRecordReader::Kind kind, const MetaRecord& record, CMetaRecordTarget& target);
  // Copies the record into the buffer; false (status kOutOfMemory) when the
  // buffer cannot hold it.
  bool Copy(const MetaRecord& record);

  CReplayMapping mapping_;
  std::vector<uint8_t> buffer_;
  std::vector<uint8_t> instead_;
  uint32_t status_ = 0;
};
