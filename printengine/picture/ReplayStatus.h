#pragma once

#include <cstdint>

// The status bits of a replay.
namespace ReplayStatus {
constexpr uint32_t kRestoreWithoutSave = 1;
constexpr uint32_t kOutOfMemory = 4;
constexpr uint32_t kApproximate = 8;  // a record was adapted only approximately
constexpr uint32_t kEnumerationFailed = 32;
constexpr uint32_t kNoMetafile = 64;
}  // namespace ReplayStatus
