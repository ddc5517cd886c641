/*
 * Collects placed texts with the font current at the time of adding, then draws or measures them
 * later. Draw shortens a text that would run into its right neighbour or the right limit, while
 * Reach measures the full texts.
 */
#include "printengine/BlockLineTexts.h"

#include <algorithm>

#include "printengine/TextWrap.h"

void CBlockLineTexts::Add(CPrintCanvas& canvas, const std::string& text, int left, int top, int lineBottom) {
  texts_.push_back({text, canvas.GetFont(), left, top, lineBottom});
}

int CBlockLineTexts::EdgeOf(const Text& text) const {
  int edge = right_;
  // An equal lineBottom marks texts of one line. With right_ at 400 and neighbours at 150 and 250,
  // a text at 50 ends at 150.
  for (const Text& other : texts_)
    if (other.lineBottom == text.lineBottom && other.left > text.left) edge = std::min(edge, other.left);
  return edge;
}

void CBlockLineTexts::Draw(CPrintCanvas& canvas) const {
  const PrintFont previous = canvas.GetFont();
  for (const Text& text : texts_) {
    // Heights grow upward. A top on bandBottom_ is left out, so adjoining bands never draw a text
    // twice.
    if (text.top > bandTop_ || text.top <= bandBottom_) continue;
    canvas.SetFont(text.font);
    const int room = EdgeOf(text) - text.left;
    const bool cut = canvas.GetTextExtent(text.text).width > room;
    const std::string shown = !cut ? text.text : markCuts_ ? FitTextMarked(canvas, text.text, room)
                                                           : FitText(canvas, text.text, room);
    if (!shown.empty()) canvas.DrawText(shown, text.left, text.top);
  }
  canvas.SetFont(previous);
}

int CBlockLineTexts::Reach(CPrintCanvas& canvas) const {
  const PrintFont previous = canvas.GetFont();
  int reach = texts_.empty() ? 0 : texts_.front().left;
  for (const Text& text : texts_) {
    canvas.SetFont(text.font);
    reach = std::max(reach, text.left + canvas.GetTextExtent(text.text).width);
  }
  canvas.SetFont(previous);
  return reach;
}

std::optional<int> CBlockLineTexts::HighestTopBelow(int y) const {
  std::optional<int> highest;
  for (const Text& text : texts_)
    if (text.lineBottom < y && (!highest || text.top > *highest)) highest = text.top;
  return highest;
}
