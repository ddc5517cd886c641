// Envelopes printed through the view's Print into held queues of a print
// server of the test's own, for every feed: on envelope paper each page is
// the envelope lying as it is drawn, long side across, with the return and
// delivery addresses and the delivery address's bar code at the
// definition's positions on it; a printer without an envelope feed prints
// the envelope on letter paper where the feed puts it in the feed path.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "browser/print/ProgramPrinter.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "printdefs/ABReportKinds.h"
#include "tests/browser/print/FinishedWizard.h"
#include "tests/browser/print/ReportPrintFixture.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/print/GreyRaster.h"
#include "tests/support/print/PdfText.h"

namespace {

// How far a text or bar may lie from where it belongs, and a page's size
// from the envelope's.
constexpr double kPlaceTolerancePoints = 2.0;
constexpr double kPageTolerancePoints = 1.0;
constexpr int kScanDpi = 300;
// The stock envelope definitions' positions: the return address a quarter
// inch from the top and left, the delivery address 2 inches down and 4
// across.
constexpr double kReturnLeft = 18, kReturnTop = 18, kDeliveryLeft = 288, kDeliveryTop = 144;
// A five-digit ZIP's bar code: frame, five digits and the check digit of
// five bars each, frame.
constexpr size_t kZipBars = 32;
constexpr double kBarDrop = 0.25 * kPointsPerInch;

const char kTen[] = "Envelope #10, 4 1/8 x 9 1/2 in.";
const char kMonarch[] = "Envelope Monarch 3.875 x 7.5";

// The job's envelopes for the selected addresses with their bar codes, fed
// as given, on the saved stock envelope definition with its paper made the
// given size.
void UseEnvelope(const std::string& paper, int feed) {
  thePrintJob.addressRange = kRangeSelected;
  thePrintJob.barCode = 1;
  thePrintJob.feedPosition = feed;
  std::snprintf(thePrintJob.returnText, sizeof thePrintJob.returnText, "%s", "Ann Sender\nHome Road");
  thePrintJob.picturePath[0] = '\0';
  CABEnvelopeClass definition;
  EXPECT_FALSE(definition.LoadAt(thePrintJob.definitionIndex).empty());
  definition.SetPaperName(paper);
  EXPECT_TRUE(definition.SaveAt(thePrintJob.definitionIndex));
}

// Where a printed envelope should have its page and its texts, in points.
// The print system prints a landscape drawing on the portrait paper,
// turned: its text runs up the page.
struct Expected {
  double width, height;   // the page, as the paper stands
  bool turned;            // the drawing lies on it turned
  double shiftX, shiftY;  // the feed's move of both addresses across and down the drawing
};

// The words of the PDF's first page as the drawing has them: turned back a
// quarter turn clockwise when the page carries the drawing turned.
std::vector<PdfText::Word> DrawingWords(const PdfText& pdf, bool turned) {
  std::vector<PdfText::Word> words = pdf.WordsOn(1);
  if (!turned) return words;
  const double height = pdf.PageHeight();
  for (PdfText::Word& w : words)
    w = {w.page, height - w.yMax, w.xMin, height - w.yMin, w.xMax, w.text};
  return words;
}

const PdfText::Word* FindWord(const std::vector<PdfText::Word>& words, const std::string& text) {
  const auto found = std::find_if(words.begin(), words.end(), [&](const PdfText::Word& w) { return w.text == text; });
  return found == words.end() ? nullptr : &*found;
}

// The first word of the line that holds the word `text`.
const PdfText::Word* LineStart(const std::vector<PdfText::Word>& words, const std::string& text) {
  const PdfText::Word* word = FindWord(words, text);
  if (!word) return nullptr;
  const PdfText::Word* first = word;
  for (const PdfText::Word& w : words)
    if (std::abs(w.yMin - word->yMin) < 1 && w.xMin < first->xMin) first = &w;
  return first;
}

void ExpectAt(const PdfText::Word* word, double x, double y, const char* what) {
  ASSERT_NE(word, nullptr) << what;
  // Upright: wider than high.
  EXPECT_GT(word->xMax - word->xMin, word->yMax - word->yMin) << what << " \"" << word->text << "\"";
  EXPECT_NEAR(word->xMin, x, kPlaceTolerancePoints) << what;
  EXPECT_NEAR(word->yMin, y, kPlaceTolerancePoints) << what;
}

// The bar code on the upright drawing: every bar of a five-digit ZIP, the
// first one (a full frame bar) with its top-left corner at (left, top), the
// last one inside the page.
void ExpectBarCode(const GreyRaster& raster, double left, double top) {
  ASSERT_TRUE(raster.Ok());
  const auto px = [](double points) { return static_cast<int>(points * kScanDpi / kPointsPerInch); };
  const auto points = [](int pixels) { return pixels * kPointsPerInch / kScanDpi; };
  // The row across the bars' feet, where half and full bars all are: the
  // row below the address with the most dark runs.
  std::vector<GreyRaster::Run> best;
  int bestRow = 0;
  for (int y = px(top - kBarDrop / 2); y < px(top + kBarDrop); ++y) {
    std::vector<GreyRaster::Run> runs = raster.RowRuns(y, px(left - kBarDrop), raster.Width() - 1);
    if (runs.size() > best.size()) {
      best = std::move(runs);
      bestRow = y;
    }
  }
  ASSERT_EQ(best.size(), kZipBars);
  EXPECT_NEAR(points(best.front().first), left, kPlaceTolerancePoints);
  EXPECT_NEAR(points(raster.ColumnRunThrough(best.front().first, bestRow).first), top, kPlaceTolerancePoints);
  EXPECT_LT(best.back().last, raster.Width() - 1);
}

class EnvelopeFeedPrintTest : public ReportPrintTest {
 protected:
  void SetUp() override {
    ReportPrintTest::SetUp();
    List()->SelectRow(0);
    ASSERT_TRUE(Db()->GotoRecord(List()->GetItemData(0)));
    lastName_ = std::string(GetFieldText(Db()->GetCurrent(), kFieldLastName));
    zip_ = std::string(GetFieldText(Db()->GetCurrent(), kFieldZip));
  }

  // Prints the selected address's envelope and checks the spooled page.
  void PrintAndCheck(PrivatePrintServer& server, const std::string& paper, int feed, const Expected& e) {
    SCOPED_TRACE(paper + ", feed " + std::to_string(feed));
    const size_t before = server.SpooledFiles().size();
    FinishedWizard wizard(kWizardEnvelope, [&] { UseEnvelope(paper, feed); });
    Command(kCmdPrint);
    const std::vector<std::string> spooled = server.SpooledFiles();
    ASSERT_EQ(spooled.size(), before + 1);
    const PdfText printed(spooled.back());
    ASSERT_EQ(printed.Pages(), 1);
    EXPECT_NEAR(printed.PageWidth(), e.width, kPageTolerancePoints);
    EXPECT_NEAR(printed.PageHeight(), e.height, kPageTolerancePoints);
    const std::vector<PdfText::Word> words = DrawingWords(printed, e.turned);
    ExpectAt(FindWord(words, "Ann"), kReturnLeft + e.shiftX, kReturnTop + e.shiftY, "return address");
    ExpectAt(LineStart(words, lastName_), kDeliveryLeft + e.shiftX, kDeliveryTop + e.shiftY, "delivery address");
    const PdfText::Word* zip = FindWord(words, zip_);
    ASSERT_NE(zip, nullptr);
    const GreyRaster page = GreyRaster::Render(spooled.back(), 1, kScanDpi);
    ExpectBarCode(e.turned ? page.TurnedClockwise() : page, kDeliveryLeft + e.shiftX, zip->yMax + kBarDrop);
  }

  std::string lastName_;
  std::string zip_;
};

}  // namespace

TEST_F(EnvelopeFeedPrintTest, OnEnvelopePaperEveryFeedPrintsTheEnvelopeLyingAsItIsDrawn) {
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  struct Size {
    const char* paper;
    Expected page;
  };
  // 4.125 x 9.5 and 3.875 x 7.5 inches, the drawing turned onto it, the
  // addresses where the definition puts them whatever the feed.
  const Size sizes[] = {{kTen, {297, 684, true, 0, 0}}, {kMonarch, {279, 540, true, 0, 0}}};
  for (const Size& size : sizes)
    for (int feed = 0; feed <= 5; ++feed) PrintAndCheck(server, size.paper, feed, size.page);
}

TEST_F(EnvelopeFeedPrintTest, WithoutAnEnvelopeFeedTheFeedPlacesTheEnvelopeOnLetter) {
  PrivatePrintServer server;
  server.AddPaperQueue("Tray", {"Tray1", "Tray2"});
  ProgramPrinter::Choose("Tray");
  struct Case {
    const char* paper;
    int feed;
    Expected page;
  };
  const Case cases[] = {
      // Across a portrait sheet: a Monarch centred, 4.25 - 7.5 / 2 = 0.5 inch right.
      {kMonarch, 1, {612, 792, false, 36, 0}},
      // Along a landscape sheet: a #10 centred, 4.25 - 4.13 / 2 = 2.19 inches down.
      {kTen, 4, {612, 792, true, 0, 2.19 * kPointsPerInch}},
  };
  // The queue offers no Monarch size: the job goes on after the warning.
  ShownMessage shown;
  AnswerPrompt answering(shown);
  for (const Case& c : cases) PrintAndCheck(server, c.paper, c.feed, c.page);
  EXPECT_EQ(shown.message, "WARNING: Paper size is not supported by current printer - unexpected output");
}
