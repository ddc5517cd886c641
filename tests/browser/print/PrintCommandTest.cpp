#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <functional>
#include <string>
#include <set>

#include "browser/print/EnginePrintout.h"
#include "browser/print/ProgramPrinter.h"
#include "core/ui/frame/ABToolBar.h"
#include "tests/browser/print/PreviewPrintDialog.h"
#include "tests/browser/print/ReportPrintFixture.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/EventPump.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/print/PdfText.h"

namespace {

// The report definition of the direct print; the stock store has fewer, so
// the test's store gets copies of its first report up to it.
constexpr int kDirectDefinition = 10;

void ExpectDirectDefinition() {
  CABReportClass definition;
  ASSERT_FALSE(definition.LoadAt(kDirectDefinition).empty());
}

// The words of every page (in no order: columns side by side read in
// different orders at different resolutions).
std::vector<std::multiset<std::string>> PageWords(const PdfText& pdf) {
  std::vector<std::multiset<std::string>> pages(pdf.Pages());
  for (const PdfText::Word& word : pdf.Words())
    if (word.page >= 1 && word.page <= pdf.Pages()) pages[word.page - 1].insert(word.text);
  return pages;
}

}  // namespace

// Print through the framework's printer, without a dialog, into the held
// queue of a print server of the test's own: the spooled job is the
// report's PDF.
TEST_F(ReportPrintTest, PrintSpoolsTheReportOnTheProgramsPrinter) {
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  ASSERT_EQ(ProgramPrinter::Queue(), PrivatePrintServer::kHeldQueue);
  Command(kCmdPrint);
  const std::vector<std::string> spooled = server.SpooledFiles();
  ASSERT_EQ(spooled.size(), 1u);
  const PdfText printed(spooled[0]);
  ASSERT_GT(printed.Pages(), 0);
  EXPECT_NEAR(printed.PageWidth(), 612, 0.5);
  EXPECT_NEAR(printed.PageHeight(), 792, 0.5);
  // The same job onto PDF pages of its own at the printer's resolution: the
  // same pages and texts.
  PrintToPdf(home_.Path("same.pdf"), kPrinterDpi);
  const PdfText same(home_.Path("same.pdf"));
  EXPECT_EQ(PageWords(printed), PageWords(same));
}

// Without a print server that answers (stopped, or taking connections but
// saying nothing), or with a printer the server does not have, every print
// to a queue without a dialog tells at once which printer and why, and
// nothing is printed.
TEST_F(ReportPrintTest, AnUnreachablePrinterIsNamedWithItsCause) {
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  const std::string socket = server.Folder() + "/cups.sock";
  const std::string silent = "Unable to prepare the printer \"Held\" for printing: the print server (CUPS) at " +
                             socket + " does not answer.";
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string message;
  };
  const Case cases[] = {
      {"a printer the server does not have", [] { ProgramPrinter::Choose("Gone"); },
       "Unable to prepare the printer \"Gone\" for printing: the print server (CUPS) at " + socket +
           " has no printer of that name."},
      {"a server that does not answer", [&server] {
         ProgramPrinter::Choose(PrivatePrintServer::kHeldQueue);
         server.Pause();
       }, silent},
      {"a stopped server", [&server] {
         server.Resume();
         server.Stop();
       }, silent},
  };
  const std::function<void()> prints[] = {
      [this] { Command(kCmdPrint); },
      [this] { EXPECT_FALSE(view_->PrintDirect(kDirectPrintReport, frame_)); },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    for (const auto& print : prints) {
      ShownMessage shown;
      wxTEST_DIALOG(print(), ExpectMessageBox(shown));
      EXPECT_EQ(shown.message.utf8_string().substr(0, c.message.size()), c.message);
      EXPECT_EQ(view_->GetPreviewFrame(), nullptr);
    }
  }
  EXPECT_TRUE(server.SpooledFiles().empty());
}

// Without a print server, Print Preview still opens on the job's pages,
// from the menu and from the tool bar, and its Print prints to a file
// through the print system's dialog: neither needs a printer. Only a print
// to a queue is refused, with the message that names the printer.
TEST_F(ReportPrintTest, WithoutAPrintServerOnlyAPrintToAQueueIsRefused) {
  auto server = std::make_unique<PrivatePrintServer>();
  CaptureDefaultPrinter();
  server->Stop();
  auto* bar = new CABToolBar(frame_, false);
  ASSERT_TRUE(bar->LoadVariant(CABToolBar::ChooseVariant(true, true, false)));
  frame_->SetToolBar(bar);
  const auto menu = [this] {
    wxCommandEvent event(wxEVT_MENU, WxCommandId(kCmdPrintPreview));
    frame_->ProcessWindowEvent(event);
  };
  const auto tool = [bar] { bar->OnLeftClick(WxCommandId(kCmdPrintPreview), false); };
  const std::string file = home_.Path("printed.pdf");
  struct Path {
    const char* what;
    // Whether the path came to its end without a message.
    std::function<bool()> run;
    bool refused;
  };
  const Path paths[] = {
      {"Print Preview from the menu", [&] { return OpenPreview(menu) != nullptr; }, false},
      {"Print Preview from the tool bar", [&] { return OpenPreview(tool) != nullptr; }, false},
      {"Print to File from the preview",
       [&] {
         wxFrame* frame = OpenPreview(menu);
         const bool printed =
             frame && PressPreviewPrint(*frame, [&file](GtkPrintUnixDialog* dialog) { return PrintToFile(dialog, file); });
         return printed && PumpUntil([&file] { return std::filesystem::exists(file) && PdfText(file).Pages() > 1; });
       },
       false},
      {"Print to a queue", [this] {
         Command(kCmdPrint);
         return true;
       }, true},
  };
  for (bool none : {false, true}) {
    // A server stopped, and no server at all where the client looks.
    if (none) server.reset();
    for (const Path& path : paths) {
      SCOPED_TRACE(std::string(path.what) + (none ? ", no server" : ", a stopped server"));
      std::filesystem::remove(file);
      ShownMessage shown;
      AnswerPrompt prompt(shown);
      EXPECT_TRUE(path.run());
      EXPECT_EQ(shown.message.utf8_string().starts_with("Unable to prepare the printer \"Held\" for printing"),
                path.refused)
          << shown.message;
      if (wxFrame* frame = view_->GetPreviewFrame()) frame->Close(true);
      ASSERT_TRUE(PumpUntil([this] { return !view_->GetPreviewFrame(); }));
    }
  }
}

// The print wizard, cancelled by the user.
class CancelledWizard : public PrintWizardWindow {
 public:
  CancelledWizard() : previous_(Install(this)) {}
  ~CancelledWizard() override { Install(previous_); }
  CancelledWizard(const CancelledWizard&) = delete;
  CancelledWizard& operator=(const CancelledWizard&) = delete;
  int Run() override { return 2; }

 private:
  PrintWizardWindow* previous_;
};

// Every print through the wizard takes into its job the names the print
// server gives for the program's printer: Print asks when it prepares the
// job, Print Preview while its wizard is up; the names a cancelled preview
// asked for are not those of a printer chosen after it.
TEST_F(ReportPrintTest, EveryPrintTakesTheNamesOfTheProgramsPrinter) {
  PrivatePrintServer server;
  constexpr const char* kTrayQueue = "Tray";
  server.AddPaperQueue(kTrayQueue, {"Tray1"});
  CaptureDefaultPrinter();
  struct Path {
    const char* what;
    std::function<void()> run;
    const char* queue;
  };
  const Path paths[] = {
      {"Print", [this] { Command(kCmdPrint); }, PrivatePrintServer::kHeldQueue},
      {"Print Preview", [this] { Command(kCmdPrintPreview); }, PrivatePrintServer::kHeldQueue},
      {"Print after a cancelled Print Preview and another printer chosen",
       [this] {
         {
           const CancelledWizard cancelled;
           Command(kCmdPrintPreview);
         }
         ProgramPrinter::Choose(kTrayQueue);
         Command(kCmdPrint);
       },
       kTrayQueue},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.what);
    ProgramPrinter::Choose(PrivatePrintServer::kHeldQueue);
    StorePrinterNames("", "", "", 0);
    path.run();
    EXPECT_STREQ(thePrintJob.deviceName, path.queue);
    EXPECT_STRNE(thePrintJob.driverName, "");
    EXPECT_STRNE(thePrintJob.portName, "");
    if (wxFrame* frame = view_->GetPreviewFrame()) frame->Close(true);
    ASSERT_TRUE(PumpUntil([this] { return !view_->GetPreviewFrame(); }));
  }
}

// The direct print of the selected addresses keeps nothing of the last
// wizard job: after a two-sided, shaded job in capitals it prints every
// page of a plain report.
TEST_F(ReportPrintTest, DirectPrintAfterATwoSidedJobPrintsEveryPage) {
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  ExpectDirectDefinition();
  thePrintJob.duplex = 1;
  thePrintJob.shadeAlternate = 1;
  thePrintJob.capitalize = 1;
  thePrintJob.skipEmptyFields = 1;
  List()->SetSel(-1, true);
  ASSERT_TRUE(view_->PrintDirect(kDirectPrintReport, frame_));
  EXPECT_EQ(thePrintJob.duplex, 0);
  EXPECT_EQ(thePrintJob.capitalize, 0);
  EXPECT_EQ(thePrintJob.addressRange, kRangeSelected);
  const std::vector<std::string> spooled = server.SpooledFiles();
  ASSERT_EQ(spooled.size(), 1u);
  const PdfText printed(spooled[0]);
  PrintToPdf(home_.Path("same.pdf"), kPrinterDpi);
  const PdfText same(home_.Path("same.pdf"));
  ASSERT_GT(same.Pages(), 1);
  EXPECT_EQ(printed.Pages(), same.Pages());
  EXPECT_EQ(PageWords(printed), PageWords(same));
  // Not in capitals.
  EXPECT_TRUE(std::any_of(printed.Words().begin(), printed.Words().end(),
                          [](const PdfText::Word& word) { return word.text.starts_with("Baker"); }));
}
