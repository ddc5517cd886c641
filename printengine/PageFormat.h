#pragma once

// How a page format places a report's logical pages on the physical sheets:
// one page per sheet, organiser sheets carrying one, two or three pages side
// by side, or letter sheets folded into a booklet; and how it numbers them
// for one-sided, two-sided (a front pass, then a back pass) and booklet
// (outside pass, then inside pass) printing.
//
// Everything here is in closed form: a sheet's pages are a function of the
// pass, the sheet number and the job's page count alone, so the number of
// sheets of each pass is known before it prints and Print Preview may ask
// for sheets in any order.

#include <vector>

#include "printengine/PrintEngine.h"

enum class PageFormatKind { Plain, Pocket, Half, Pocket2Up, Half2Up, Pocket3Up, Booklet };

// The run of sheets being printed.
enum class PrintPass {
  OneSided,        // every page in order
  Fronts,          // two-sided, first pass
  Backs,           // two-sided, second pass over the re-inserted sheets
  BookletOutside,  // booklet, first pass
  BookletInside,   // booklet, second pass
};

// Where one panel lies on the paper, in hundredths of an inch.
struct PanelPlace {
  int x0 = 0;         // its left edge from the paper's left edge
  int width = 0;      // 0: the whole page as the printer prepared it
  int height = 0;     // 0: the full height as prepared
  int leftShift = 0;  // the left edge moves right by this; the right edge stays
};

class CPageFormat {
 public:
  explicit CPageFormat(PageFormatKind kind) : kind_(kind) {}

  // The pass a sheet belongs to: the booklet's by its outside-done flag,
  // two-sided formats' by the side flag (1 the fronts) when the job is
  // two-sided; one-panel organiser pages are always one-sided.
  static PrintPass PassFor(PageFormatKind kind, bool duplex, int printDuplexSide, int bookletFrontPassDone);
  // The first pass of a two-pass job (its last sheet hands over to the second).
  static bool IsFirstOfTwo(PrintPass pass) { return pass == PrintPass::Fronts || pass == PrintPass::BookletOutside; }

  // The number of sheets of the pass for a job of `pages` logical pages
  // (fewer than 1 count as 1: such a job prints one page with its title
  // and footer).
  int SheetCount(PrintPass pass, int pages) const;
  // The logical page of each panel of sheet `sheet` (from 1), left to right;
  // 0 for a panel that stays blank.
  std::vector<int> SheetPages(PrintPass pass, int sheet, int pages) const;
  // The panels of a sheet of the pass, left to right.
  std::vector<PanelPlace> Panels(PrintPass pass) const;
  // The layout of one panel made from the page's prepared layout; the
  // panel's right edge stays on the printable page.
  static PageLayout ShapePanel(const PageLayout& prepared, const PanelPlace& panel, bool firstPanel,
                               const PrintRect& page);

 private:
  // The logical page of each panel, not yet limited to the job's pages.
  std::vector<int> Numbering(PrintPass pass, int sheet, int pages) const;
  // Logical pages per sheet side in the pass.
  int PagesPerSheet(PrintPass pass) const;

  PageFormatKind kind_;
};
