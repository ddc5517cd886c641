#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "printengine/picture/MetaImage.h"

// What the metafile player draws onto, in the target's coordinates: the
// player has applied every mapping of the metafile by then.
struct MetaPoint {
  double x = 0;
  double y = 0;
};
using MetaFigure = std::vector<MetaPoint>;

// Colours are Windows colour references: 0x00BBGGRR.
struct MetaPen {
  bool visible = true;
  uint32_t colour = 0;
  double width = 0;  // 0: the thinnest line the target draws
  uint32_t style = 0;  // PS_SOLID 0, PS_DASH 1, PS_DOT 2, PS_DASHDOT 3, PS_DASHDOTDOT 4
};

struct MetaBrush {
  bool visible = true;
  uint32_t colour = 0xFFFFFF;
  int hatch = -1;  // HS_HORIZONTAL 0 ... HS_DIAGCROSS 5; -1 for a solid brush
};

struct MetaFont {
  double height = 0;  // the character height (em), 0 for the target's default size
  std::string face;   // UTF-8
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  double angle = 0;  // degrees, counterclockwise
};

struct MetaText {
  MetaPoint origin;
  std::string text;  // UTF-8
  MetaFont font;
  uint32_t colour = 0;
  uint32_t align = 0;  // TA_ flags: TA_RIGHT 2, TA_CENTER 6, TA_BOTTOM 8, TA_BASELINE 24
  bool opaque = false;  // the text's box is filled with background first
  uint32_t background = 0xFFFFFF;
};

class CMetaCanvas {
 public:
  virtual ~CMetaCanvas() = default;
  // Fills the closed figures with the brush (winding or alternate rule) and
  // outlines every figure with the pen; open figures are only outlined.
  virtual void DrawFigures(const std::vector<MetaFigure>& figures, bool closed, const MetaPen& pen,
                           const MetaBrush& brush, bool winding) = 0;
  virtual void DrawText(const MetaText& text) = 0;
  // Stretches the image over the rectangle from topLeft, size wide and high.
  virtual void DrawImage(const MetaImage& image, const MetaPoint& topLeft, const MetaPoint& size) = 0;
};
