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

// The font heights (in pixels, negative for the character height) and
// weights a stored description may hold: up to 400 pixels and the weights
// 0 (normal) to 1000. A description read from a file outside these, or with
// a face name not ended within its field, is not used.
constexpr int32_t kLogFontMostHeight = 400;
constexpr int32_t kLogFontMostWeight = 1000;

inline bool IsUsableLogFont(const LogFontRec& description) {
  const int32_t height = description.height;
  const int32_t weight = description.weight;
  bool faceEnded = false;
  for (char c : description.faceName) faceEnded = faceEnded || c == '\0';
  return height >= -kLogFontMostHeight && height <= kLogFontMostHeight && weight >= 0 &&
         weight <= kLogFontMostWeight && faceEnded;
}
static_assert(offsetof(LogFontRec, weight) == 16);
static_assert(offsetof(LogFontRec, italic) == 20);
static_assert(offsetof(LogFontRec, pitchAndFamily) == 27);
static_assert(offsetof(LogFontRec, faceName) == 28);
