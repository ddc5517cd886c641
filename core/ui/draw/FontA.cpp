/*
 * Turns a type number into a wxFont on first request and keeps it in a slot until the cache is
 * emptied. GetFont leads to CreateFontOfType, which builds a description in screen pixels and lets
 * FontFromLogFont make the font. A module empties the slots during wx shutdown, before the static
 * cache itself is destroyed.
 */
#include "core/ui/draw/FontA.h"

#include <wx/font.h>
#include <wx/module.h>

#include <cmath>

#include "core/ui/draw/ScreenFont.h"

namespace {

// Windows' MulDiv: a x b / c rounded half away from zero.
int MulDiv(int a, int b, int c) { return static_cast<int>(std::lround(static_cast<double>(a) * b / c)); }

// Empties the cache while the wx library can still free the fonts.
class FontACleanup : public wxModule {
 public:
  bool OnInit() override { return true; }
  void OnExit() override { CFontA::Get().Empty(); }

 private:
  wxDECLARE_DYNAMIC_CLASS(FontACleanup);
};
wxIMPLEMENT_DYNAMIC_CLASS(FontACleanup, wxModule);

}  // namespace

CFontA& CFontA::Get() {
  static CFontA cache;
  return cache;
}

CFontA::~CFontA() = default;

const wxFont* CFontA::GetFont(int type) {
  if (type < 0 || type >= kTypeCount) return nullptr;
  if (!fonts_[type] && !CreateFontOfType(type)) return nullptr;
  return fonts_[type].get();
}

bool CFontA::CreateFontOfType(int type) {
  if (type < 0 || type >= kTypeCount) return false;
  static constexpr int kPoints[] = {8, 10, 12};
  // Type 16 gives 16 / 6 = 2, so 12 points; 16 % 6 = 4 means bold, and 16 % 3 = 1 underlined. At
  // 96 pixels per inch the height becomes -16.
  const int points = kPoints[type / 6];
  const bool bold = (type % 6) >= 3;
  const int style = type % 3;  // 0 plain, 1 underline, 2 italic
  const int ppi = ScreenPixelsPerInch();
  LogFontRec description = SansLogFont(-MulDiv(points, ppi, 72), bold ? 700 : 400, 0);
  description.italic = style == 2;
  description.underline = style == 1;
  auto font = std::make_unique<wxFont>(FontFromLogFont(description, ppi));
  // Returning here leaves the slot as it was, so GetFont tries an empty one again next time.
  if (!font->IsOk()) return false;
  fonts_[type] = std::move(font);
  return true;
}

void CFontA::Empty() {
  for (auto& font : fonts_) font.reset();
}
