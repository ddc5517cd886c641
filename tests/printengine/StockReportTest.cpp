// Forty addresses printed with the shipped address report (two columns,
// name and address) in last-name order with letter breaks.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/printengine/FortyPeople.h"
#include "tests/printengine/PrintJobFixture.h"

namespace {

// Fills the record list with the forty people and sets up a print job for the two-column report,
// so a test changes only the job fields it needs before it calls Begin.
class StockReportTest : public PrintJobFixture {
 protected:
  StockReportTest() : PrintJobFixture(true) {}

  void SetUp() override {
    PrintJobFixture::SetUp();
    for (const BookPerson& p : FortyPeople())
      Add({{kFieldLastName, p.last}, {kFieldFirstName, p.first}, {kFieldOrganization, p.organization},
           {kFieldAddressLine1, p.street}, {kFieldCity, p.city}, {kFieldState, p.state}, {kFieldZip, p.zip}});
    thePrintJob.printKind = kPrintKindReport;
    thePrintJob.definitionIndex = 0;  // "Address Book - 2 Columns"
    thePrintJob.sortCode = 1;
    thePrintJob.letterBreaks = 1;
  }
};

TEST_F(StockReportTest, EveryAddressOnceInNameOrderWithANewPageAtEachLetter) {
  CRecordingCanvas canvas;
  CReportPrinter printer;
  ASSERT_EQ(printer.GetDefinition().GetColumns(), 2);
  ASSERT_TRUE(Begin(printer, canvas));
  const int pages = CountPages(printer, canvas);
  const PrintFont nameFont = PrintFont::FromPoints("Arial", 10, true, false);

  std::vector<std::string> names;
  std::vector<char> firstLetterOfPage, lastLetterOfPage;
  int printed = 0;
  // Each page must hold at least one name, so forty addresses need at most 40 pages; the limit of
  // 60 only ends the loop if page.continues stays true.
  for (int number = 1; number <= 60; ++number) {
    Page page = PrintOnePage(printer, number);
    ++printed;
    const std::vector<std::string> onPage = Records(*page.canvas, nameFont);
    // Has to stop the test here: with no names on the page, the index taken below for its first
    // name would be one past the end.
    ASSERT_FALSE(onPage.empty()) << "page " << number;
    EXPECT_NE(page.canvas->FindText("Address Book"), nullptr) << "page " << number;
    // Keeps what follows the last space, the last name; a name without a space is kept whole,
    // because npos + 1 wraps to 0.
    for (const std::string& name : onPage) names.push_back(name.substr(name.rfind(' ') + 1));
    // With 12 names collected and 5 of them from this page, the page's first name is at index 7.
    firstLetterOfPage.push_back(names[names.size() - onPage.size()][0]);
    lastLetterOfPage.push_back(names.back()[0]);
    if (!page.continues) break;
  }
  EXPECT_EQ(printed, pages);
  // Still 40 after both the page count and the printing loop, one for each address.
  EXPECT_EQ(printer.GetMeasureCount(), 40);

  std::vector<std::string> expected;
  for (const BookPerson& p : FortyPeople()) expected.push_back(p.last);
  // Sorting keeps equal last names, so the comparison catches a missing or repeated address as
  // well as a wrong order.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  // Each page starts a letter the page before did not end with.
  for (size_t page = 1; page < firstLetterOfPage.size(); ++page)
    EXPECT_NE(firstLetterOfPage[page], lastLetterOfPage[page - 1]) << "page " << page + 1;
}

// The view prints the selected addresses with the stock report at position
// 10: every detail of each selected address, one address to a block.
TEST_F(StockReportTest, TheSelectedAddressesReportPrintsOnlyTheSelectionInFullDetail) {
  const int32_t chosen = Add({{kFieldLastName, "Quill"}, {kFieldFirstName, "Ada"}, {kFieldWorkPhone, "555-0101"},
                              {kFieldEmail, "ada@example.com"}, {kFieldCity, "Avon"}});
  // The forty people stay in the list, so a record count of 1 shows that the range was applied.
  list_.selected = {chosen};
  thePrintJob.addressRange = kRangeSelected;
  thePrintJob.definitionIndex = 10;
  thePrintJob.letterBreaks = 0;
  CRecordingCanvas canvas;
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas));
  EXPECT_EQ(printer.GetDefinition().GetName(), "Selected Addresses - Full Detail");
  EXPECT_EQ(printer.GetDefinition().GetColumns(), 1);
  EXPECT_EQ(printer.GetRecordCount(), 1);
  Page page = PrintOnePage(printer, 1);
  EXPECT_FALSE(page.continues);
  for (const char* text : {"Quill, Ada", "Work: ", "555-0101", "E-mail: ", "ada@example.com", "Selected Addresses"})
    EXPECT_NE(page.canvas->FindText(text), nullptr) << text;
  // Written last name first, as this report prints "Quill, Ada"; in another form the check would
  // pass whatever the page held.
  EXPECT_EQ(page.canvas->FindText("Adams, Robert"), nullptr);
  EXPECT_TRUE(log_.messages.empty());
}

}  // namespace
