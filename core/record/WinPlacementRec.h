#pragma once

// A window's placement as stored in the configuration file: the 44 bytes of
// the Win32 placement record, field for field. Windows fill it from and apply
// it to wx windows; a placement that GTK cannot apply is still kept.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct RecPoint {
  int32_t x;
  int32_t y;
};

struct RecRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

struct WinPlacementRec {
  uint32_t length;           // 44
  uint32_t flags;
  uint32_t showCmd;          // 1 normal, 2 minimised, 3 maximised
  RecPoint minPosition;
  RecPoint maxPosition;
  RecRect normalPosition;    // the restored window's rectangle
};
#pragma pack(pop)

constexpr uint32_t kWinPlacementSize = 44;
static_assert(sizeof(RecPoint) == 8);
static_assert(sizeof(RecRect) == 16);
static_assert(sizeof(WinPlacementRec) == kWinPlacementSize);
static_assert(offsetof(WinPlacementRec, showCmd) == 8);
static_assert(offsetof(WinPlacementRec, minPosition) == 12);
static_assert(offsetof(WinPlacementRec, maxPosition) == 20);
static_assert(offsetof(WinPlacementRec, normalPosition) == 28);
