#pragma once

// Screen fonts made from stored font descriptions (LogFontRec) and back.
//
// A description's height is in screen pixels at the screen's resolution: a
// negative height is the character height (the font's em size), as the
// program stores its fonts; a positive one, a cell height, is taken the same
// way, and 0 means the normal GUI size. A wx font gets the point size
// |height| x 72 / pixels-per-inch, kept fractional, so that it draws at the
// same pixel height on that screen; described again it gives back the same
// height (-round(points x pixels-per-inch / 72)).

#include <cstdint>

#include "core/record/LogFontRec.h"

class wxFont;

// The face that Debian ships (fonts-liberation) with the metrics of the Windows
// sans-serif faces the program's windows were laid out for.
inline constexpr const char* kSansFace = "Liberation Sans";  // "MS Sans Serif", "Arial"

// The quality field of a description: proof quality.
inline constexpr uint8_t kProofQuality = 2;

// The screen's vertical resolution in pixels per inch (96 when unknown).
int ScreenPixelsPerInch();

// A variable-pitch Swiss description of the sans face with that height,
// weight and quality; every other field 0.
LogFontRec SansLogFont(int height, int weight, uint8_t quality);

// The font a description stands for: face (Windows-1252 in the description),
// height, weight (0 counts as normal), italic, underline and strike-out, with
// the description's family as the fallback when the face is missing.
wxFont FontFromLogFont(const LogFontRec& description, int pixelsPerInch);

// The description of a font: its face, height, weight and style, pitch and
// family; width, escapement and orientation 0, character set 0, default
// precisions and proof quality (2).
void LogFontFromFont(const wxFont& font, int pixelsPerInch, LogFontRec& description);
