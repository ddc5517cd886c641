#pragma once

// The return-address text of envelopes and return labels: the job's text in
// capitals or without commas as the job asks, split into its lines and
// drawn line under line, left-aligned.

#include <string>
#include <vector>

#include "printengine/PrintCanvas.h"

struct PrintJobSettings;

class CReturnText {
 public:
  // The return-address picture beside the text is 0.60 inch wide; the text
  // starts one unit right of it.
  static constexpr int kPictureWidth = 60;

  // The job's return text (at most 255 characters), upper-cased when the
  // job prints capitals, every comma deleted when it removes punctuation.
  static std::string FromJob(const PrintJobSettings& job);
  // The number of line feeds in the job's return text as it was typed.
  static int LineFeeds(const PrintJobSettings& job);
  // The job's return-address picture file; empty without one.
  static std::string PicturePath(const PrintJobSettings& job);
  // The lines of a text broken at CR LF, CR or LF.
  static std::vector<std::string> Lines(const std::string& text);
  // The widest line and the sum of the line heights in the current font.
  static PrintSize Measure(CPrintCanvas& canvas, const std::vector<std::string>& lines);
  // How many of the lines, one text height apart from top, end above
  // bottom.
  static size_t LinesAbove(CPrintCanvas& canvas, const std::vector<std::string>& lines, int top, int bottom);
  // Draws the lines one text height apart from (x, top), as many as end
  // above bottom.
  static void Draw(CPrintCanvas& canvas, const std::vector<std::string>& lines, int x, int top, int bottom);
};
