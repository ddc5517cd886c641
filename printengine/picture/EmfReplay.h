#pragma once

#include <cstdint>
#include <vector>

class CReplayMapping;
class CReplayRecord;

// Adapts the records of a Windows metafile to a replay, by function number.
namespace EmfReplay {

// Adapts the record in place (and follows its window state); when a record
// is to be played in its place, fills instead with it. The status bits the
// record gives.
uint32_t Adapt(CReplayRecord& record, CReplayMapping& mapping, std::vector<uint8_t>& instead);

}  // namespace EmfReplay
