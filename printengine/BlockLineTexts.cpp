#include "printengine/BlockLineTexts.h"

#include <algorithm>

#include "printengine/TextWrap.h"

void CBlockLineTexts::Add(CPrintCanvas& canvas, const std::string& text, int left, int top, int lineBottom) {
  texts_.push_back({text, canvas.GetFont(), left, top, lineBottom});
}

int CBlockLineTexts::EdgeOf(const Text& text) const {
  int edge = right_;
  for (const Text& other : texts_)
    if (other.lineBottom == text.lineBottom && other.left > text.left) edge = std::min(edge, other.left);
  return edge;
}

void CBlockLineTexts::Draw(CPrintCanvas& canvas) const {
  const PrintFont previous = canvas.GetFont();
  for (const Text& text : texts_) {
    canvas.SetFont(text.font);
    const int room = EdgeOf(text) - text.left;
    const std::string shown =
        canvas.GetTextExtent(text.text).width > room ? FitText(canvas, text.text, room) : text.text;
    if (!shown.empty()) canvas.DrawText(shown, text.left, text.top);
  }
  canvas.SetFont(previous);
}
