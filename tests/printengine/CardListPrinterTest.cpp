// The card-event list on the recording canvas, reading the rows of a
// stand-in for the Event Reminder dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printengine/CardEventRowSource.h"
#include "printengine/CardListPrinter.h"
#include "printengine/PrinterFactory.h"
#include "tests/printengine/PrintJobFixture.h"

namespace {

// Prints the card-event list from rows a test makes up and checks what lands on the page. The fake
// source makes itself the installed one for as long as it lives, so a printer reads its public
// fields without being handed the object. A test fills those fields first, then makes a
// CCardListPrinter, begins the job, and only then draws single pages and searches the recorded
// texts. Vertical positions shrink towards the foot of the page, so a lower text has a smaller
// top.
class FakeReminderRows : public CardEventRowSource {
 public:
  FakeReminderRows() : previous_(Install(this)) {}
  ~FakeReminderRows() override { Install(previous_); }
  // A copy would never have installed itself, yet its destructor would still put previous_ back,
  // so copying is ruled out.
  FakeReminderRows(const FakeReminderRows&) = delete;
  FakeReminderRows& operator=(const FakeReminderRows&) = delete;

  int GetPrintMode() const override { return mode; }
  // With extraCount above zero the count promises more rows than GetPrintRow can deliver. The
  // surplus indexes return false there and leave the caller's row untouched.
  int GetPrintRowCount() const override { return static_cast<int>(rows.size()) + extraCount; }
  bool GetPrintRow(int index, CardEventPrintRow& row) const override {
    if (index < 0 || index >= static_cast<int>(rows.size())) return false;
    row = rows[static_cast<size_t>(index)];
    return true;
  }

  int mode = 0;
  std::vector<CardEventPrintRow> rows;
  int extraCount = 0;  // rows counted that are gone when read

 private:
  CardEventRowSource* previous_;
};

// The days go in the second text, after an empty first one. The last five texts are the ones that
// print under Days, Date, Send Card To, Occasion and Notes.
CardEventPrintRow MakeRow(const std::string& days, const std::string& recipients = "Ann Adams") {
  return {{"", days, "03/15", recipients, "Birthday", "Card"}};
}

class CardListPrinterTest : public PrintJobFixture {
 protected:
  void SetUp() override {
    PrintJobFixture::SetUp();
    thePrintJob.printKind = kPrintKindCardList;
  }

  // Begins a job on the canvas; its page count.
  int BeginJob(CCardListPrinter& printer) {
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // A failed begin is reported and the count still runs.
    EXPECT_TRUE(Begin(printer, canvas_));
    return CountPages(printer, canvas_);
  }

  // The tab stops are whole multiples of this width, so the column test measures it instead of
  // fixing pixel numbers.
  static int LetterWidth() {
    CRecordingCanvas canvas;
    canvas.SetFont(PrintFont::FromPoints("Ariel", 10, false, false));
    return canvas.GetTextExtent("X").width;
  }

  CRecordingCanvas canvas_;
  FakeReminderRows source_;
};

TEST_F(CardListPrinterTest, TheFactoryMakesTheCardListPrinter) {
  EXPECT_NE(dynamic_cast<CCardListPrinter*>(CreatePrinter(FilledJobOfKind(kPrintKindCardList)).get()), nullptr);
}

TEST_F(CardListPrinterTest, ThePrintModeChoosesTheTitle) {
  struct Case {
    int mode;
    const char* title;
  };
  for (const Case& c : {Case{1, "Group Members"}, Case{0, "Card Events"}, Case{2, "Card Events"}}) {
    SCOPED_TRACE(c.mode);
    source_.mode = c.mode;
    source_.rows = {MakeRow("3")};
    CCardListPrinter printer;
    BeginJob(printer);
    Page page = PrintOnePage(printer, 1);
    EXPECT_NE(page.canvas->FindText(c.title), nullptr);
    EXPECT_NE(page.canvas->FindText("Ann Adams"), nullptr);
  }
}

// The break lies between four and five lines: three carriage returns still show the first line,
// four give "Several". The one-character text "A" comes out as a single space, while "Al" is kept.
TEST_F(CardListPrinterTest, RecipientsShowTheFirstLineOrSeveral) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"Ann\rBob\rCy\rDee\rEd", "Several"},  // five lines
      {"Ann\rBob\rCy\rDee", "Ann"},
      {"Ann\rBob", "Ann"},
      {"Ann Adams", "Ann Adams"},
      {"Ann Adams\r", "Ann Adams"},
      {"A", " "},
      {"", " "},
      {"Al\rBob", "Al"},
  };
  for (const Case& c : cases) EXPECT_EQ(CCardListPrinter::Recipients(c.text), c.shown) << c.text;
}

// The header's columns and each row's texts start at the five tab stops.
TEST_F(CardListPrinterTest, ColumnsStartAtTheTabStops) {
  source_.rows = {MakeRow("12")};
  CCardListPrinter printer;
  BeginJob(printer);
  Page page = PrintOnePage(printer, 1);
  const int left = printer.GetLayout().left;
  const int w = LetterWidth();
  const struct {
    const char* header;
    const char* text;
    int x;
  } columns[] = {{"Days", "12", left},
                 {"Date", "03/15", left + 4 * w},
                 {"Send Card To:", "Ann Adams", left + 12 * w},
                 {"Occasion", "Birthday", left + 27 * w},
                 {"Notes", "Card", left + 45 * w}};
  for (const auto& c : columns) {
    ASSERT_NE(page.canvas->FindText(c.header), nullptr) << c.header;
    ASSERT_NE(page.canvas->FindText(c.text), nullptr) << c.text;
    EXPECT_EQ(page.canvas->FindText(c.header)->box.left, c.x) << c.header;
    EXPECT_EQ(page.canvas->FindText(c.text)->box.left, c.x) << c.text;
    // The row's top must lie below the header's bottom, which means a smaller number here.
    EXPECT_LT(page.canvas->FindText(c.text)->box.top, page.canvas->FindText(c.header)->box.bottom) << c.text;
  }
}

TEST_F(CardListPrinterTest, APartLongerThanItsColumnPushesTheNextOne) {
  // From a left edge of 50 with letters 7 wide, the third part stands at its stop, 50 + 4 * 7 =
  // 78. The fourth would stand at 50 + 12 * 7 = 134, but the third ends at 78 + 100 = 178, so it
  // moves to 178 + 3 = 181. The width 5 pushes nothing, as no part follows it.
  EXPECT_EQ(CCardListPrinter::TabPositions({0, 10, 100, 5}, 50, 7, 3), (std::vector<int>{50, 50, 78, 181}));
}

TEST_F(CardListPrinterTest, NoRowsPrintOnePageWithTitleHeaderAndPageNumber) {
  CCardListPrinter printer;
  EXPECT_EQ(BeginJob(printer), 1);
  Page page = PrintOnePage(printer, 1);
  EXPECT_FALSE(page.continues);
  for (const char* text : {"Card Events", "Days", "Notes", "1"})
    EXPECT_NE(page.canvas->FindText(text), nullptr) << text;
}

// A letter page with a quarter inch unprintable all round: the title half
// an inch below the paper's top, the body one inch below it.
TEST_F(CardListPrinterTest, MarginsCountFromThePapersEdges) {
  PrintDeviceCaps caps;
  caps.ppiX = caps.ppiY = 100;
  caps.physicalWidth = 850;
  caps.physicalHeight = 1100;
  caps.offsetX = caps.offsetY = 25;
  caps.pageWidth = 800;
  caps.pageHeight = 1050;
  CRecordingCanvas canvas(caps);
  CCardListPrinter printer;
  PrintPageInfo info;
  info.pageRect = canvas.GetPageRect();
  info.page = 1;
  info.continuePrinting = true;
  ASSERT_TRUE(printer.CollectRecords(list_));
  ASSERT_TRUE(printer.BeginPrinting(canvas, info, doc_));
  printer.PrintPage(canvas, info, doc_);
  // At 100 pixels per inch the title is 50 below the paper's top, less the 25 unprintable: -25.
  // The right edge is 850 - 50 - 25 = 775 and the body ends at 1100 - 100 - 25 = 975 down.
  const PageLayout& layout = printer.GetLayout();
  EXPECT_EQ(layout.titleTop, -25);
  EXPECT_EQ(layout.bodyTop, -75);
  EXPECT_EQ(layout.left, 25);
  EXPECT_EQ(layout.right, 775);
  EXPECT_EQ(layout.bodyBottom, -975);
}

TEST_F(CardListPrinterTest, RowsFlowOverPagesAndVanishedRowsAreSkipped) {
  for (int i = 0; i < 120; ++i) source_.rows.push_back(MakeRow(std::to_string(i)));
  // These three indexes are counted but can't be read, so they must add no text to the days
  // gathered below.
  source_.extraCount = 3;
  CCardListPrinter printer;
  const int pages = BeginJob(printer);
  ASSERT_GT(pages, 1);
  std::vector<std::string> days;
  for (int number = 1; number <= pages; ++number) {
    Page page = PrintOnePage(printer, number);
    EXPECT_EQ(page.continues, number < pages);
    EXPECT_NE(page.canvas->FindText(std::to_string(number)), nullptr);
    // Texts at the left margin are the title, the Days heading and the days themselves, so
    // dropping the first two leaves one text per printed row.
    for (const RecordedDraw& d : page.canvas->Draws())
      if (d.box.left == printer.GetLayout().left && d.text != "Days" && d.text != "Card Events")
        days.push_back(d.text);
  }
  // Exactly 120, then in order, shows that no row is lost or repeated at a page break. Stopping
  // here on a mismatch also keeps the indexing below in range.
  ASSERT_EQ(days.size(), 120u);
  for (int i = 0; i < 120; ++i) EXPECT_EQ(days[static_cast<size_t>(i)], std::to_string(i));
}

}  // namespace
