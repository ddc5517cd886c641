// Text is measured alike on every context the print canvas draws on: the
// screen's bitmap, Print Preview's bitmap at any zoom over a printer's dots,
// a PDF file in points and in a printer's dots. The widths decide where a
// line is cut and how many records a column holds, so that a context that
// measured a text a little wider than another cut it a character earlier on
// paper than the preview showed it. On a PDF page a text never comes out
// wider than it was measured.

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "printengine/dc/DcPrintCanvas.h"
#include "tests/support/TempHome.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PdfText.h"

namespace {

constexpr int kPointsPerInch = 72;
constexpr int kPrinterDpi = 300;
// Letter paper in points.
constexpr int kPageWidthPoints = 612;
constexpr int kPageHeightPoints = 792;

PrintDeviceCaps Caps(int ppi) {
  PrintDeviceCaps caps;
  caps.ppiX = caps.ppiY = ppi;
  caps.pageWidth = caps.physicalWidth = kPageWidthPoints * ppi / kPointsPerInch;
  caps.pageHeight = caps.physicalHeight = kPageHeightPoints * ppi / kPointsPerInch;
  return caps;
}

// Types as the reports use them: small and bold for names, the ordinary
// sizes, a large title.
const PrintFont kFonts[] = {
    PrintFont::FromPoints("Arial", 7, true, false),  PrintFont::FromPoints("Arial", 7, false, false),
    PrintFont::FromPoints("Arial", 8, false, false), PrintFont::FromPoints("Times New Roman", 10, false, true),
    PrintFont::FromPoints("Arial", 14, false, false), PrintFont::FromPoints("Arial", 18, true, false),
};

// Texts in Windows-1252, as records hold them: long names and an
// organisation that reach past a column's edge, accents, digits.
const std::string kTexts[] = {
    "Dr. Maximiliane W\xFCrzburger-Oberammergau-Sch\xF6ne",
    "Internationale Gesellschaft f\xFCr \xDC" "berseeische Handelsbeziehungen und Logistik Gm",
    "100 Rue de l'\xC9glise-Saint-M\xE9" "dard, B\xE2tim",
    "K\xF8" "benhavn,   62700-00",
    "g",
    "iiiiiiiiiiiiiiiiiiii",
    "WWWWWWWWWW",
};

struct Measured {
  std::vector<PrintSize> extents;
  std::vector<PrintFontMetrics> metrics;
};

Measured MeasureAll(CPrintCanvas& canvas) {
  Measured measured;
  for (const PrintFont& font : kFonts) {
    canvas.SetFont(font);
    measured.metrics.push_back(canvas.GetFontMetrics());
    for (const std::string& text : kTexts) measured.extents.push_back(canvas.GetTextExtent(text));
  }
  return measured;
}

// A context the canvas draws on, made for one measure and dropped after it.
struct Context {
  const char* what;
  std::function<Measured(const std::string& pdf)> measure;
};

Measured OnBitmap(wxSize size, int ppi, double scale) {
  wxBitmap bitmap(size);
  wxMemoryDC dc(bitmap);
  dc.SetUserScale(scale, scale);
  CDcPrintCanvas canvas(dc, Caps(ppi));
  return MeasureAll(canvas);
}

// Print Preview's bitmap of a letter page at a zoom of `screenPpi` pixels
// per inch, the printer's dots scaled onto it.
Measured OnPreview(int screenPpi) {
  const wxSize screen(kPageWidthPoints * screenPpi / kPointsPerInch, kPageHeightPoints * screenPpi / kPointsPerInch);
  return OnBitmap(screen, kPrinterDpi, static_cast<double>(screenPpi) / kPrinterDpi);
}

Measured OnPdf(const std::string& path, int dpi) {
  PdfPages pages(path, kPageWidthPoints, kPageHeightPoints, dpi);
  CDcPrintCanvas canvas(pages.Dc(), Caps(dpi));
  return MeasureAll(canvas);
}

bool operator==(const PrintSize& a, const PrintSize& b) { return a.width == b.width && a.height == b.height; }
bool operator==(const PrintFontMetrics& a, const PrintFontMetrics& b) {
  return a.height == b.height && a.ascent == b.ascent && a.descent == b.descent &&
         a.averageCharWidth == b.averageCharWidth && a.externalLeading == b.externalLeading;
}

class TextMeasureTest : public testing::Test {
 protected:
  TempHome home_;
};

}  // namespace

TEST_F(TextMeasureTest, EveryContextMeasuresATextAlike) {
  const Context contexts[] = {
      {"screen bitmap, 100 pixels per inch", [](const std::string&) { return OnBitmap({850, 1100}, 100, 1.0); }},
      {"preview at 35 pixels per inch", [](const std::string&) { return OnPreview(35); }},
      {"preview at 67 pixels per inch", [](const std::string&) { return OnPreview(67); }},
      {"preview at 100 pixels per inch", [](const std::string&) { return OnPreview(100); }},
      {"preview at 160 pixels per inch", [](const std::string&) { return OnPreview(160); }},
      {"PDF in points", [](const std::string& pdf) { return OnPdf(pdf, kPointsPerInch); }},
      {"PDF in a printer's dots", [](const std::string& pdf) { return OnPdf(pdf, kPrinterDpi); }},
      {"PDF in a fine printer's dots", [](const std::string& pdf) { return OnPdf(pdf, 1200); }},
  };
  const Measured first = contexts[0].measure(home_.Path("first.pdf"));
  for (const Context& context : contexts) {
    SCOPED_TRACE(context.what);
    const Measured measured = context.measure(home_.Path("measure.pdf"));
    ASSERT_EQ(measured.extents.size(), first.extents.size());
    for (size_t font = 0; font < std::size(kFonts); ++font) {
      EXPECT_TRUE(measured.metrics[font] == first.metrics[font]) << "font " << font << ": line height "
                                                                  << measured.metrics[font].height << " against "
                                                                  << first.metrics[font].height;
      for (size_t text = 0; text < std::size(kTexts); ++text) {
        const size_t at = font * std::size(kTexts) + text;
        EXPECT_TRUE(measured.extents[at] == first.extents[at])
            << "font " << font << ", \"" << kTexts[text] << "\": " << measured.extents[at].width << " by "
            << measured.extents[at].height << " against " << first.extents[at].width << " by "
            << first.extents[at].height;
      }
    }
  }
}

// Each text drawn on a PDF page, in points and in a printer's dots as the
// print system draws it, ends within its measured width: half a point for
// pdftotext's rounding, and a quarter of a per cent for the font scale the
// canvas finds on the context.
TEST_F(TextMeasureTest, APdfTextEndsWithinItsMeasuredWidth) {
  constexpr double kReadTolerancePoints = 0.5;
  constexpr double kScaleTolerance = 0.0025;
  // A line a third of an inch high for each text.
  constexpr int kLinePitch = 33;
  for (int dpi : {kPointsPerInch, kPrinterDpi, 600, 1200}) {
    SCOPED_TRACE(dpi);
    const std::string path = home_.Path("widths.pdf");
    std::vector<PrintSize> extents;
    {
      PdfPages pages(path, kPageWidthPoints, kPageHeightPoints, dpi);
      CDcPrintCanvas canvas(pages.Dc(), Caps(dpi));
      for (const PrintFont& font : kFonts) {
        canvas.SetFont(font);
        for (const std::string& text : kTexts) {
          const int top = -50 - static_cast<int>(extents.size() % 20) * kLinePitch;
          if (!extents.empty() && extents.size() % 20 == 0) pages.EndPage();
          extents.push_back(canvas.GetTextExtent(text));
          canvas.DrawText(text, 50, top);
        }
      }
    }
    const PdfText pdf(path);
    ASSERT_EQ(pdf.Pages(), static_cast<int>((extents.size() + 19) / 20));
    for (size_t line = 0; line < extents.size(); ++line) {
      const int page = static_cast<int>(line / 20) + 1;
      const double top = (50 + static_cast<double>(line % 20) * kLinePitch) * kPointsPerInch / 100.0;
      double right = 0;
      for (const PdfText::Word& word : pdf.WordsOn(page))
        if (word.yMin >= top - 2 && word.yMin < top + kLinePitch * kPointsPerInch / 100.0 - 2)
          right = std::max(right, word.xMax);
      ASSERT_GT(right, 0) << "line " << line;
      const double measuredRight = (50 + extents[line].width) * kPointsPerInch / 100.0;
      const double left = 50 * kPointsPerInch / 100.0;
      EXPECT_LE(right - left, (measuredRight - left) * (1 + kScaleTolerance) + kReadTolerancePoints)
          << "line " << line << ": \"" << kTexts[line % std::size(kTexts)] << "\"";
    }
  }
}
