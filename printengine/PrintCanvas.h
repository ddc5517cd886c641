#pragma once

// The one surface every printout draws on, in the low-English mapping: one
// logical unit is 0.01 inch and y grows upwards, so positions below the top
// of the page are negative. Two canvases implement it: one over any wx
// device context (printer, preview, PDF; printengine/dc) and a recording one
// with fixed metrics for tests (RecordingCanvas). Texts are Windows-1252.

#include <cstdint>
#include <string>

class CDib;
class CMetaFileInfo;

// A font by description, as the printouts ask for it.
struct PrintFont {
  std::string face;
  int height = 0;      // logical units; negative: the character height (the point size's image); positive: the cell height
  int weight = 400;    // 400 regular, 700 bold
  bool italic = false;
  // Above 0: the character height in points exactly, for a size that whole
  // logical units cannot give (the address fit's 6-point floor is 8 1/3
  // hundredths of an inch); the height keeps its nearest whole units.
  double points = 0;
  bool operator==(const PrintFont&) const = default;

  // The font of a definition's point size: height -(points x 100 / 72, rounded).
  static PrintFont FromPoints(const std::string& face, int points, bool bold, bool italic);
  bool IsBold() const { return weight >= 600; }
};

// The current font's metrics in logical units.
struct PrintFontMetrics {
  int height = 0;           // ascent + descent
  int ascent = 0;
  int descent = 0;
  int externalLeading = 0;  // space the font wants between lines
  int averageCharWidth = 0;
};

struct PrintSize {
  int width = 0;
  int height = 0;
};

struct PrintPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PrintPoint&) const = default;
};

// A rectangle in logical units; top lies above bottom (top >= bottom).
struct PrintRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const PrintRect&) const = default;
  int Width() const { return right - left; }
  int Height() const { return top - bottom; }
};

struct PrintColour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const PrintColour&) const = default;
};

constexpr PrintColour kBlack{0, 0, 0};

// A rectangle in fractional logical units, for shapes whose edges fall
// between hundredths (the bars of a bar code).
struct PrintRectF {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  bool operator==(const PrintRectF&) const = default;
};

// What the device tells of itself, in device units (pixels or dots).
struct PrintDeviceCaps {
  int ppiX = 100;            // pixels per inch across
  int ppiY = 100;            // and down
  int pageWidth = 0;         // the printable area
  int pageHeight = 0;
  int offsetX = 0;           // the unprintable band at the left
  int offsetY = 0;           // and at the top
  int physicalWidth = 0;     // the whole sheet
  int physicalHeight = 0;

  // The unprintable bands at the right and at the bottom.
  int RightBand() const { return physicalWidth - pageWidth - offsetX; }
  int BottomBand() const { return physicalHeight - pageHeight - offsetY; }
};

class CPrintCanvas {
 public:
  explicit CPrintCanvas(const PrintDeviceCaps& caps) : caps_(caps) {}
  virtual ~CPrintCanvas() = default;
  CPrintCanvas(const CPrintCanvas&) = delete;
  CPrintCanvas& operator=(const CPrintCanvas&) = delete;

  const PrintDeviceCaps& GetCaps() const { return caps_; }

  // ---- Fonts -----------------------------------------------------------------
  // Selects the font; the previous one comes back with SetFont(previous).
  virtual void SetFont(const PrintFont& font) = 0;
  virtual const PrintFont& GetFont() const = 0;
  virtual PrintFontMetrics GetFontMetrics() = 0;
  // The extent of one line of text in the current font (height positive).
  virtual PrintSize GetTextExtent(const std::string& text) = 0;

  // ---- Drawing ---------------------------------------------------------------
  // One line of text, in black on a transparent background, with its top-left
  // corner at (x, y); it extends downwards from y.
  virtual void DrawText(const std::string& text, int x, int y) = 0;
  // The outline pen (width in logical units; 0 draws no outline) and the fill
  // brush of DrawRectangle and DrawLine, set explicitly before drawing.
  virtual void SetPen(PrintColour colour, int width) = 0;
  // Makes the pen set last dotted; the next SetPen makes it solid again.
  virtual void SetPenDotted() = 0;
  virtual void SetBrush(PrintColour colour) = 0;
  virtual void SetNoBrush() = 0;
  virtual void DrawRectangle(const PrintRect& rect) = 0;
  virtual void DrawLine(PrintPoint from, PrintPoint to) = 0;
  // Fills the rectangle with the colour, without an outline.
  virtual void FillRect(const PrintRect& rect, PrintColour colour) = 0;
  // Fills a black bar whose edges lie where they are given, each rounded to
  // the nearest device unit (not to a hundredth).
  virtual void FillBar(const PrintRectF& bar) = 0;
  // The whole bitmap stretched over the box.
  virtual void DrawBitmap(const CDib& picture, const PrintRect& box) = 0;
  // The metafile played over the box, with its own palette.
  virtual void DrawMetafile(const CMetaFileInfo& picture, const PrintRect& box) = 0;

  // ---- Mapping ---------------------------------------------------------------
  // Logical units to device units and back, rounded (y flips sign).
  PrintPoint LogicalToDevice(PrintPoint p) const;
  PrintPoint DeviceToLogical(PrintPoint p) const;
  // Distances (no sign change).
  int HundredthsToDeviceX(int n) const;
  int HundredthsToDeviceY(int n) const;
  int DeviceToHundredthsX(int n) const;
  int DeviceToHundredthsY(int n) const;
  // The printable page in logical units: (0, 0) to (width, -height).
  PrintRect GetPageRect() const;

 private:
  PrintDeviceCaps caps_;
};

// n x numerator / denominator rounded to the nearest integer (0 for a zero
// denominator).
int MulDiv(int n, int numerator, int denominator);
