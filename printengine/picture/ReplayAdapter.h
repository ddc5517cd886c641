#pragma once

#include <cstdint>
#include <vector>

#include "printengine/picture/ReplayMapping.h"
#include "printengine/picture/ReplayRecord.h"
#include "printengine/picture/ReplayStatus.h"

// What the record tables of both metafile kinds share: the record being
// adapted, the mapping it follows, the record played in its place (when
// one is), and the status bits it gives.
class CReplayAdapter {
 public:
  CReplayAdapter(CReplayRecord& record, CReplayMapping& mapping, std::vector<uint8_t>& instead)
      : r_(record), m_(mapping), instead_(instead) {}

 protected:

  void Approximate(bool when) { status_ |= when ? ReplayStatus::kApproximate : 0; }
  // Geometry of a turned picture is approximate unless turned by right angles.
  void Turned() { Approximate(!m_.RightAngle()); }
  // The status of a record no table row names: approximate when anything
  // would have changed it.
  uint32_t OtherRecord() const {
    return !m_.IsIdentity() || m_.MapsColours() ? status_ | ReplayStatus::kApproximate : status_;
  }

  CReplayRecord& r_;
  CReplayMapping& m_;
  std::vector<uint8_t>& instead_;
  uint32_t status_ = 0;
};
