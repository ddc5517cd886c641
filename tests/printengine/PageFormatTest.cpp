// The page formats' numbering in closed form, checked against a literal
// walk of the sheet-by-sheet continue rules, and the panels' geometry.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "printengine/PageFormat.h"

namespace {

using Sheets = std::vector<std::vector<int>>;  // per sheet, each panel's page (0 blank)

// The continue rules as a printer would follow them sheet by sheet: a panel
// is flowed only while continue is set and its page is at most T, and the
// flow itself clears continue on the last page. The walk stops when
// continue is clear (or after a safety bound).
class ContinueRuleWalk {
 public:
  ContinueRuleWalk(PageFormatKind kind, PrintPass pass, int pages) : kind_(kind), pass_(pass), t_(pages) {}

  Sheets Run() {
    Sheets sheets;
    for (int n = 1; continue_ && n <= 100; ++n) {
      flowed_.clear();
      Sheet(n);
      sheets.push_back(flowed_);
    }
    return sheets;
  }

 private:
  bool Back() const { return pass_ == PrintPass::Backs; }
  bool TwoSided() const { return pass_ == PrintPass::Fronts || pass_ == PrintPass::Backs; }

  void Flow(int page) {
    const bool flows = continue_ && page <= t_;
    flowed_.push_back(flows ? page : 0);
    if (flows && page >= t_) continue_ = false;
  }

  void Sheet(int n) {
    switch (kind_) {
      case PageFormatKind::Plain: {
        const int p = !TwoSided() ? n : Back() ? 2 * n : 2 * n - 1;
        Flow(p);
        if ((TwoSided() ? p + 1 : p) >= t_ + t_ % 2) continue_ = false;
        break;
      }
      case PageFormatKind::Pocket:
      case PageFormatKind::Half:
        Flow(n);
        break;
      case PageFormatKind::Pocket2Up:
      case PageFormatKind::Half2Up: {
        const std::vector<int> p = !TwoSided() ? std::vector<int>{2 * n - 1, 2 * n}
                                   : Back()    ? std::vector<int>{4 * n, 4 * n - 2}
                                               : std::vector<int>{4 * n - 3, 4 * n - 1};
        Flow(p[0]);
        if (Back()) continue_ = true;
        Flow(p[1]);
        continue_ = p[1] < t_;
        const int last = TwoSided() ? p[1] + (Back() ? 2 : 1) : p[1];
        if (last >= t_) continue_ = false;
        break;
      }
      case PageFormatKind::Pocket3Up: {
        const int k = 3 * n - 2;
        const std::vector<int> p = !TwoSided() ? std::vector<int>{3 * n - 2, 3 * n - 1, 3 * n}
                                   : Back()    ? std::vector<int>{2 * k + 4, 2 * k + 2, 2 * k}
                                               : std::vector<int>{2 * k - 1, 2 * k + 1, 2 * k + 3};
        Flow(p[0]);
        continue_ = Back() || p[0] < t_;
        Flow(p[1]);
        continue_ = p[1] < t_;
        Flow(p[2]);
        continue_ = p[2] < t_;
        if (p[2] + (Back() ? 4 : 0) >= t_) continue_ = false;
        break;
      }
      case PageFormatKind::Booklet: {
        const int big = 4 * ((t_ + 3) / 4);
        const std::vector<int> p = pass_ == PrintPass::BookletInside ? std::vector<int>{2 * n, big - 2 * n + 1}
                                                                     : std::vector<int>{big - 2 * n + 2, 2 * n - 1};
        Flow(p[0]);
        continue_ = n <= big / 2;
        if (!continue_) {
          flowed_.push_back(0);
          break;
        }
        Flow(p[1]);
        continue_ = n < big / 2;
        if (p[1] == big / 2 - 1 || p[1] == big / 2 + 1) continue_ = false;
        break;
      }
    }
  }

  PageFormatKind kind_;
  PrintPass pass_;
  int t_;
  bool continue_ = true;
  std::vector<int> flowed_;
};

Sheets ClosedForm(PageFormatKind kind, PrintPass pass, int pages) {
  const CPageFormat format(kind);
  Sheets sheets;
  for (int n = 1; n <= format.SheetCount(pass, pages); ++n) sheets.push_back(format.SheetPages(pass, n, pages));
  return sheets;
}

struct FormatCase {
  const char* name;
  PageFormatKind kind;
  std::vector<PrintPass> passes;  // one job's passes, in order
};

const FormatCase kFormats[] = {
    {"plain", PageFormatKind::Plain, {PrintPass::OneSided}},
    {"plain two-sided", PageFormatKind::Plain, {PrintPass::Fronts, PrintPass::Backs}},
    {"pocket", PageFormatKind::Pocket, {PrintPass::OneSided}},
    {"half", PageFormatKind::Half, {PrintPass::OneSided}},
    {"pocket 2-up", PageFormatKind::Pocket2Up, {PrintPass::OneSided}},
    {"pocket 2-up two-sided", PageFormatKind::Pocket2Up, {PrintPass::Fronts, PrintPass::Backs}},
    {"half 2-up", PageFormatKind::Half2Up, {PrintPass::OneSided}},
    {"half 2-up two-sided", PageFormatKind::Half2Up, {PrintPass::Fronts, PrintPass::Backs}},
    {"pocket 3-up", PageFormatKind::Pocket3Up, {PrintPass::OneSided}},
    {"pocket 3-up two-sided", PageFormatKind::Pocket3Up, {PrintPass::Fronts, PrintPass::Backs}},
    {"booklet", PageFormatKind::Booklet, {PrintPass::BookletOutside, PrintPass::BookletInside}},
};

// Where the sheet-by-sheet rules go wrong, the closed form does not follow
// them: three-up two-sided sheets would lose the back pages of a job whose
// last sheet is partly filled (T mod 6 of 2, 3 or 4), and print a blank
// extra front sheet that has no back when T is a multiple of 6.
bool WalkGoesWrong(const FormatCase& format, int pages) {
  return format.kind == PageFormatKind::Pocket3Up && format.passes.size() == 2 && pages >= 2 &&
         (pages % 6 == 0 || (pages % 6 >= 2 && pages % 6 <= 4));
}

// Every logical page of the job printed exactly once over its passes, and a
// second pass has as many sheets as the first.
void ExpectSound(int pages, const std::vector<Sheets>& passes) {
  std::vector<int> printed;
  for (const Sheets& pass : passes)
    for (const std::vector<int>& sheet : pass)
      for (int page : sheet)
        if (page != 0) printed.push_back(page);
  std::sort(printed.begin(), printed.end());
  std::vector<int> all;
  for (int page = 1; page <= std::max(1, pages); ++page) all.push_back(page);
  EXPECT_EQ(printed, all);
  if (passes.size() == 2) {
    EXPECT_EQ(passes[0].size(), passes[1].size());
  }
}

TEST(PageFormatTest, ClosedFormsMatchTheContinueRulesForEveryFormatAndPageCount) {
  for (const FormatCase& format : kFormats) {
    for (int pages = 0; pages <= 13; ++pages) {
      SCOPED_TRACE(std::string(format.name) + ", T = " + std::to_string(pages));
      // CountPages reports at least one page: a job that flows nothing is a
      // one-page job with its title and footer.
      const int counted = std::max(1, pages);
      std::vector<Sheets> closed, walked;
      for (PrintPass pass : format.passes) {
        closed.push_back(ClosedForm(format.kind, pass, pages));
        walked.push_back(ContinueRuleWalk(format.kind, pass, counted).Run());
      }
      ExpectSound(counted, closed);
      if (WalkGoesWrong(format, counted))
        EXPECT_NE(closed, walked);
      else
        EXPECT_EQ(closed, walked);
    }
  }
}

TEST(PageFormatTest, TheSheetByTheRulesLosesPagesWhereTheClosedFormDoesNot) {
  // Four pages on three-up sheets, two-sided: the rules print 1 and 3 on
  // the front and only 4 on the back.
  EXPECT_EQ(ContinueRuleWalk(PageFormatKind::Pocket3Up, PrintPass::Backs, 4).Run(), (Sheets{{0, 4, 0}}));
  EXPECT_EQ(ClosedForm(PageFormatKind::Pocket3Up, PrintPass::Backs, 4), (Sheets{{0, 4, 2}}));
}

struct ExampleCase {
  const char* name;
  PageFormatKind kind;
  PrintPass pass;
  int pages;
  Sheets sheets;
};

TEST(PageFormatTest, WorkedExamples) {
  const ExampleCase cases[] = {
      {"three-page report, fronts", PageFormatKind::Plain, PrintPass::Fronts, 3, {{1}, {3}}},
      {"three-page report, backs", PageFormatKind::Plain, PrintPass::Backs, 3, {{2}, {0}}},
      {"five-page booklet, outside", PageFormatKind::Booklet, PrintPass::BookletOutside, 5, {{0, 1}, {0, 3}}},
      {"five-page booklet, inside", PageFormatKind::Booklet, PrintPass::BookletInside, 5, {{2, 0}, {4, 5}}},
      {"eight-page booklet, outside", PageFormatKind::Booklet, PrintPass::BookletOutside, 8, {{8, 1}, {6, 3}}},
      {"eight-page booklet, inside", PageFormatKind::Booklet, PrintPass::BookletInside, 8, {{2, 7}, {4, 5}}},
      {"one-page booklet, outside", PageFormatKind::Booklet, PrintPass::BookletOutside, 1, {{0, 1}}},
      {"one-page booklet, inside", PageFormatKind::Booklet, PrintPass::BookletInside, 1, {{0, 0}}},
      {"three-up, fronts", PageFormatKind::Pocket3Up, PrintPass::Fronts, 12, {{1, 3, 5}, {7, 9, 11}}},
      {"three-up, backs", PageFormatKind::Pocket3Up, PrintPass::Backs, 12, {{6, 4, 2}, {12, 10, 8}}},
      {"two-up, backs", PageFormatKind::Half2Up, PrintPass::Backs, 5, {{4, 2}, {0, 0}}},
  };
  for (const ExampleCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClosedForm(c.kind, c.pass, c.pages), c.sheets);
  }
}

TEST(PageFormatTest, ThePassComesFromTheFlagsAndTheJob) {
  using K = PageFormatKind;
  using P = PrintPass;
  struct Case {
    K kind;
    bool duplex;
    int side;
    int outsideDone;
    P pass;
  };
  const Case cases[] = {
      {K::Plain, false, 1, 0, P::OneSided},   {K::Plain, true, 1, 0, P::Fronts},
      {K::Plain, true, 0, 0, P::Backs},       {K::Pocket3Up, true, 0, 0, P::Backs},
      {K::Pocket, true, 0, 0, P::OneSided},   {K::Half, true, 1, 0, P::OneSided},
      {K::Booklet, false, 1, 0, P::BookletOutside}, {K::Booklet, true, 0, 1, P::BookletInside},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CPageFormat::PassFor(c.kind, c.duplex, c.side, c.outsideDone), c.pass) << static_cast<int>(c.kind);
}

// A prepared landscape letter page with half-inch margins, the printer's
// unprintable band 0.25 inch at the left and 0.2 inch at the top.
PageLayout PreparedLandscape() {
  PageLayout l;
  l.titleTop = -10;
  l.bodyTop = -40;
  l.left = 25;
  l.right = 1025;
  l.bodyBottom = -780;
  l.footerBottom = -800;
  l.leftMargin = 50;
  l.rightMargin = 50;
  l.printOffsetX = 25;
  l.printOffsetY = -20;
  l.bottomMargin = -50;
  l.footerMargin = -30;
  return l;
}

TEST(PageFormatTest, PanelsTakeTheirEdgesFromThePaperLessThePrintersBands) {
  const PrintRect page{0, 0, 1050, -810};
  struct Case {
    const char* name;
    PageFormatKind kind;
    PrintPass pass;
    std::vector<std::vector<int>> edges;  // per panel: left, right, bodyBottom, footerBottom
  };
  const Case cases[] = {
      {"plain", PageFormatKind::Plain, PrintPass::OneSided, {{25, 1025, -780, -800}}},
      {"three-up", PageFormatKind::Pocket3Up, PrintPass::OneSided,
       {{25, 288, -605, -625}, {388, 651, -605, -625}, {751, 1014, -605, -625}}},
      {"two-up pocket, fronts", PageFormatKind::Pocket2Up, PrintPass::Fronts,
       {{25, 300, -605, -625}, {400, 675, -605, -625}}},
      {"two-up pocket, backs move right", PageFormatKind::Pocket2Up, PrintPass::Backs,
       {{105, 300, -605, -625}, {480, 755, -605, -625}}},
      {"booklet halves keep the page height", PageFormatKind::Booklet, PrintPass::BookletOutside,
       {{25, 475, -780, -800}, {575, 1025, -780, -800}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PanelPlace> panels = CPageFormat(c.kind).Panels(c.pass);
    ASSERT_EQ(panels.size(), c.edges.size());
    for (size_t i = 0; i < panels.size(); ++i) {
      const PageLayout l = CPageFormat::ShapePanel(PreparedLandscape(), panels[i], i == 0, page);
      EXPECT_EQ((std::vector<int>{l.left, l.right, l.bodyBottom, l.footerBottom}), c.edges[i]) << "panel " << i;
      EXPECT_EQ(l.bodyTop, -40);
      EXPECT_EQ(l.titleTop, -10);
    }
  }
}

TEST(PageFormatTest, AThirdPanelStaysOnANarrowPrintablePage) {
  const PanelPlace third = CPageFormat(PageFormatKind::Pocket3Up).Panels(PrintPass::OneSided)[2];
  const PageLayout l = CPageFormat::ShapePanel(PreparedLandscape(), third, false, PrintRect{0, 0, 1000, -810});
  EXPECT_EQ(l.right, 1000);
}

}  // namespace
