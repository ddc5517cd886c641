// The call-log report on the recording canvas, reading the calls of a
// stand-in for the program's call log: which calls it chooses, how it sorts
// and breaks them into pages, and how a call is drawn through its template.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/services/ABUtility.h"
#include "core/services/Clock.h"
#include "core/services/IntlTimeFormat.h"
#include "printengine/CallLogPrinter.h"
#include "printengine/CallLogRowSource.h"
#include "printengine/PrintFieldText.h"
#include "printengine/PrinterFactory.h"
#include "tests/printengine/FakeCallLogRows.h"
#include "tests/printengine/PrintJobFixture.h"
#include "tests/support/LocalMoment.h"

namespace {

CallLogRow Call(const std::string& name, const std::string& date, const std::string& topic = "Plans",
               const std::string& notes = "") {
  return {name, "555-0100 x12", notes, date, "9:30", "00:01:05", topic};
}

long Day(int month, int day, int year) { return CABUtility::DateToJulian(month, day, year); }

constexpr char kNoCalls[] =
    "Unable to print a call log report because no information is available.  To add call log information, select "
    "Enter Call from the Address Menu.";

class CallLogPrinterTest : public PrintJobFixture {
 protected:
  void SetUp() override {
    PrintJobFixture::SetUp();
    theIntlTimeFormat.Reload();
    // Name (bold), date, time, duration; number, topic and an address
    // field; the notes.
    AddTemplate("Calls", {2.0f, 1.0f, 1.0f, 1.0f},
                {{{kFieldCallName, "", "", true}, {kFieldCallDate}, {kFieldCallTime}, {kFieldCallDuration}},
                 {{kFieldCallPhone}, {kFieldCallTopic}, {kFieldLastName, "Last: "}},
                 {{kFieldCallNote}}});
    AddReport<CABCLReportClass>(report_, kPrintKindCallLog);
    CallLogPrintList.clear();
  }
  void TearDown() override {
    CallLogPrintList.clear();
    PrintJobFixture::TearDown();
  }

  // Every call of the log is chosen by name.
  void ChooseEveryName() {
    CallLogPrintList.clear();
    for (const CallLogRow& call : calls_.calls) CallLogPrintList.push_back(call.name);
  }
  void SetCalls(const std::vector<std::string>& names) {
    calls_.calls.clear();
    for (const std::string& name : names) calls_.calls.push_back(Call(name, "3/2/26"));
  }

  // The names of the calls the job keeps, in its order.
  std::vector<std::string> ChosenNames(CCallLogPrinter& printer) {
    std::vector<std::string> names;
    if (!Begin(printer, canvas_)) return names;
    for (const PrintRecordEntry& entry : printer.GetEntries())
      names.push_back(calls_.calls[static_cast<size_t>(entry.recordId)].name);
    return names;
  }
  std::vector<std::string> ChosenNames() {
    CCallLogPrinter printer;
    return ChosenNames(printer);
  }

  // The names drawn on each page (the name cell is the bold one).
  std::vector<std::vector<std::string>> NamesByPage(CCallLogPrinter& printer) {
    std::vector<std::vector<std::string>> pages;
    const int count = CountPages(printer, canvas_);
    for (int page = 1; page <= count; ++page)
      pages.push_back(Records(*PrintOnePage(printer, page).canvas, TextFont(10, true)));
    return pages;
  }

  TestReport report_{.templateName = "Calls", .title = "Call Log"};
  CRecordingCanvas canvas_;
  FakeCallLogRows calls_;
};

TEST_F(CallLogPrinterTest, TheFactoryMakesTheCallLogPrinter) {
  EXPECT_NE(dynamic_cast<CCallLogPrinter*>(CreatePrinter(FilledJobOfKind(kPrintKindCallLog)).get()), nullptr);
}

TEST_F(CallLogPrinterTest, AnEmptyCallLogCancelsTheJobWithItsMessage) {
  CCallLogPrinter printer;
  EXPECT_FALSE(printer.CollectRecords(list_));
  EXPECT_EQ(log_.messages, std::vector<std::string>{kNoCalls});
}

// Chosen by name, a call is printed when its date lies in the window: the
// range given, one day when only its first day is, or without a range this
// month's first day to the next month's first.
TEST_F(CallLogPrinterTest, TheDateWindowChoosesTheCalls) {
  calls_.calls = {Call("Feb 28", "2/28/26"), Call("Mar 1", "3/1/26"),   Call("Mar 15", "3/15/26"),
                  Call("Mar 16", "3/16/26"), Call("Apr 1", "4/1/26"),   Call("Apr 2", "4/2/26"),
                  Call("Dec 31", "12/31/26"), Call("Jan 1", "1/1/27"),  Call("Jan 2", "1/2/27"),
                  Call("Unreadable", "soon")};
  ChooseEveryName();
  struct Case {
    const char* what;
    int month;  // of today, the 15th of 2026
    long from, to;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"no range on 15 March", 3, 0, 0, {"Mar 1", "Mar 15", "Mar 16", "Apr 1"}},
      {"no range on 15 December", 12, 0, 0, {"Dec 31", "Jan 1"}},
      {"a first day alone", 3, Day(3, 15, 2026), 0, {"Mar 15"}},
      {"a first and a last day", 3, Day(2, 28, 2026), Day(3, 15, 2026), {"Feb 28", "Mar 1", "Mar 15"}},
      {"a last day before the first", 3, Day(3, 15, 2026), Day(3, 1, 2026), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clock::Fixed today(LocalMoment(2026, c.month, 15, 12));
    thePrintJob.sortCode = kSortListOrder;
    thePrintJob.rangeFrom = static_cast<int32_t>(c.from);
    thePrintJob.rangeTo = static_cast<int32_t>(c.to);
    EXPECT_EQ(ChosenNames(), c.names);
  }
}

// Only names the wizard chose, letter for letter.
TEST_F(CallLogPrinterTest, OnlyTheChosenNamesPrint) {
  SetCalls({"Ann", "ann", "Ann ", "Bob", "Cy"});
  CallLogPrintList = {"Ann", "Bob"};
  thePrintJob.rangeFrom = static_cast<int32_t>(Day(3, 2, 2026));
  EXPECT_EQ(ChosenNames(), (std::vector<std::string>{"Ann", "Bob"}));
}

// The direct print's "every call": whatever the name and the date.
TEST_F(CallLogPrinterTest, EveryCallPrintsEveryCall) {
  calls_.calls = {Call("Ann", "3/2/26"), Call("Bob", "1/5/99"), Call("Cy", "")};
  thePrintJob.barCode = 1;
  std::vector<std::string> names = ChosenNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob", "Cy"}));
}

// The sort code orders the calls (no code: by date); letter breaks sort by
// name whatever was chosen, and the job keeps the code it printed with.
TEST_F(CallLogPrinterTest, CallsSortByDateNameOrTopic) {
  calls_.calls = {Call("Cole", "9/30/26", "Budget"), Call("Able", "10/1/26", "Zoning"),
                  Call("baker", "3/2/26", "Audit")};
  thePrintJob.barCode = 1;
  struct Case {
    int sortCode;
    int letterBreaks;
    std::vector<std::string> names;
    int sortCodeAfter;
  };
  const Case cases[] = {
      {kSortListOrder, 0, {"baker", "Cole", "Able"}, kSortCallDate},
      {kSortCallDate, 0, {"baker", "Cole", "Able"}, kSortCallDate},
      {kSortCallName, 0, {"Able", "baker", "Cole"}, kSortCallName},
      {kSortCallTopic, 0, {"baker", "Cole", "Able"}, kSortCallTopic},
      {kSortCallTopic, 1, {"Able", "baker", "Cole"}, kSortCallName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sortCode);
    thePrintJob.sortCode = c.sortCode;
    thePrintJob.letterBreaks = c.letterBreaks;
    CCallLogPrinter printer;
    EXPECT_EQ(ChosenNames(printer), c.names);
    // The job's own sort changes; the block the wizard filled stays as it is.
    EXPECT_EQ(printer.Job().sortCode, c.sortCodeAfter);
    EXPECT_EQ(thePrintJob.sortCode, c.sortCode);
  }
}

// A new page at every change of the name's first letter, upper and lower
// case counting as different letters.
TEST_F(CallLogPrinterTest, LetterBreaksStartPagesAtCaseSensitiveLetters) {
  SetCalls({"baker", "Able", "Baker", "adams", "Cole"});
  thePrintJob.barCode = 1;
  thePrintJob.letterBreaks = 1;
  CCallLogPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  const std::vector<std::vector<std::string>> expected = {{"Able"}, {"adams"}, {"baker"}, {"Baker"}, {"Cole"}};
  EXPECT_EQ(NamesByPage(printer), expected);
}

// The selected addresses or one address: the report has no rows.
TEST_F(CallLogPrinterTest, AddressRangesOfSelectedOrOneAddressPrintNoRows) {
  SetCalls({"Ann", "Bob"});
  thePrintJob.barCode = 1;
  for (int range : {1, 3}) {
    SCOPED_TRACE(range);
    thePrintJob.addressRange = range;
    CCallLogPrinter printer;
    ASSERT_TRUE(Begin(printer, canvas_));
    EXPECT_EQ(printer.GetRecordCount(), 0);
    EXPECT_EQ(NamesByPage(printer), std::vector<std::vector<std::string>>{{}});
    EXPECT_NE(PrintOnePage(printer, 1).canvas->FindText("Call Log"), nullptr);
  }
}

// A cell prints the call's text of its field, the notes wrapped down the
// block; an address field prints nothing, not even its before text.
TEST_F(CallLogPrinterTest, ACallIsDrawnThroughItsTemplate) {
  Add({{kFieldLastName, "Smith"}});  // the book's current record
  const std::string notes = "Wants the budget figures before the meeting on Friday and a copy for the board";
  calls_.calls = {Call("Ann Adams", "3/2/26", "Budget", notes)};
  thePrintJob.barCode = 1;
  thePrintJob.capitalize = 1;
  CCallLogPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  ASSERT_EQ(CountPages(printer, canvas_), 1);
  const Page page = PrintOnePage(printer, 1);
  for (const char* text : {"ANN ADAMS", "3/2/26", "9:30", "00:01:05", "555-0100 X12", "BUDGET"})
    EXPECT_NE(page.canvas->FindText(text), nullptr) << text;
  for (const char* text : {"Smith", "SMITH", "Last: "}) EXPECT_EQ(page.canvas->FindText(text), nullptr) << text;
  std::vector<std::string> noteLines;
  for (const std::string& text : Records(*page.canvas, TextFont()))
    if (text.starts_with("WANTS") || !noteLines.empty()) noteLines.push_back(text);
  ASSERT_GT(noteLines.size(), 1u);
  std::string joined;
  for (const std::string& line : noteLines) joined += (joined.empty() ? "" : " ") + line;
  EXPECT_EQ(joined, InJobCapitals(notes, printer.Job()));
}

TEST_F(CallLogPrinterTest, CallFieldTexts) {
  const CallLogRow call{"Ann", "555-0100 x12", std::string(300, 'n'), "3/2/26", "9:30", "00:01:05", "Budget"};
  const struct {
    int field;
    std::string text;
  } cases[] = {
      {kFieldCallName, "Ann"},      {kFieldCallPhone, "555-0100 x12"}, {kFieldCallTopic, "Budget"},
      {kFieldCallNote, std::string(300, 'n')},
      {kFieldCallDate, "3/2/26"},   {kFieldCallTime, "9:30"},          {kFieldCallDuration, "00:01:05"},
      {kFieldLastName, ""},         {kFieldNote, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CCallLogPrinter::CallLogFieldText(call, c.field), c.text) << c.field;
}

// A call gone from the log after the job was gathered leaves its place
// empty; the others print.
TEST_F(CallLogPrinterTest, ACallGoneFromTheLogIsLeftOut) {
  SetCalls({"Ann", "Bob", "Cy"});
  thePrintJob.barCode = 1;
  thePrintJob.sortCode = kSortCallName;
  CCallLogPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  calls_.calls.pop_back();
  EXPECT_EQ(NamesByPage(printer), (std::vector<std::vector<std::string>>{{"Ann", "Bob"}}));
}

// A full call log of 2,002 calls prints every one of them.
TEST_F(CallLogPrinterTest, AFullCallLogPrintsEveryCall) {
  std::vector<std::string> names;
  for (int i = 0; i < 2002; ++i) names.push_back("Caller " + std::to_string(10000 + i));
  SetCalls(names);
  thePrintJob.barCode = 1;
  thePrintJob.sortCode = kSortCallName;
  CCallLogPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  EXPECT_EQ(printer.GetRecordCount(), 2002);
  std::vector<std::string> printed;
  for (const std::vector<std::string>& page : NamesByPage(printer)) printed.insert(printed.end(), page.begin(), page.end());
  EXPECT_EQ(printed, names);
}

// A definition without columns: pages with the title only, and no message.
TEST_F(CallLogPrinterTest, ADefinitionWithoutColumnsPrintsEmptyPagesSilently) {
  report_.columns = 0;
  AddReport<CABCLReportClass>(report_, kPrintKindCallLog);
  SetCalls({"Ann"});
  thePrintJob.barCode = 1;
  CCallLogPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  const Page page = PrintOnePage(printer, 1);
  EXPECT_FALSE(page.continues);
  EXPECT_NE(page.canvas->FindText("Call Log"), nullptr);
  EXPECT_EQ(page.canvas->FindText("Ann"), nullptr);
  EXPECT_TRUE(log_.messages.empty());
}

}  // namespace
