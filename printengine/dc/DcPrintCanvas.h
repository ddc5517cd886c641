#pragma once

// The low-English mapping on a wx device context: the one helper through
// which printing, Print Preview and PDF output draw. A logical unit is 0.01
// inch and y grows upwards; the helper converts every position itself into
// the context's own coordinates (y flipped here, never by the context's axis
// orientation, so text stays upright on every kind of context) and leaves
// the context's mapping as the print framework set it.
//
// "Device" units are the context's logical units as the framework hands the
// context over: printer dots on a printer, the printer's dots scaled on a
// preview. The caller gives their resolution and the printable page.
//
// Fonts: a font's character height in logical units comes out at that height
// on paper. wx scales the point size of fonts on printer and preview contexts
// by its own rules; the helper measures the context once (a reference font's
// line height here against its line height on a memory context, which draws
// points at its own resolution) and sizes every font by that one factor.
//
// The font scale is found from a long sample's width on the context against
// its true width; measured from one line's height, it came out a per cent
// larger on the print system's context than on the preview's bitmap.
//
// Text is measured by the reference measure (`CReferenceTextMeasure`) at the
// font's true size, never on the context, and taken in whole points: a
// context measures in its own whole units (the print system's in points, a
// preview's bitmap in screen pixels, hinted) and at its own font scale, so
// that the same text came out a little wider on one context than on another,
// and the preview and paper cut lines at other characters and put another
// number of records in a column.


#include <string>
#include <unordered_map>
#include <vector>

#include <wx/font.h>
#include <wx/gdicmn.h>

#include "printengine/PrintCanvas.h"

class wxDC;

class CDcPrintCanvas : public CPrintCanvas {
 public:
  // The context must outlive the canvas. The pen, brush, text colour and
  // background mode are set here and by every drawing call, never left to
  // the context's defaults (a printer context fills black).
  CDcPrintCanvas(wxDC& dc, const PrintDeviceCaps& caps);
  ~CDcPrintCanvas() override;

  void SetFont(const PrintFont& font) override;
  const PrintFont& GetFont() const override { return font_; }
  PrintFontMetrics GetFontMetrics() override;
  PrintSize GetTextExtent(const std::string& text) override;
  void DrawText(const std::string& text, int x, int y) override;
  void SetPen(PrintColour colour, int width) override;
  void SetPenDotted() override;
  void SetBrush(PrintColour colour) override;
  void SetNoBrush() override;
  void DrawRectangle(const PrintRect& rect) override;
  void DrawLine(PrintPoint from, PrintPoint to) override;
  void FillRect(const PrintRect& rect, PrintColour colour) override;
  void FillBar(const PrintRectF& bar) override;
  // Pictures are drawn through a graphics context of the device context;
  // the canvas's font is selected again after a metafile.
  void DrawBitmap(const CDib& picture, const PrintRect& box) override;
  void DrawMetafile(const CMetaFileInfo& picture, const PrintRect& box) override;

  // The factor by which a point size is multiplied on this context so that
  // the font comes out at its size (1 on a context that draws fonts true).
  double GetFontScale() const { return fontScale_; }

  // The wx font of a description on a context of that font scale.
  static wxFont MakeFont(const PrintFont& font, double fontScale);

 private:
  double MeasureFontScale();
  // The extent of a text in the current font, measured at its true size.
  PrintSize MeasureText(const std::string& text);
  // Puts the current font on the context when it is not there: a printout
  // sets its fonts by turns for every record, mostly to ask for their
  // metrics or extents, which the context is not needed for.
  void Select();
  // A measured length in logical units.
  static int PointsToHundredths(double points);
  // The box in the context's own coordinates.
  wxRect DeviceRect(const PrintRect& box) const;
  void ApplyPenAndBrush();
  // A dotted line across or down the page as dots a pen width square, one
  // at every third unit of the page counted from its corner, so that lines
  // drawn over each other (a grid's boxes share their sides) keep their
  // gaps; false, drawing nothing, for a slanted line.
  bool DrawDots(PrintPoint from, PrintPoint to);

  wxDC& dc_;
  PrintFont font_;
  // The wx fonts made so far with their metrics once asked for: a printout
  // switches among a few fonts for every record.
  struct MadeFont {
    PrintFont font;
    wxFont wx;
    wxFont measuring;  // at its true size, for the reference measure
    bool hasMetrics = false;
    PrintFontMetrics metrics{};
    // The texts measured in the font so far: a record's labels and many of
    // its values (towns, states, countries) come again in every record.
    std::unordered_map<std::string, PrintSize> extents;
  };
  std::vector<MadeFont> fonts_;
  size_t current_ = 0;
  // The index of the font on the context; kNoneSelected when another font
  // is there.
  static constexpr int kNoneSelected = -1;
  int selected_ = kNoneSelected;
  double fontScale_ = 1.0;
  PrintColour penColour_;
  int penWidth_ = 0;
  bool penDotted_ = false;
  PrintColour brushColour_;
  bool hasBrush_ = false;
};
