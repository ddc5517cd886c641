/*
 * Works out, by arithmetic alone, which logical pages share a sheet, how many sheets a pass needs
 * and where each page's panel lies. The pass chosen by PassFor feeds the other steps: SheetPages
 * takes raw numbers from Numbering and blanks those past the job's end, while Panels gives the
 * matching rectangles for ShapePanel to turn into layouts. Numbering and Panels must list the same
 * number of panels in the same left-to-right order, since they are paired only by position. The
 * only state is the format kind, so calls may come in any order.
 */
#include "printengine/PageFormat.h"

#include <algorithm>

namespace {

// Organiser panel sizes, hundredths of an inch.
constexpr int kPocketWidth = 375;
constexpr int kPocketHeight = 675;
constexpr int kHalfWidth = 550;
constexpr int kHalfHeight = 850;
constexpr int kThirdWidth = 363;
// Two-up pocket backs sit this much further right, clear of the binder rings.
constexpr int kPocketBackShift = 80;

int AtLeastOne(int pages) { return std::max(1, pages); }

// Rounds up for positive d and n of at least 0: 5 pages at 4 to a sheet give (5 + 3) / 4 = 2.
int CeilDiv(int n, int d) { return (n + d - 1) / d; }

// The booklet's page count: the job's pages rounded up to whole sheets of four.
int BookletPages(int pages) { return 4 * CeilDiv(AtLeastOne(pages), 4); }

bool IsTwoSided(PrintPass pass) { return pass == PrintPass::Fronts || pass == PrintPass::Backs; }

}  // namespace

PrintPass CPageFormat::PassFor(PageFormatKind kind, bool duplex, int printDuplexSide, int bookletFrontPassDone) {
  if (kind == PageFormatKind::Booklet)
    return bookletFrontPassDone ? PrintPass::BookletInside : PrintPass::BookletOutside;
  // Duplex is ignored for the one-panel organiser kinds, so the side flag has no effect on them.
  if (!duplex || kind == PageFormatKind::Pocket || kind == PageFormatKind::Half) return PrintPass::OneSided;
  return printDuplexSide ? PrintPass::Fronts : PrintPass::Backs;
}

int CPageFormat::PagesPerSheet(PrintPass pass) const {
  const int sides = IsTwoSided(pass) ? 2 : 1;
  switch (kind_) {
    case PageFormatKind::Plain:
    case PageFormatKind::Pocket:
    case PageFormatKind::Half:
      return sides;
    case PageFormatKind::Pocket2Up:
    case PageFormatKind::Half2Up:
      return 2 * sides;
    case PageFormatKind::Pocket3Up:
      return 3 * sides;
    case PageFormatKind::Booklet:
      // Both booklet passes run over the same sheets, so each counts all four pages of a sheet
      // rather than the two it prints.
      return 4;
  }
  return 1;
}

int CPageFormat::SheetCount(PrintPass pass, int pages) const {
  const int total = kind_ == PageFormatKind::Booklet ? BookletPages(pages) : AtLeastOne(pages);
  return CeilDiv(total, PagesPerSheet(pass));
}

std::vector<int> CPageFormat::Numbering(PrintPass pass, int n, int pages) const {
  if (kind_ == PageFormatKind::Booklet) {
    // A 6-page job is numbered as 8: the outsides are {8, 1} and {6, 3}, the insides {2, 7} and
    // {4, 5}. Each pair adds up to p + 1.
    const int p = BookletPages(pages);
    if (pass == PrintPass::BookletInside) return {2 * n, p - 2 * n + 1};
    return {p - 2 * n + 2, 2 * n - 1};
  }
  const int perSide = PagesPerSheet(pass) / (IsTwoSided(pass) ? 2 : 1);
  std::vector<int> numbers;
  for (int panel = 1; panel <= perSide; ++panel) {
    if (!IsTwoSided(pass)) {
      numbers.push_back(perSide * (n - 1) + panel);
    } else if (pass == PrintPass::Fronts) {
      // The odd pages of the sheet's 2 x perSide pages, left to right.
      numbers.push_back(2 * perSide * (n - 1) + 2 * panel - 1);
    } else {
      // Their even partners, mirrored so each backs its front.
      numbers.push_back(2 * perSide * (n - 1) + 2 * (perSide - panel + 1));
    }
  }
  return numbers;
}

std::vector<int> CPageFormat::SheetPages(PrintPass pass, int sheet, int pages) const {
  std::vector<int> numbers = Numbering(pass, sheet, pages);
  for (int& page : numbers)
    if (page > AtLeastOne(pages)) page = 0;
  return numbers;
}

std::vector<PanelPlace> CPageFormat::Panels(PrintPass pass) const {
  switch (kind_) {
    case PageFormatKind::Plain:
      return {PanelPlace{}};
    case PageFormatKind::Pocket:
      return {{0, kPocketWidth, kPocketHeight, 0}};
    case PageFormatKind::Half:
      return {{0, kHalfWidth, kHalfHeight, 0}};
    case PageFormatKind::Pocket2Up:
      if (pass == PrintPass::Backs)
        return {{0, kPocketWidth, kPocketHeight, kPocketBackShift},
                {kPocketWidth + kPocketBackShift, kPocketWidth, kPocketHeight, 0}};
      return {{0, kPocketWidth, kPocketHeight, 0}, {kPocketWidth, kPocketWidth, kPocketHeight, 0}};
    case PageFormatKind::Half2Up:
    case PageFormatKind::Booklet:
      return {{0, kHalfWidth, 0, 0}, {kHalfWidth, kHalfWidth, 0, 0}};
    case PageFormatKind::Pocket3Up:
      return {{0, kThirdWidth, kPocketHeight, 0},
              {kThirdWidth, kThirdWidth, kPocketHeight, 0},
              {2 * kThirdWidth, kThirdWidth, kPocketHeight, 0}};
  }
  return {PanelPlace{}};
}

PageLayout CPageFormat::ShapePanel(const PageLayout& prepared, const PanelPlace& panel, bool firstPanel,
                                   const PrintRect& page) {
  PageLayout layout = prepared;
  if (panel.width == 0) return layout;
  // Margins and offsets are logical images (downward ones negative), so
  // each edge is the paper distance less the printer's unprintable band.
  if (!firstPanel) layout.left = panel.x0 + prepared.leftMargin - prepared.printOffsetX;
  layout.left += panel.leftShift;
  // The shift is left out here, so a shifted panel gets narrower instead of moving whole.
  layout.right = std::min(page.right, panel.x0 + panel.width - prepared.rightMargin - prepared.printOffsetX);
  if (panel.height != 0) {
    layout.bodyBottom = -panel.height - prepared.bottomMargin - prepared.printOffsetY;
    layout.footerBottom = -panel.height - prepared.footerMargin - prepared.printOffsetY;
  }
  return layout;
}
