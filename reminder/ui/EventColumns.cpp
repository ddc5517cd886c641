#include "reminder/ui/EventColumns.h"

#include <wx/window.h>

#include <algorithm>
#include <cmath>

namespace {

// The columns for a font whose average character is kBaseCharWidth pixels
// wide.
constexpr CEventColumns::Span kBaseSpans[CEventColumns::kCount] = {
    {0, 40}, {50, 115}, {115, 235}, {235, 355}, {355, 520}};
constexpr double kBaseCharWidth = 6.0;
// A heading ends at least this far before the next heading starts.
constexpr int kHeadingGap = 6;
// The widest date the date column shows.
constexpr const char* kWidestDate = "12/28/2028";
constexpr int kDateColumn = 1;

}  // namespace

const std::array<const char*, CEventColumns::kCount> CEventColumns::kHeadings = {"Days Until", "Date", "Send Card To:",
                                                                                 "Occasion", "Note"};

CEventColumns::CEventColumns(const wxWindow& window) {
  // Dialog units: four to the average character.
  constexpr int kSample = 400;
  const double charWidth = window.ConvertDialogToPixels(wxSize(kSample, 0)).x * 4.0 / kSample;
  const double scale = charWidth / kBaseCharWidth;
  int shift = 0;
  for (int column = 0; column < kCount; ++column) {
    const Span& base = kBaseSpans[column];
    Span& span = spans_[static_cast<size_t>(column)];
    span.from = static_cast<int>(std::lround(base.from * scale)) + shift;
    span.to = static_cast<int>(std::lround(base.to * scale)) + shift;
    // The room up to the next heading (the last column's own width).
    const int nextFrom =
        column + 1 < kCount ? static_cast<int>(std::lround(kBaseSpans[column + 1].from * scale)) + shift : span.to;
    int need = window.GetTextExtent(kHeadings[static_cast<size_t>(column)]).x + kHeadingGap - (nextFrom - span.from);
    if (column == kDateColumn)
      need = std::max(need, window.GetTextExtent(kWidestDate).x + 2 * kTextInset - (span.to - span.from));
    if (need <= 0) continue;
    span.to += need;
    shift += need;
  }
}
