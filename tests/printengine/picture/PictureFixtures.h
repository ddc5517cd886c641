#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/printengine/picture/MetafileBuilder.h"

// The drawing the picture tests render, as a Windows and as an enhanced
// metafile, written record by record: in a 100 by 100 window, a filled
// rectangle, an ellipse, a polygon, a line of text and a 24-bit bitmap, each
// in its own box and colour, without outlines.
namespace PictureFixtures {

struct Shape {
  const char* what;
  int left, top, right, bottom;  // the box the shape lies in, window units
  uint32_t colour;               // 0x00BBGGRR
};

constexpr int kWindow = 100;
constexpr uint32_t kBlue = 0xFF0000, kGreen = 0x00FF00, kRed = 0x0000FF, kBlack = 0, kMagenta = 0xFF00FF;
constexpr Shape kRectangle{"rectangle", 10, 10, 40, 40, kBlue};
constexpr Shape kEllipse{"ellipse", 55, 10, 90, 45, kGreen};
constexpr Shape kPolygon{"polygon", 10, 55, 44, 90, kRed};
constexpr Shape kText{"text", 55, 55, 95, 72, kBlack};
constexpr Shape kBitmap{"bitmap", 60, 78, 90, 96, kMagenta};
constexpr Shape kShapes[] = {kRectangle, kEllipse, kPolygon, kText, kBitmap};
// The polygon's corners.
constexpr int kPolygonPoints[][2] = {{10, 55}, {44, 55}, {27, 90}};
constexpr int kTextHeight = 14;
constexpr const char* kTextLine = "MMM";

constexpr int kNullPen = 5, kTransparent = 1, kAlignTop = 0, kAnisotropic = 8;
constexpr uint32_t kStockNullPen = 0x80000008, kSourceCopy = 0x00CC0020;

// The bitmap without its file header: info header, then the pixel rows.
inline std::vector<uint8_t> PackedBitmap() {
  const std::vector<uint8_t> file = BitmapFile(2, 2, 24, kMagenta);
  return std::vector<uint8_t>(file.begin() + sizeof(BitmapFileHeader), file.end());
}

// flipped: the window's origin at its bottom and its height negative, so
// the drawing shows upside down.
inline WmfBuilder Wmf(bool flipped = false) {
  WmfBuilder builder;
  if (flipped) builder.Add(WmfRecord::kSetWindowOrg, {kWindow, 0}).Add(WmfRecord::kSetWindowExt, {-kWindow, kWindow});
  // Shapes: parameters bottom, right, top, left.
  builder.Pen(0, 0, kNullPen)
      .Brush(kRectangle.colour)
      .Add(WmfRecord::kRectangle, {kRectangle.bottom, kRectangle.right, kRectangle.top, kRectangle.left})
      .Brush(kEllipse.colour)
      .Add(WmfRecord::kEllipse, {kEllipse.bottom, kEllipse.right, kEllipse.top, kEllipse.left})
      .Brush(kPolygon.colour)
      .Add(WmfRecord::kPolygon, {3, kPolygonPoints[0][0], kPolygonPoints[0][1], kPolygonPoints[1][0],
                                 kPolygonPoints[1][1], kPolygonPoints[2][0], kPolygonPoints[2][1]})
      .Font(-kTextHeight)
      .Add(WmfRecord::kSetBkMode, {kTransparent})
      .Add(WmfRecord::kSetTextAlign, {kAlignTop})
      .Text(kText.left, kText.top, kTextLine);
  // The bitmap stretched: operation, source height, width, y, x, then the
  // target's height, width, y, x, then the bitmap.
  std::vector<uint8_t> blit;
  Append(blit, kSourceCopy);
  for (int v : {2, 2, 0, 0, kBitmap.bottom - kBitmap.top, kBitmap.right - kBitmap.left, kBitmap.top, kBitmap.left})
    Append(blit, static_cast<int16_t>(v));
  const std::vector<uint8_t> bitmap = PackedBitmap();
  blit.insert(blit.end(), bitmap.begin(), bitmap.end());
  return builder.AddBytes(WmfRecord::kDibStretchBlt, blit);
}

inline EmfBuilder Emf(bool flipped = false) {
  EmfBuilder builder;
  if (flipped)
    builder.Add(EmfRecord::kSetMapMode, {kAnisotropic})
        .Add(EmfRecord::kSetWindowExt, {kWindow, -kWindow})
        .Add(EmfRecord::kSetViewportExt, {kWindow, kWindow})
        .Add(EmfRecord::kSetWindowOrg, {0, kWindow});
  int slot = 1;
  const auto brush = [&](uint32_t colour) -> EmfBuilder& {
    builder.Add(EmfRecord::kCreateBrushIndirect, {slot, 0, static_cast<int32_t>(colour), 0});
    return builder.Add(EmfRecord::kSelectObject, {slot++});
  };
  builder.Add(EmfRecord::kSelectObject, {static_cast<int32_t>(kStockNullPen)});
  brush(kRectangle.colour).Add(EmfRecord::kRectangle, {kRectangle.left, kRectangle.top, kRectangle.right, kRectangle.bottom});
  brush(kEllipse.colour).Add(EmfRecord::kEllipse, {kEllipse.left, kEllipse.top, kEllipse.right, kEllipse.bottom});
  brush(kPolygon.colour)
      .Add(EmfRecord::kPolygon, {kPolygon.left, kPolygon.top, kPolygon.right, kPolygon.bottom, 3,
                                 kPolygonPoints[0][0], kPolygonPoints[0][1], kPolygonPoints[1][0],
                                 kPolygonPoints[1][1], kPolygonPoints[2][0], kPolygonPoints[2][1]});
  // A font: its slot, then the logical font (height, width, escapement,
  // orientation, weight, italic to pitch bytes, the face in UTF-16).
  std::vector<uint8_t> font;
  for (int32_t v : {slot, -kTextHeight, 0, 0, 0, 700, 0, 0}) Append(font, v);
  for (char16_t c : std::u16string(u"Sans")) Append(font, static_cast<uint16_t>(c));
  font.resize(8 + 4 + 92 - 8, 0);
  builder.AddBytes(EmfRecord::kExtCreateFontIndirectW, font).Add(EmfRecord::kSelectObject, {slot++});
  builder.Add(EmfRecord::kSetBkMode, {kTransparent}).Add(EmfRecord::kSetTextAlign, {kAlignTop});
  // The text: bounds, graphics mode and scales, then the text's reference
  // point, characters, their offset (76), options, box and spacing offset.
  std::vector<uint8_t> text;
  for (int32_t v : {0, 0, 0, 0, 1}) Append(text, v);
  Append(text, 1.0f);
  Append(text, 1.0f);
  const std::string line = kTextLine;
  for (int32_t v : {kText.left, kText.top, static_cast<int32_t>(line.size()), 76, 0, 0, 0, 0, 0, 0})
    Append(text, v);
  for (char c : line) Append(text, static_cast<uint16_t>(c));
  builder.AddBytes(EmfRecord::kExtTextOutW, text);
  // The bitmap stretched: bounds, target x, y, source x, y, width,
  // height, the bitmap's info and bits (offset and size each), colour use,
  // operation, target width and height; then the bitmap.
  const std::vector<uint8_t> bitmap = PackedBitmap();
  std::vector<uint8_t> blit;
  for (int32_t v : {0, 0, 0, 0, kBitmap.left, kBitmap.top, 0, 0, 2, 2}) Append(blit, v);
  for (uint32_t v : {80u, 40u, 120u, static_cast<uint32_t>(bitmap.size() - 40), 0u, kSourceCopy}) Append(blit, v);
  Append(blit, int32_t{kBitmap.right - kBitmap.left});
  Append(blit, int32_t{kBitmap.bottom - kBitmap.top});
  blit.insert(blit.end(), bitmap.begin(), bitmap.end());
  return builder.AddBytes(EmfRecord::kStretchDiBits, blit);
}

inline std::vector<uint8_t> EmfBytes(bool flipped = false) { return Emf(flipped).Bytes(0, 0, kWindow, kWindow); }

// Writes a picture file.
inline void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace PictureFixtures
