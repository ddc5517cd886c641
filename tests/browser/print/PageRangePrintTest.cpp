// The pages chosen in the print system's dialog, which the preview window's
// Print opens, are exactly the pages printed, to a file and to a queue, for
// every printout kind; chosen pages that the printout does not have are
// named in a message.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "browser/print/ProgramPrinter.h"
#include "printwizard/PrintWizardKind.h"
#include "tests/browser/print/FinishedWizard.h"
#include "tests/browser/print/PreviewPrintDialog.h"
#include "tests/browser/print/ReportPrintFixture.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/EventPump.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/ShownMessage.h"
#include "tests/support/print/PdfText.h"

namespace {

// The words of each page of a PDF file, one text per page; none when there
// is no file.
std::vector<std::string> PageTexts(const std::string& path) {
  std::vector<std::string> pages;
  if (!std::filesystem::exists(path)) return pages;
  const PdfText pdf(path);
  for (int page = 1; page <= pdf.Pages(); ++page) {
    std::string text;
    for (const PdfText::Word& word : pdf.WordsOn(page)) text += word.text + " ";
    pages.push_back(text);
  }
  return pages;
}

// A case of the table: the pages chosen, by the printout's length, and the
// pages that print, and whether the user is told of pages it does not have.
struct RangeCase {
  const char* what;
  std::function<std::vector<std::pair<int, int>>(int pages)> chosen;
  std::function<std::vector<int>(int pages)> printed;
  const char* message;
  // The fewest pages a printout needs for the case.
  int fewest;
};

const RangeCase kRangeCases[] = {
    {"a single page", [](int) { return std::vector<std::pair<int, int>>{{2, 2}}; },
     [](int) { return std::vector<int>{2}; }, "", 2},
    {"a range", [](int) { return std::vector<std::pair<int, int>>{{3, 4}}; },
     [](int) { return std::vector<int>{3, 4}; }, "", 4},
    {"a list", [](int n) { return std::vector<std::pair<int, int>>{{1, 1}, {3, 3}, {n, n}}; },
     [](int n) { return std::vector<int>{1, 3, n}; }, "", 4},
    {"the last page", [](int n) { return std::vector<std::pair<int, int>>{{n, n}}; },
     [](int n) { return std::vector<int>{n}; }, "", 2},
    {"a range over the last page", [](int n) { return std::vector<std::pair<int, int>>{{n - 1, n + 2}}; },
     [](int n) { return std::vector<int>{n - 1, n}; }, "The pages chosen after its last page were not printed.", 2},
    {"pages beyond the last", [](int n) { return std::vector<std::pair<int, int>>{{n + 1, n + 3}}; },
     [](int) { return std::vector<int>{}; }, "None of the pages chosen is among them: nothing was printed.", 1},
};

// A printout kind as the wizard's Finish fills it (the report of the
// fixture without a wizard of its own).
struct RangeKind {
  const char* what;
  bool wizard;
  PrintWizardKind kind;
  bool toQueue;
};

const RangeKind kRangeKinds[] = {
    {"report", false, kWizardReport, true},
    {"envelopes", true, kWizardEnvelope, true},
    {"labels", true, kWizardLabel, false},
    {"spreadsheet", true, kWizardSpreadsheet, false},
    {"card tracker", true, kWizardCardTracker, false},
};

class PageRangePrintTest : public ReportPrintTest {
 protected:
  // Prints from the open preview window with those pages chosen, to the
  // file, or to the held queue when the file is empty; the pages printed
  // once they are there (none when expected is empty, once the print has
  // ended) and the message shown.
  std::pair<std::vector<std::string>, std::string> PrintPages(wxFrame& frame,
                                                              const std::vector<std::pair<int, int>>& chosen,
                                                              const std::string& file, size_t expected) {
    ShownMessage shown;
    AnswerPrompt prompt(shown);
    const size_t spooledBefore = server_->SpooledFiles().size();
    bool chose = false;
    EXPECT_TRUE(PressPreviewPrint(frame, [&](GtkPrintUnixDialog* dialog) {
      if (!chose) ChoosePages(dialog, chosen);
      chose = true;
      return file.empty() ? PrintOn(dialog, PrivatePrintServer::kHeldQueue) : PrintToFile(dialog, file);
    }));
    const auto output = [&]() -> std::string {
      if (!file.empty()) return file;
      const std::vector<std::string> spooled = server_->SpooledFiles();
      return spooled.size() > spooledBefore ? spooled.back() : std::string();
    };
    if (expected > 0) {
      EXPECT_TRUE(PumpUntil([&] { return PageTexts(output()).size() == expected; }))
          << "waited for " << expected << " pages";
    }
    return {PageTexts(output()), shown.message.utf8_string()};
  }

  std::unique_ptr<PrivatePrintServer> server_ = std::make_unique<PrivatePrintServer>();
};

TEST_F(PageRangePrintTest, TheChosenPagesArePrintedOrTheUserIsTold) {
  CaptureDefaultPrinter();
  for (const RangeKind& kind : kRangeKinds) {
    SCOPED_TRACE(kind.what);
    std::unique_ptr<FinishedWizard> wizard;
    if (kind.wizard)
      wizard = std::make_unique<FinishedWizard>(kind.kind, [] { thePrintJob.addressRange = kRangeListed; });
    wxFrame* frame = OpenPreview([this] { Command(kCmdPrintPreview); });
    ASSERT_NE(frame, nullptr);
    // Every page, as the dialog prints them with no pages chosen.
    const std::string whole = home_.Path(std::string(kind.what) + "-all.pdf");
    const int sheets = PreviewShown().printout->GetPageCount();
    ASSERT_GE(sheets, 2);
    const std::vector<std::string> all = PrintPages(*frame, {}, whole, static_cast<size_t>(sheets)).first;
    ASSERT_EQ(all.size(), static_cast<size_t>(sheets));
    for (bool toQueue : {false, true}) {
      if (toQueue && !kind.toQueue) continue;
      for (const RangeCase& c : kRangeCases) {
        if (sheets < c.fewest) continue;
        SCOPED_TRACE(std::string(c.what) + (toQueue ? ", to the queue" : ", to a file"));
        const std::vector<int> pages = c.printed(sheets);
        const std::string file = toQueue ? "" : home_.Path(std::string(kind.what) + "-" + c.what + ".pdf");
        const auto [printed, message] = PrintPages(*frame, c.chosen(sheets), file, pages.size());
        std::vector<std::string> expected;
        for (int page : pages) expected.push_back(all[static_cast<size_t>(page - 1)]);
        EXPECT_EQ(printed, expected);
        const std::string told = *c.message ? "This printout has " + std::to_string(sheets) + " pages. " + c.message : "";
        EXPECT_EQ(message, told);
      }
    }
    frame->Close(true);
    ASSERT_TRUE(PumpUntil([this] { return !view_->GetPreviewFrame(); }));
  }
}

}  // namespace
