/*
 * Plays a picture's records into another metafile, changing each on the way. The adapter for the
 * record's format works on a private copy and may supply a replacement record, and whichever
 * results is played. Both scratch buffers are reused from record to record and emptied at the end
 * of a replay, while the status bits add up and are not cleared here.
 */
#include "printengine/picture/MetaFileReplayer.h"

#include <cstring>
#include <new>

#include "printengine/picture/EmfReplay.h"
#include "printengine/picture/MetaFileInfo.h"
#include "printengine/picture/MetaRecordTarget.h"
#include "printengine/picture/MetaRecords.h"
#include "printengine/picture/ReplayRecord.h"
#include "printengine/picture/WmfReplay.h"

void MetaFileReplayer::Replay(const CMetaFileInfo& picture, CMetaRecordTarget& target) {
  if (mapping_.MapsColours()) {
    target.SetTextColour(mapping_.MapColour(kWindowTextColour));
    target.SetBackgroundColour(mapping_.MapColour(kDesktopColour));
  }
  if (picture.IsEnhanced())
    Walk(CMetaRecordReader::Kind::kEnhanced, picture.GetEnhancedBits(), target);
  else if (!picture.IsEmpty())
    Walk(CMetaRecordReader::Kind::kWindows, picture.GetBits(), target);
  else
    status_ |= ReplayStatus::kNoMetafile;
  buffer_ = {};
  instead_ = {};
}

void MetaFileReplayer::Walk(CMetaRecordReader::Kind kind, const std::vector<uint8_t>& bits,
                            CMetaRecordTarget& target) {
  CMetaRecordReader records(kind, bits.data(), bits.size());
  const bool windows = kind == CMetaRecordReader::Kind::kWindows;
  for (MetaRecord record; records.Next(record);) {
    if (windows && record.type == static_cast<uint16_t>(WmfRecord::kEof)) break;  // the target ends its own
    PlayAdapted(kind, record, target);
  }
  // The records read before the damage have been played by then and stay in the target.
  if (records.Damaged()) status_ |= ReplayStatus::kEnumerationFailed;
}

void MetaFileReplayer::PlayAdapted(CMetaRecordReader::Kind kind, const MetaRecord& record,
                                   CMetaRecordTarget& target) {
  // Without room for a copy the record is played unchanged, so it is not lost to the target.
  if (!Copy(record)) {
    target.PlayRecord(kind, record.data, record.size);
    return;
  }
  CReplayRecord copy(buffer_.data(), record.size, record.head, mapping_);
  // Must be emptied for each record, or the replacement made for an earlier one would be played
  // again.
  instead_.clear();
  status_ |= kind == CMetaRecordReader::Kind::kWindows ? WmfReplay::Adapt(copy, mapping_, instead_)
                                                        : EmfReplay::Adapt(copy, mapping_, instead_);
  if (!instead_.empty())
    target.PlayRecord(kind, instead_.data(), instead_.size());
  else
    target.PlayRecord(kind, buffer_.data(), record.size);
}

bool MetaFileReplayer::Copy(const MetaRecord& record) {
  try {
    // The slack saves repeated growth: a first record of 1000 bytes makes a buffer of 7000, which
    // then serves every record up to that size. The buffer is thus often longer than the record,
    // so record.size goes along with it.
    if (buffer_.size() < record.size) buffer_.assign(record.size + kBufferSlack, 0);
  } catch (const std::bad_alloc&) {
    status_ |= ReplayStatus::kOutOfMemory;
    return false;
  }
  std::memcpy(buffer_.data(), record.data, record.size);
  return true;
}
