#include "printengine/dc/ReferenceTextMeasure.h"

#include <pango/pangocairo.h>
#include <wx/fontutil.h>

#include <algorithm>
#include <iterator>

namespace {

// One point per unit.
constexpr double kPointsPerInch = 72.0;
// The grids a text system places characters on: a context in points (a PDF
// file's) puts each on a whole point, the print system on a whole dot of
// the job's printer, at 300 dots per inch or finer.
constexpr double kGrids[] = {72.0, 300.0};

// The font map of the measures, the program's own, so that no window's
// settings (resolution, hinting) reach them. The contexts share it: the text
// system matches each font once per resolution in a font map, a costly
// search through every installed font, and the two contexts in points then
// share their fonts.
PangoFontMap* MeasureFontMap() {
  static PangoFontMap* const map = pango_cairo_font_map_new();
  return map;
}

// A context of the text system for every measure of the program's run: in
// units of the resolution given, characters placed exactly or on whole
// units.
PangoContext* MakeContext(double unitsPerInch, bool wholeUnits) {
  PangoContext* made = pango_font_map_create_context(MeasureFontMap());
  pango_cairo_context_set_resolution(made, unitsPerInch);
  pango_context_set_round_glyph_positions(made, wholeUnits ? TRUE : FALSE);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(made, options);
  cairo_font_options_destroy(options);
  return made;
}

// The logical extent of the text on one line in the context's units; the
// layout's baseline into baseline.
PangoRectangle LayOut(PangoContext* context, const wxFont& font, const wxScopedCharBuffer& utf8, int* baseline) {
  PangoLayout* layout = pango_layout_new(context);
  pango_layout_set_font_description(layout, font.GetNativeFontInfo()->description);
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.length()));
  PangoRectangle logical{};
  pango_layout_get_extents(layout, nullptr, &logical);
  if (baseline) *baseline = pango_layout_get_baseline(layout);
  g_object_unref(layout);
  return logical;
}

double Points(int pangoUnits, double unitsPerInch) {
  return static_cast<double>(pangoUnits) / PANGO_SCALE * kPointsPerInch / unitsPerInch;
}

}  // namespace

CReferenceTextMeasure::Extent CReferenceTextMeasure::Measure(const wxFont& font, const wxString& text) {
  static PangoContext* const exact = MakeContext(kPointsPerInch, false);
  static PangoContext* const onGrid[] = {MakeContext(kGrids[0], true), MakeContext(kGrids[1], true)};
  const wxScopedCharBuffer utf8 = text.utf8_str();
  int baseline = 0;
  const PangoRectangle logical = LayOut(exact, font, utf8, &baseline);
  Extent extent;
  extent.width = Points(logical.width, kPointsPerInch);
  for (size_t grid = 0; grid < std::size(kGrids); ++grid)
    extent.width = std::max(extent.width, Points(LayOut(onGrid[grid], font, utf8, nullptr).width, kGrids[grid]));
  extent.height = Points(logical.height, kPointsPerInch);
  extent.descent = Points(logical.height - baseline, kPointsPerInch);
  return extent;
}
