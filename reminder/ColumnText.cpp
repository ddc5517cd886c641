#include "reminder/ColumnText.h"

namespace {
constexpr const char* kEllipsis = "...";
}

std::string FitColumnText(const std::string& text, int width, const std::function<int(const std::string&)>& measure) {
  if (measure(text) <= width) return text;
  std::string kept = text;
  do {
    kept.pop_back();
  } while (!kept.empty() && measure(kept + kEllipsis) > width);
  return kept + kEllipsis;
}
