#pragma once

#include <cstddef>
#include <cstdint>

#include "printengine/picture/MetaPlayer.h"

class CByteReader;

// Plays an enhanced metafile onto a canvas: its picture frame is stretched
// over the target rectangle. Every record's size is checked against the
// bytes left: a damaged record ends the playing, and what came before it
// stays drawn; records of other kinds are skipped.
class CEmfPlayer : public CMetaPlayer {
 public:
  explicit CEmfPlayer(CMetaCanvas& canvas) : CMetaPlayer(canvas) {}

  // False when the header record is damaged.
  bool Play(const uint8_t* bits, size_t size, double left, double top, double width, double height);

 private:
  bool SetUpFrame(const uint8_t* bits, size_t size, double left, double top, double width, double height);
  void PlayRecord(uint32_t type, CByteReader record);
  bool PlayMapping(uint32_t type, CByteReader record);
  bool PlaySetting(uint32_t type, CByteReader record);
  bool PlayObject(uint32_t type, CByteReader record);
  bool PlayShape(uint32_t type, CByteReader record);
  bool PlayPoly(uint32_t type, CByteReader record);
  bool PlayText(uint32_t type, CByteReader record);
  bool PlayBitmap(uint32_t type, CByteReader record);
  void PlayWorldTransform(uint32_t type, CByteReader record);
};
