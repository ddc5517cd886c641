#pragma once

#include <array>

class wxWindow;

// Where the reminder list's five columns (days until, date, send card to,
// occasion, note) stand, in pixels from a row's left edge, for the font of
// a window. The layout is given for a font whose average character is 6
// pixels wide and is scaled to the window's font; a column is then widened,
// moving the later ones right, so that its heading stands clear of the next
// one and a whole date fits the date column.
class CEventColumns {
 public:
  static constexpr int kCount = 5;
  // Text stays this far inside both edges of its column.
  static constexpr int kTextInset = 3;

  struct Span {
    int from;
    int to;
  };

  // The column headings, in order.
  static const std::array<const char*, kCount> kHeadings;

  explicit CEventColumns(const wxWindow& window);

  const Span& operator[](int column) const { return spans_[static_cast<size_t>(column)]; }
  // Where the last column ends: the width of a row.
  int Width() const { return spans_.back().to; }

 private:
  std::array<Span, kCount> spans_;
};
