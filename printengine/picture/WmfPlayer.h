#pragma once

#include <cstddef>
#include <cstdint>

#include "printengine/picture/MetaPlayer.h"

class CByteReader;

// Plays a Windows metafile (its 18-byte header, then the records) onto a
// canvas. Every record's size is checked against the bytes left: a damaged
// record ends the playing, and what came before it stays drawn; records of
// other kinds are skipped.
class CWmfPlayer : public CMetaPlayer {
 public:
  // pixelsPerMillimetre: the target's resolution, for the fixed mapping modes.
  CWmfPlayer(CMetaCanvas& canvas, double pixelsPerMillimetre);

  // Plays into the rectangle (target units) in the anisotropic mapping: the
  // window extent is (cx, cy) when both are non-zero, else the rectangle's
  // size, until the metafile sets its own. False when the header is damaged.
  bool Play(const uint8_t* bits, size_t size, double left, double top, double width, double height, int cx, int cy);

 private:
  void PlayRecord(uint16_t function, CByteReader& params);
  bool PlayMapping(uint16_t function, CByteReader& params);
  bool PlaySetting(uint16_t function, CByteReader& params);
  bool PlayObject(uint16_t function, CByteReader& params);
  bool PlayShape(uint16_t function, CByteReader& params);
  bool PlayText(uint16_t function, CByteReader& params);
  bool PlayBitmap(uint16_t function, CByteReader& params);
};
