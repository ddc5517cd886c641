#pragma once

// The test page of two-sided and booklet printing: one side or the other
// (its job's pass flags' testPageFrontSide) of a sheet that shows the user how
// the paper came out, so that it can be put back the right way round. A
// two-sided test page names its sides and points an arrow at the top edge,
// where the title goes; a booklet's names the four sides of the folded
// sheet, points in the direction the text flows and says how to fold.

#include <string>
#include <vector>

#include "printengine/PrintCanvas.h"
#include "printengine/PrintPageInfo.h"
#include "printengine/PrintPassFlags.h"

class CTestPagePrinter {
 public:
  // The flags of the job the test page is printed for.
  explicit CTestPagePrinter(const PrintPassFlags& passes) : passes_(passes) {}

  // Draws the side of the test page the pass flags name; duplex: the
  // two-sided page, else the booklet's.
  void Print(CPrintCanvas& canvas, PrintPageInfo& info, bool duplex);

 private:
  enum class Align { Left, Centre, Right };

  void PrintTestPage(CPrintCanvas& canvas, PrintPageInfo& info, bool duplex);
  void PrintDuplexSide(CPrintCanvas& canvas, bool front);
  void PrintBookletSide(CPrintCanvas& canvas, bool front);
  // Word-wraps the text in the rectangle from its top, each line aligned.
  static void DrawBoxedText(CPrintCanvas& canvas, const std::string& text, const PrintRect& rect, Align align);
  static void DrawStringId(CPrintCanvas& canvas, int stringId, const PrintRect& rect, Align align);
  // A closed outline through the points in a 4-unit black pen.
  static void DrawOutline(CPrintCanvas& canvas, const std::vector<PrintPoint>& points);

  const PrintPassFlags& passes_;
};
