#pragma once

// The rule that puts every address whole on paper, shared by labels,
// return labels and envelopes: a block that does not fit its room is drawn
// in a smaller type, a hundredth of an inch at a time, down to 6 points, the
// smallest that stays legible. A block that does not fit even then is drawn
// in that smallest type, and the printer names it to the user before the
// job (CFitWarning).

#include <functional>

#include "printengine/PrintCanvas.h"
#include "printengine/PrintEngine.h"

class CAddressFit {
 public:
  // What the fit found: the type size (a font height's magnitude, logical
  // units) and whether the block fits at it.
  struct Result {
    int size = 0;
    bool fits = false;
  };

  // The smallest type: 6 points, as a character height's magnitude in
  // whole hundredths of an inch (8; AtSize draws it at 6 points exactly).
  static int FloorSize();
  // The same for the font's kind of height: a cell height (positive) is
  // the cell of a 6-point character in the font's face on the canvas.
  static int FloorSize(CPrintCanvas& canvas, const PrintFont& font);
  // The largest size from `size` down to `floor` at which fits(size)
  // holds; the floor, not fitting, when none does. A size at or below the
  // floor is tried alone.
  static Result Fit(int size, int floor, const std::function<bool(int size)>& fits);

  // The font at another size, its kind of height (character or cell) kept;
  // a character height at the floor is 6 points exactly.
  static PrintFont AtSize(const PrintFont& font, int size);
  // The block's two fonts at another size: the text font takes `size`, the
  // other font keeps its proportion to it.
  static RecordBlockStyle AtSize(const RecordBlockStyle& style, int size);
  // A font height's magnitude.
  static int SizeOf(const PrintFont& font);

  // The current record's block fitted into the room: the style takes the
  // size at which the texts, as far as they reach as drawn (and the bar
  // code's line), lie inside the room, short of its edges.
  static Result FitBlock(CPrintEngine& engine, CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& room,
                         RecordBlockStyle& style);
};
