#pragma once

// A font description as stored in the configuration file: the 60 bytes of
// the Win32 logical-font record, field for field. Fonts are made from it and
// described by it at the window boundary. Heights are in screen pixels; a
// negative height is the character height. The face name is Windows-1252.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct LogFontRec {
  int32_t height;
  int32_t width;
  int32_t escapement;
  int32_t orientation;
  int32_t weight;            // 400 normal, 700 bold
  uint8_t italic;
  uint8_t underline;
  uint8_t strikeOut;
  uint8_t charSet;
  uint8_t outPrecision;
  uint8_t clipPrecision;
  uint8_t quality;
  uint8_t pitchAndFamily;
  char faceName[32];
};
#pragma pack(pop)

static_assert(sizeof(LogFontRec) == 60);
static_assert(offsetof(LogFontRec, weight) == 16);
static_assert(offsetof(LogFontRec, italic) == 20);
static_assert(offsetof(LogFontRec, pitchAndFamily) == 27);
static_assert(offsetof(LogFontRec, faceName) == 28);
