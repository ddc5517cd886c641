#pragma once

// A canvas without a device, for tests and for predicting where a printout
// puts its texts: a record of every draw call with the box it covers. Its
// metrics are fixed, from the font's height alone (every character half the
// character height wide, ascent the character height, descent a quarter of
// it, external leading a tenth; a positive height is the cell height, of
// which the character height is four fifths), or, given a device canvas, that canvas's
// own (which then draws nothing).

#include <string>
#include <vector>

#include "printengine/PrintCanvas.h"

struct RecordedDraw {
  enum class Kind { Text, Rectangle, Line, Fill, Bar, Bitmap, Metafile };
  Kind kind = Kind::Text;
  std::string text;      // Text: the line drawn
  PrintRect box;         // the logical box the call covers
  PrintFont font;        // Text: the font it was drawn in
  PrintColour colour;    // Fill: the colour; Rectangle: the brush's
  bool filled = false;   // Rectangle: drawn with a brush
  bool dotted = false;   // Rectangle, Line: outlined with a dotted pen
  PrintRectF exact;      // Bar: the bar as given
};

class CRecordingCanvas : public CPrintCanvas {
 public:
  // A letter page at 100 pixels per inch (device units equal logical ones),
  // without unprintable bands.
  CRecordingCanvas();
  explicit CRecordingCanvas(const PrintDeviceCaps& caps);
  // Measures with metrics' fonts and device; metrics must outlive this.
  explicit CRecordingCanvas(CPrintCanvas& metrics);

  void SetFont(const PrintFont& font) override;
  const PrintFont& GetFont() const override { return font_; }
  PrintFontMetrics GetFontMetrics() override;
  PrintSize GetTextExtent(const std::string& text) override;
  void DrawText(const std::string& text, int x, int y) override;
  void SetPen(PrintColour colour, int width) override;
  void SetPenDotted() override { dotted_ = true; }
  void SetBrush(PrintColour colour) override;
  void SetNoBrush() override { hasBrush_ = false; }
  void DrawRectangle(const PrintRect& rect) override;
  void DrawLine(PrintPoint from, PrintPoint to) override;
  void FillRect(const PrintRect& rect, PrintColour colour) override;
  void FillBar(const PrintRectF& bar) override;
  void DrawBitmap(const CDib& picture, const PrintRect& box) override;
  void DrawMetafile(const CMetaFileInfo& picture, const PrintRect& box) override;

  const std::vector<RecordedDraw>& Draws() const { return draws_; }
  // The texts drawn, in order.
  std::vector<std::string> Texts() const;
  // The bars drawn, in order.
  std::vector<PrintRectF> Bars() const;
  // The first text draw whose text is exactly `text`, or null.
  const RecordedDraw* FindText(const std::string& text) const;
  void Clear() { draws_.clear(); }

  // The fixed metrics of a font.
  static PrintFontMetrics MetricsOf(const PrintFont& font);

 private:
  void RecordPicture(RecordedDraw::Kind kind, const PrintRect& box);

  CPrintCanvas* metrics_ = nullptr;
  PrintFont font_;
  PrintColour brush_;
  bool hasBrush_ = false;
  bool dotted_ = false;
  std::vector<RecordedDraw> draws_;
};
