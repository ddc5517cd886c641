#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "printengine/picture/MetaCanvas.h"

// What the Windows and enhanced metafile players share: the state of the
// device context the records change (mapping, objects selected, colours,
// current position, saved states), the object table, and the shapes drawn
// in logical units and handed to the canvas in the target's units.
class CMetaPlayer {
 public:
  // Mapping modes of a device context.
  enum MapMode : int32_t {
    kMapText = 1,
    kMapLoMetric = 2,
    kMapHiMetric = 3,
    kMapLoEnglish = 4,
    kMapHiEnglish = 5,
    kMapTwips = 6,
    kMapIsotropic = 7,
    kMapAnisotropic = 8,
  };
  // Background modes.
  static constexpr int32_t kTransparent = 1, kOpaque = 2;
  // Polygon fill modes.
  static constexpr int32_t kAlternate = 1, kWinding = 2;
  // Text alignment: the current position is the origin and moves on.
  static constexpr uint32_t kAlignUpdateCurrentPosition = 1;

  virtual ~CMetaPlayer() = default;

  // The palette selected before the first record (colour references 0x00BBGGRR):
  // the picture's own when it is drawn with its palette. Without one, palette
  // indexes name colours of the system's default palette.
  void SetStartPalette(std::vector<uint32_t> entries) { startPalette_ = std::move(entries); }
  // Palette entries (red, green, blue, flags; 4 bytes each) as colour
  // references.
  static std::vector<uint32_t> PaletteEntries(const uint8_t* entries, size_t count);

 protected:
  // A logical font as the records give it.
  struct LogFont {
    int32_t height = 0;      // negative: character height; positive: cell height
    int32_t escapement = 0;  // tenths of a degree
    int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    std::string face;  // UTF-8
  };
  // An entry of the object table; kOther holds a slot for an object that
  // is not drawn with (regions).
  struct Object {
    enum class Kind { kPen, kBrush, kFont, kPalette, kOther } kind = Kind::kOther;
    MetaPen pen;  // width in logical units
    MetaBrush brush;
    LogFont font;
    std::vector<uint32_t> palette;  // colour references
  };
  // No palette object selected: the start palette, or the default one.
  static constexpr uint32_t kNoPalette = UINT32_MAX;
  // The device context's state, saved and restored whole.
  struct DcState {
    int32_t mapMode = kMapText;
    double windowOrgX = 0, windowOrgY = 0, windowExtX = 1, windowExtY = 1;
    double viewportOrgX = 0, viewportOrgY = 0, viewportExtX = 1, viewportExtY = 1;
    double world[6] = {1, 0, 0, 1, 0, 0};  // eM11, eM12, eM21, eM22, eDx, eDy
    MetaPen pen;
    MetaBrush brush;
    LogFont font;
    uint32_t textColour = 0;
    uint32_t backgroundColour = 0xFFFFFF;
    int32_t backgroundMode = kOpaque;
    uint32_t textAlign = 0;
    int32_t polyFillMode = kAlternate;
    MetaPoint position;
    uint32_t palette = kNoPalette;  // the slot of the palette selected
  };
  // Which part of an ellipse an arc record draws.
  enum class ArcKind { kArc, kChord, kPie };

  explicit CMetaPlayer(CMetaCanvas& canvas) : canvas_(canvas) {}

  DcState& Dc() { return dc_; }
  // The last mapping onto the target: target = device * scale + offset.
  void SetTargetMapping(double scaleX, double scaleY, double offsetX, double offsetY);
  void SetPixelsPerMillimetre(double pixels) { pixelsPerMillimetre_ = pixels; }

  void SaveDc();
  // Negative: that many states back; positive: the state saved as that number.
  void RestoreDc(int32_t which);

  void ResizeObjectTable(size_t slots);
  // The Windows metafile's way: the lowest free slot.
  void CreateObject(const Object& object);
  // The enhanced metafile's way: the slot the record names.
  void CreateObjectAt(uint32_t slot, const Object& object);
  void SelectObject(uint32_t slot);
  void SelectStockObject(uint32_t stock);
  void DeleteObject(uint32_t slot);
  // A palette of the table (kNoPalette for the start palette).
  void SelectPalette(uint32_t slot);
  // Changes entries of a palette object from start on; those past its end
  // are left out.
  void SetPaletteEntries(uint32_t slot, size_t start, const std::vector<uint32_t>& entries);
  void ResizePalette(uint32_t slot, size_t count);

  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  // Figures in logical units, with the selected pen (and brush when closed).
  void DrawPolygons(const std::vector<MetaFigure>& figures, bool closed);
  // Cubic Bezier segments from the first point (or the current position).
  void DrawBeziers(const MetaFigure& points, bool fromPosition);
  void DrawRectangle(double left, double top, double right, double bottom);
  void DrawRoundRect(double left, double top, double right, double bottom, double width, double height);
  void DrawEllipse(double left, double top, double right, double bottom);
  void DrawArc(ArcKind kind, const double box[4], MetaPoint start, MetaPoint end);
  void DrawTextAt(double x, double y, const std::string& text);
  // Stretches the image over a logical rectangle.
  void DrawImage(const MetaImage& image, double left, double top, double width, double height);
  // Fills a logical rectangle as a bit-block transfer without a source
  // bitmap does: with the brush, white or black by the raster operation;
  // other operations draw nothing.
  void FillFromOperation(uint32_t operation, double left, double top, double width, double height);
  // The source bitmap of a bit-block record, cropped to the source
  // rectangle (y counted from the bottom row for a bitmap stored
  // bottom-up). bits null: the pixel bits follow the colour table in info.
  static bool DecodeSource(const uint8_t* info, size_t infoSize, const uint8_t* bits, size_t bitsSize, int x, int y,
                           int width, int height, MetaImage& out);

  static MetaImage Crop(const MetaImage& image, int x, int yFromTop, int width, int height);
  static MetaPen MakePen(uint32_t style, double width, uint32_t colour);
  static MetaBrush MakeBrush(uint32_t style, uint32_t colour, uint32_t hatch);

 private:
  // The colour a reference names: a palette index through the palette
  // selected, any other reference by its red, green and blue.
  uint32_t Resolve(uint32_t reference) const;
  const std::vector<uint32_t>& SelectedPalette() const;
  Object* PaletteObject(uint32_t slot);
  MetaPoint ToTarget(double x, double y) const;
  MetaPoint ToDevice(double x, double y) const;
  void PageScale(double& scaleX, double& scaleY) const;
  // The signed area scale of the whole mapping; negative when it mirrors.
  double Determinant() const;
  MetaPen TargetPen() const;
  MetaFont TargetFont() const;
  void Draw(std::vector<MetaFigure> figures, bool closed);

  CMetaCanvas& canvas_;
  DcState dc_;
  std::vector<DcState> saved_;
  std::vector<std::optional<Object>> objects_;
  double targetScaleX_ = 1, targetScaleY_ = 1, targetOffsetX_ = 0, targetOffsetY_ = 0;
  double pixelsPerMillimetre_ = 96 / 25.4;
  std::vector<uint32_t> startPalette_;
};
