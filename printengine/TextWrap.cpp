/*
 * Breaks text into lines by measuring it in the canvas's current font, so the caller must set the
 * same font for wrapping as for drawing. WrapText cuts at line breaks and passes each paragraph to
 * WrapParagraph; the height and placing functions build on its result, while the fitting functions
 * shorten a single line instead.
 */
#include "printengine/TextWrap.h"

namespace {

// Splits one paragraph (no line breaks) into lines of at most width.
void WrapParagraph(CPrintCanvas& canvas, const std::string& paragraph, int width, std::vector<std::string>& lines) {
  std::string line;
  size_t at = 0;
  while (at < paragraph.size()) {
    const size_t blank = paragraph.find(' ', at);
    const size_t end = blank == std::string::npos ? paragraph.size() : blank;
    const std::string word = paragraph.substr(at, end - at);
    const std::string joined = line.empty() ? word : line + ' ' + word;
    // With room for four equal characters, "ab cdefgh i" becomes "ab", "cdef" and "gh i": the tail
    // of a broken word stays open for the next word.
    if (canvas.GetTextExtent(joined).width <= width) {
      line = joined;
    } else {
      if (!line.empty()) lines.push_back(line);
      line.clear();
      // A word wider than the line is broken between characters.
      for (char c : word) {
        // A line takes at least one character even if that alone is too wide, so the loop always
        // moves on.
        if (!line.empty() && canvas.GetTextExtent(line + c).width > width) {
          lines.push_back(line);
          line.clear();
        }
        line += c;
      }
    }
    at = end + 1;
  }
  // Also run for an empty paragraph, which keeps blank lines.
  lines.push_back(line);
}

}  // namespace

std::vector<std::string> WrapText(CPrintCanvas& canvas, const std::string& text, int width) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    WrapParagraph(canvas, text.substr(start, end - start), width, lines);
    // CR LF counts as one break; a break at the very end adds no empty line.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

int WrappedTextHeight(CPrintCanvas& canvas, const std::string& text, int width) {
  return static_cast<int>(WrapText(canvas, text, width).size()) * canvas.GetFontMetrics().height;
}

int PlaceWrappedText(CPrintCanvas& canvas, const std::string& text, const PrintRect& rect, int lineHeight,
                     const std::function<void(const std::string& line, int top)>& place) {
  int placed = 0;
  int y = rect.top;
  for (const std::string& line : WrapText(canvas, text, rect.Width())) {
    // From 0 to -50 with a line height of 20, two lines fit; a third would end at -60.
    if (lineHeight <= 0 || y - lineHeight < rect.bottom) break;
    if (!line.empty()) place(line, y);
    y -= lineHeight;
    ++placed;
  }
  return placed;
}

std::string FitText(CPrintCanvas& canvas, const std::string& text, int width) {
  std::string shown = text;
  while (!shown.empty() && canvas.GetTextExtent(shown).width > width) shown.pop_back();
  return shown;
}

std::string FitTextMarked(CPrintCanvas& canvas, const std::string& text, int width) {
  constexpr char kEllipsis[] = "\x85";
  std::string shown = text;
  while (!shown.empty() && canvas.GetTextExtent(shown + kEllipsis).width > width) shown.pop_back();
  // The ellipsis is added even to a text that fits whole.
  return canvas.GetTextExtent(shown + kEllipsis).width > width ? std::string() : shown + kEllipsis;
}
