// The POSTNET reader of the printing tests as a command, for trying a real
// printout (the PDF a print server spooled): every code found on each page
// of a PDF file, one line a code.
//
//   kv_postnet_scan [--turned] FILE.pdf [DPI]
//
// --turned reads pages that carry a landscape drawing turned (text running
// up the page, as a landscape page goes to a printer) upright.
// Each line: page, the code's left, right and baseline in points from the
// page's top-left corner, the bars ('|' full, '.' half), and the data digits
// or "invalid" when the bars make no valid code. The last line counts the
// codes and the invalid ones. Exit status 2 when the file cannot be read.

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/print/GreyRaster.h"
#include "tests/support/print/PdfText.h"
#include "tests/support/print/PostnetScan.h"

namespace {

constexpr int kDefaultDpi = 600;
constexpr double kPointsPerInch = 72.0;

double Points(int pixels, int dpi) { return pixels * kPointsPerInch / dpi; }

}  // namespace

int main(int argc, char** argv) {
  const bool turned = argc > 1 && std::string(argv[1]) == "--turned";
  if (turned) {
    --argc;
    ++argv;
  }
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: kv_postnet_scan [--turned] FILE.pdf [DPI]\n");
    return 2;
  }
  wxInitializer initializer;
  if (!initializer.IsOk()) return 2;
  const std::string pdf = argv[1];
  const int dpi = argc == 3 ? std::atoi(argv[2]) : kDefaultDpi;
  if (dpi <= 0) return 2;
  const int pages = PdfText(pdf).Pages();
  if (pages == 0) return 2;
  int codes = 0, invalid = 0;
  for (int page = 1; page <= pages; ++page) {
    const GreyRaster rendered = GreyRaster::Render(pdf, page, dpi);
    if (!rendered.Ok()) return 2;
    const GreyRaster raster = turned ? rendered.TurnedClockwise() : rendered;
    for (const PostnetScan::Code& code : PostnetScan::Find(raster, dpi)) {
      ++codes;
      if (code.digits.empty()) ++invalid;
      std::printf("%d %.2f %.2f %.2f %s %s\n", page, Points(code.left, dpi), Points(code.right + 1, dpi),
                  Points(code.baseline + 1, dpi), code.bars.c_str(), code.digits.empty() ? "invalid" : code.digits.c_str());
    }
    std::remove((pdf + "-" + std::to_string(page) + "-grey.pgm").c_str());
  }
  std::printf("codes %d invalid %d\n", codes, invalid);
  return 0;
}
