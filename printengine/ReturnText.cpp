/*
 * Turns the return text held in a job's fixed-size buffer into lines, and measures or draws them.
 * FromJob gives the cleaned text, Lines splits it, and Measure and Draw use the font already
 * selected on the canvas, so the caller must set it first.
 */
#include "printengine/ReturnText.h"

#include <algorithm>
#include <cstring>

#include "core/record/TextCompare.h"
#include "printengine/PrintJobSettings.h"

std::string CReturnText::FromJob(const PrintJobSettings& job) {
  // The length is capped, so a buffer without a terminator is not read past its end.
  const std::string typed(job.returnText, strnlen(job.returnText, kReturnTextSize - 1));
  std::string text;
  for (char c : typed) {
    // Commas are the only punctuation dropped.
    if (c == ',' && job.removePunctuation) continue;
    text += job.capitalize ? static_cast<char>(ToUpper1252(static_cast<unsigned char>(c))) : c;
  }
  return text;
}

int CReturnText::LineFeeds(const PrintJobSettings& job) {
  const char* end = job.returnText + strnlen(job.returnText, kReturnTextSize - 1);
  // Counts '\n' only: "A\r\nB" gives 1, where Lines gives two lines.
  return static_cast<int>(std::count(static_cast<const char*>(job.returnText), end, '\n'));
}

std::string CReturnText::PicturePath(const PrintJobSettings& job) {
  return std::string(job.picturePath, strnlen(job.picturePath, kPicturePathSize));
}

std::vector<std::string> CReturnText::Lines(const std::string& text) {
  // Starting with one line means that empty text yields one empty line.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      lines.back() += c;
      continue;
    }
    // A CR LF pair is a single break, so "A\r\n\r\nB" gives "A", "" and "B".
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.emplace_back();
  }
  return lines;
}

PrintSize CReturnText::Measure(CPrintCanvas& canvas, const std::vector<std::string>& lines) {
  PrintSize size;
  for (const std::string& line : lines) {
    const PrintSize extent = canvas.GetTextExtent(line);
    size.width = std::max(size.width, extent.width);
    size.height += extent.height;
  }
  return size;
}

// Counts whole lines that fit, y falling: from 0 to -400 at height 150, two fit (-300) and a third
// (-450) does not.
size_t CReturnText::LinesAbove(CPrintCanvas& canvas, const std::vector<std::string>& lines, int top, int bottom) {
  const int lineHeight = canvas.GetFontMetrics().height;
  size_t count = 0;
  while (count < lines.size() && top - lineHeight * static_cast<int>(count + 1) >= bottom) ++count;
  return count;
}

void CReturnText::Draw(CPrintCanvas& canvas, const std::vector<std::string>& lines, int x, int top, int bottom) {
  const int lineHeight = canvas.GetFontMetrics().height;
  const size_t shown = LinesAbove(canvas, lines, top, bottom);
  // Empty lines are not drawn but still take their height.
  for (size_t i = 0; i < shown; ++i, top -= lineHeight)
    if (!lines[i].empty()) canvas.DrawText(lines[i], x, top);
}
