#pragma once

// The one-line texts of a record block, gathered while the block is laid out
// and drawn once it is whole: a text that is wider than its cell runs on to
// the right, but stops where the next text on its line begins, and at the
// block's right edge, so that no text prints over another; a text so cut
// may end with an ellipsis, as the windows show a cut text.

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "printengine/PrintCanvas.h"

class CBlockLineTexts {
 public:
  // right: the edge no text passes; markCuts: a cut text ends with "\x85".
  explicit CBlockLineTexts(int right, bool markCuts = false) : right_(right), markCuts_(markCuts) {}

  // A text in the canvas's current font, its top-left corner at (left,
  // top), on the line whose bottom is lineBottom.
  void Add(CPrintCanvas& canvas, const std::string& text, int left, int top, int lineBottom);

  // Draws each text cut to the characters that end before the next text on
  // its line or the right edge, in the order they were added; leaves the
  // canvas's font as it found it. Only the texts whose tops lie within the
  // band kept are drawn (all of them unless KeepBand narrowed it).
  void Draw(CPrintCanvas& canvas) const;
  // Keeps the texts whose tops lie from top down to above bottom: the
  // lines of one piece of a block carried over several columns.
  void KeepBand(int top, int bottom) {
    bandTop_ = top;
    bandBottom_ = bottom;
  }
  // The highest top among the texts whose lines reach below y (the first
  // line that does not end above it); none when every line ends above it.
  std::optional<int> HighestTopBelow(int y) const;
  // The rightmost point the texts reach uncut (the left edge of the first
  // text's line when there is none).
  int Reach(CPrintCanvas& canvas) const;

 private:
  struct Text {
    std::string text;
    PrintFont font;
    int left = 0;
    int top = 0;
    int lineBottom = 0;
  };
  // The edge the text may reach: the left edge of the nearest text that
  // starts right of it on its line, else the block's right edge.
  int EdgeOf(const Text& text) const;

  int right_;
  bool markCuts_;
  int bandTop_ = INT_MAX;
  int bandBottom_ = INT_MIN;
  std::vector<Text> texts_;
};
