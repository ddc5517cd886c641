/*
 * Draws one side of a test sheet from fixed positions in hundredths of an inch, with y running
 * negative down the page. The duplex argument and the pass flag pick one of four layouts. Each
 * layout sets a font and then hands its texts to DrawBoxedText, which wraps and aligns them in
 * whatever font is current, so SetFont has to come before the text it is meant for.
 */
#include "printengine/TestPagePrinter.h"

#include "core/services/ABUtility.h"
#include "printengine/PrintEngineStringIds.h"
#include "printengine/TextWrap.h"

namespace {

const char kFace[] = "Arial";
constexpr int kHeadingPoints = 20;
constexpr int kTextPoints = 18;
constexpr int kArrowPen = 4;

PrintFont HeadingFont() { return PrintFont::FromPoints(kFace, kHeadingPoints, true, false); }
PrintFont TextFont() { return PrintFont::FromPoints(kFace, kTextPoints, false, false); }

}  // namespace

void CTestPagePrinter::Print(CPrintCanvas& canvas, PrintPageInfo& info, bool duplex) {
  PrintTestPage(canvas, info, duplex);
}

void CTestPagePrinter::PrintTestPage(CPrintCanvas& canvas, PrintPageInfo&, bool duplex) {
  const PrintFont previous = canvas.GetFont();
  // passes_ is a reference, so the flag is read afresh at each call and its owner must outlive
  // this printer.
  const bool front = passes_.testPageFrontSide != 0;
  if (duplex)
    PrintDuplexSide(canvas, front);
  else
    PrintBookletSide(canvas, front);
  canvas.SetFont(previous);
}

void CTestPagePrinter::PrintDuplexSide(CPrintCanvas& canvas, bool front) {
  canvas.SetFont(HeadingFont());
  DrawStringId(canvas, front ? kStrTestFront : kStrTestBack, {400, -300, 700, -600}, Align::Centre);
  // The back carries only its name.
  if (!front) return;
  // An arrow pointing at the top edge, where the title prints.
  DrawOutline(canvas, {{550, -2}, {400, -100}, {475, -100}, {475, -200}, {625, -200}, {625, -100}, {700, -100}});
  canvas.SetFont(TextFont());
  // Centred on x = 550 like the arrow's tip, so the word sits in the shaft, which spans 475 to
  // 625.
  DrawBoxedText(canvas, "Title", {400, -100, 700, -300}, Align::Centre);
}

void CTestPagePrinter::PrintBookletSide(CPrintCanvas& canvas, bool front) {
  canvas.SetFont(HeadingFont());
  if (front) {
    DrawStringId(canvas, kStrTestFront, {450, 0, 950, -200}, Align::Right);
    DrawStringId(canvas, kStrTestBack, {0, 0, 400, -200}, Align::Left);
    // An arrow pointing right, the way the text flows.
    DrawOutline(canvas, {{950, -425}, {850, -275}, {850, -350}, {650, -350}, {650, -500}, {850, -500}, {850, -575}});
    canvas.SetFont(TextFont());
    DrawBoxedText(canvas, "Text is flowing in this direction", {675, -400, 880, -450}, Align::Left);
    return;
  }
  DrawStringId(canvas, kStrTestInsideRight, {450, 0, 950, -200}, Align::Right);
  DrawStringId(canvas, kStrTestInsideLeft, {0, 0, 400, -200}, Align::Left);
  DrawStringId(canvas, kStrFoldingInstructions, {0, -275, 400, -400}, Align::Centre);
  canvas.SetFont(TextFont());
  DrawStringId(canvas, kStrFoldingSteps, {0, -350, 400, -900}, Align::Left);
}

void CTestPagePrinter::DrawStringId(CPrintCanvas& canvas, int stringId, const PrintRect& rect, Align align) {
  std::string text;
  // A text that cannot be loaded is left out, and the rest of the page still prints.
  if (theUtility.LoadText(stringId, text)) DrawBoxedText(canvas, text, rect, align);
}

// Only the rectangle's left, right and top are used; lines that need more room run on below its
// bottom. A 200-unit line centred between 400 and 700 starts at 400 + (300 - 200) / 2 = 450. Empty
// lines still move y down.
void CTestPagePrinter::DrawBoxedText(CPrintCanvas& canvas, const std::string& text, const PrintRect& rect,
                                     Align align) {
  const int lineHeight = canvas.GetFontMetrics().height;
  int y = rect.top;
  for (const std::string& line : WrapText(canvas, text, rect.Width())) {
    const int width = canvas.GetTextExtent(line).width;
    const int x = align == Align::Left     ? rect.left
                  : align == Align::Right  ? rect.right - width
                                           : rect.left + (rect.Width() - width) / 2;
    if (!line.empty()) canvas.DrawText(line, x, y);
    y -= lineHeight;
  }
}

void CTestPagePrinter::DrawOutline(CPrintCanvas& canvas, const std::vector<PrintPoint>& points) {
  canvas.SetPen(PrintColour{}, kArrowPen);
  // The modulo joins the last point back to the first, so callers do not repeat the starting
  // point.
  for (size_t i = 0; i < points.size(); ++i) canvas.DrawLine(points[i], points[(i + 1) % points.size()]);
}
