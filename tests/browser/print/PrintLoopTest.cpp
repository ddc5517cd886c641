// The view's own print loop, printed into the held queue of a print server
// of the test's own: copies, the test page of two-sided and booklet jobs
// with its questions answered from a script, and the second pass.

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/dcmemory.h>
#include <wx/modalhook.h>
#include <wx/print.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <set>
#include <cstddef>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "browser/print/EnginePrintout.h"
#include "browser/print/ProgramPrinter.h"
#include "browser/print/PrintJobLoop.h"
#include "browser/print/PrintStatusWindow.h"
#include "printengine/ui/PrintPassDialog.h"
#include "printengine/ui/PrintPassDialogIds.h"
#include "tests/browser/print/FinishedWizard.h"
#include "tests/browser/print/PreviewPrintDialog.h"
#include "tests/browser/print/PreviewWindow.h"
#include "tests/browser/print/ReportPrintFixture.h"
#include "tests/browser/print/SheetFooters.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/EventPump.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PdfText.h"
#include "tests/support/print/PrintoutDriver.h"

namespace {

constexpr int kOk = wxID_OK, kCancel = wxID_CANCEL;
// An answer given with the Escape key in the shown dialog.
constexpr int kEscape = -2;

// The print status window while it is up.
CPrintStatusWindow* ShownStatusWindow() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* status = dynamic_cast<CPrintStatusWindow*>(window); status && status->IsShown()) return status;
  return nullptr;
}

// Presses Escape on the keyboard, through the display, while the dialog is
// up. The pointer clicks the status window first when it is up, where a
// window manager may leave the keyboard; the toolkit hands the key to the
// modal dialog. The status window is then handed the same key directly, as
// it would get it with the keyboard left with it.
void PressEscapeWhenShown(wxDialog& dialog) {
  auto* timer = new wxTimer;
  timer->Bind(wxEVT_TIMER, [timer, &dialog](wxTimerEvent&) {
    if (!dialog.IsShown()) return;
    timer->Stop();
    CPrintStatusWindow* status = ShownStatusWindow();
    wxWindow* target = status ? static_cast<wxWindow*>(status) : &dialog;
    wxUIActionSimulator input;
    input.MouseMove(target->GetScreenRect().GetPosition() + wxPoint(8, 8));
    input.MouseClick();
    Pump(100);
    if (status) {
      wxKeyEvent escape(wxEVT_CHAR_HOOK);
      escape.m_keyCode = WXK_ESCAPE;
      escape.SetEventObject(status);
      status->GetEventHandler()->ProcessEvent(escape);
    }
    input.Char(WXK_ESCAPE);
    timer->CallAfter([timer] { delete timer; });
  });
  timer->Start(20);
}

// One pass dialog to expect and its answer.
struct Answer {
  int dialogId;
  int button;
};

// Answers the pass dialogs of a print job from a script, in order, each
// found by its id, and notes how many documents were spooled when each was
// asked; every other modal dialog (the print system's own) goes on.
class ScriptedAnswers : public wxModalDialogHook {
 public:
  ScriptedAnswers(const std::vector<Answer>& script, const PrivatePrintServer& server)
      : script_(script), server_(server) {
    Register();
  }
  ~ScriptedAnswers() override { Unregister(); }

  int Enter(wxDialog* dialog) override {
    if (!dynamic_cast<CPrintPassDialog*>(dialog)) return wxID_NONE;
    shown.push_back(dialog->GetId());
    spooledWhenAsked.push_back(server_.SpooledFiles().size());
    statusUpWhenAsked.push_back(ShownStatusWindow() != nullptr);
    if (next_ >= script_.size()) {
      ADD_FAILURE() << "dialog " << dialog->GetId() << " after the script's end";
      return kCancel;
    }
    EXPECT_EQ(dialog->GetId(), script_[next_].dialogId) << "question " << next_ + 1;
    const int answer = script_[next_++].button;
    if (answer != kEscape) return answer;
    PressEscapeWhenShown(*dialog);
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override {
    if (!dynamic_cast<CPrintPassDialog*>(dialog)) return;
    answers.push_back(dialog->GetReturnCode());
    const CPrintStatusWindow* status = ShownStatusWindow();
    statusCancelledAfter.push_back(status && status->IsCancelled());
  }

  // Every answer of the script was given.
  bool Done() const { return next_ == script_.size(); }

  std::vector<int> shown;
  std::vector<size_t> spooledWhenAsked;
  // Whether the status window was up when each dialog was asked, and
  // whether it had been cancelled when the dialog closed.
  std::vector<bool> statusUpWhenAsked;
  std::vector<bool> statusCancelledAfter;
  // How each dialog that was shown closed.
  std::vector<int> answers;

 private:
  std::vector<Answer> script_;
  const PrivatePrintServer& server_;
  size_t next_ = 0;
};

// The wizard's address report by last name with a new page at each first
// letter (ten pages), then the job's copies and two-sided setting.
class JobWizard : public AnsweredWizard {
 public:
  int copies = 1;
  int duplex = 0;
  int Run() override {
    const int result = AnsweredWizard::Run();
    thePrintJob.sortCode = SortCodeFromName("Last Name");
    thePrintJob.letterBreaks = 1;
    thePrintJob.copies = copies;
    thePrintJob.duplex = duplex;
    return result;
  }
};

constexpr char kBooklet[] = "Booklet 8 1/2 x 11 in";
constexpr char kLetter[] = "Letter 8 1/2 x 11 in";
constexpr int kPortrait = 0, kLandscape = 1;

// Page `page` of the preview, drawn as the preview draws it, on a bitmap
// of a landscape letter page at 100 pixels per inch.
wxImage PreviewImage(wxPrintPreviewBase& preview, int page) {
  const wxSize printerPage(11 * kPrinterDpi, 17 * kPrinterDpi / 2);
  const wxSize screen(1100, 850);
  wxBitmap bitmap(screen);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  PrintoutDriver driver(*preview.GetPrintout(), kPrinterDpi, printerPage);
  if (!driver.PreviewPage(dc, page)) return wxImage();
  dc.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage();
}

}  // namespace

class PrintLoopTest : public ReportPrintTest {
 protected:
  void SetUp() override {
    ReportPrintTest::SetUp();
    CaptureDefaultPrinter();
  }

  // The report's paper and orientation.
  static void Paper(const char* name, int orientation) {
    CABReportClass definition;
    ASSERT_FALSE(definition.LoadAt(thePrintJob.definitionIndex).empty());
    definition.SetPaperName(name);
    definition.SetOrientation(orientation);
    ASSERT_TRUE(definition.SaveAt(thePrintJob.definitionIndex));
  }

  // Prints with the answers; the spooled documents.
  std::vector<std::string> Print(const std::vector<Answer>& script, ScriptedAnswers** answered = nullptr) {
    answers_ = std::make_unique<ScriptedAnswers>(script, server_);
    if (answered) *answered = answers_.get();
    Command(kCmdPrint);
    EXPECT_TRUE(answers_->Done());
    ExpectIdle();
    return server_.SpooledFiles();
  }

  // After every job the two-sided setting is cleared (the pass flags end
  // with their job).
  static void ExpectIdle() { EXPECT_EQ(thePrintJob.duplex, 0); }

  PrivatePrintServer server_;
  JobWizard jobWizard_;
  std::unique_ptr<ScriptedAnswers> answers_;
};

// An ordinary report prints each copy as a document, with no questions.
TEST_F(PrintLoopTest, AnOrdinaryReportPrintsEveryCopyWithoutQuestions) {
  jobWizard_.copies = 3;
  const std::vector<std::string> spooled = Print({});
  ASSERT_EQ(spooled.size(), 3u);
  const PdfText first(spooled[0]);
  ASSERT_GT(first.Pages(), 1);
  for (const std::string& copy : spooled) EXPECT_EQ(PdfText(copy).Pages(), first.Pages());
}

// A booklet with the test declined prints the outside sheets of every copy,
// asks to put them back, then prints the inside sheets of every copy, each
// on landscape letter paper: P = the pages rounded up to four, the outside
// sheets carry P-2n+2 | 2n-1, the inside ones 2n | P-2n+1.
TEST_F(PrintLoopTest, ABookletPrintsTheOutsideOfEveryCopyThenTheInside) {
  Paper(kBooklet, kPortrait);
  jobWizard_.copies = 2;
  ScriptedAnswers* answers = nullptr;
  const std::vector<std::string> spooled =
      Print({{kIdDlgBookletPrinting, kOk}, {kIdDlgDuplexFrontBack, kOk}}, &answers);
  EXPECT_EQ(answers->spooledWhenAsked, (std::vector<size_t>{0, 2}));
  ASSERT_EQ(spooled.size(), 4u);
  const PdfText outside(spooled[0]), inside(spooled[2]);
  ASSERT_GT(outside.Pages(), 0);
  EXPECT_NEAR(outside.PageWidth(), 612, 0.5);
  EXPECT_NEAR(outside.PageHeight(), 792, 0.5);
  EXPECT_TRUE(Turned(outside, 1));
  EXPECT_EQ(PdfText(spooled[1]).Pages(), outside.Pages());
  EXPECT_EQ(PdfText(spooled[3]).Pages(), outside.Pages());
  EXPECT_EQ(inside.Pages(), outside.Pages());
  const int p = 4 * outside.Pages();
  int highest = 0;
  for (const PdfText* pass : {&outside, &inside})
    for (int n = 1; n <= pass->Pages(); ++n)
      for (int page : FooterPages(*pass, n)) highest = std::max(highest, page);
  EXPECT_GT(highest, 4 * (outside.Pages() - 1));
  for (int n = 1; n <= outside.Pages(); ++n) {
    SCOPED_TRACE("sheet " + std::to_string(n));
    std::vector<int> outsidePages, insidePages;
    for (int page : {p - 2 * n + 2, 2 * n - 1})
      if (page <= highest) outsidePages.push_back(page);
    for (int page : {2 * n, p - 2 * n + 1})
      if (page <= highest) insidePages.push_back(page);
    EXPECT_EQ(FooterPages(outside, n), outsidePages);
    EXPECT_EQ(FooterPages(inside, n), insidePages);
  }
}

// The test page of a two-sided job: its first side, the question how to put
// it back, its second side until the user says it came out right (each
// reprint after the re-insertion question), then the job's fronts and, the
// sheets put back, its backs.
TEST_F(PrintLoopTest, ATwoSidedTestPageIsReprintedUntilItComesOutRight) {
  jobWizard_.duplex = 1;
  ScriptedAnswers* answers = nullptr;
  const std::vector<std::string> spooled = Print({{kIdDlgDuplexPrinting, kCancel},
                                                  {kIdDlgDuplexFrontTest, kOk},
                                                  {kIdDlgDuplexBackTest, kCancel},
                                                  {kIdDlgDuplexReprintBack, kOk},
                                                  {kIdDlgDuplexBackTest, kOk},
                                                  {kIdDlgDuplexTestDone, kOk},
                                                  {kIdDlgDuplexFronts, kOk}},
                                                 &answers);
  EXPECT_EQ(answers->spooledWhenAsked, (std::vector<size_t>{0, 1, 2, 2, 3, 3, 4}));
  ASSERT_EQ(spooled.size(), 5u);
  for (size_t test = 0; test < 3; ++test) EXPECT_EQ(PdfText(spooled[test]).Pages(), 1);
  EXPECT_NE(PdfText(spooled[0]).Find(1, "Front"), nullptr);
  EXPECT_NE(PdfText(spooled[1]).Find(1, "Back"), nullptr);
  const PdfText fronts(spooled[3]), backs(spooled[4]);
  ASSERT_GT(fronts.Pages(), 0);
  EXPECT_EQ(backs.Pages(), fronts.Pages());
  EXPECT_EQ(FooterPages(fronts, 1), std::vector<int>{1});
  EXPECT_EQ(FooterPages(backs, 1), std::vector<int>{2});
}

// Cancel at any question of the test ends the job with nothing of it printed.
TEST_F(PrintLoopTest, CancelAtAnyTestQuestionPrintsNothingOfTheJob) {
  struct Case {
    const char* paper;
    int duplex;
    std::vector<Answer> script;
    size_t testPages;
  };
  const Case cases[] = {
      {kLetter, 1, {{kIdDlgDuplexPrinting, kCancel}, {kIdDlgDuplexFrontTest, kCancel}}, 1},
      {kLetter,
       1,
       {{kIdDlgDuplexPrinting, kCancel},
        {kIdDlgDuplexFrontTest, kOk},
        {kIdDlgDuplexBackTest, kCancel},
        {kIdDlgDuplexReprintBack, kCancel}},
       2},
      {kLetter,
       1,
       {{kIdDlgDuplexPrinting, kCancel},
        {kIdDlgDuplexFrontTest, kOk},
        {kIdDlgDuplexBackTest, kOk},
        {kIdDlgDuplexTestDone, kCancel}},
       2},
      {kBooklet, 0, {{kIdDlgBookletPrinting, kCancel}, {kIdDlgBookletTestFrontBack, kCancel}}, 1},
      {kBooklet,
       0,
       {{kIdDlgBookletPrinting, kCancel},
        {kIdDlgBookletTestFrontBack, kOk},
        {kIdDlgBookletTestInside, kCancel},
        {kIdDlgBookletReprintInside, kCancel}},
       2},
      {kBooklet,
       0,
       {{kIdDlgBookletPrinting, kCancel},
        {kIdDlgBookletTestFrontBack, kOk},
        {kIdDlgBookletTestInside, kOk},
        {kIdDlgBookletTestDone, kCancel}},
       2},
  };
  size_t spooledBefore = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.paper) + " cancelled at " + std::to_string(c.script.back().dialogId));
    Paper(c.paper, kPortrait);
    jobWizard_.duplex = c.duplex;
    const std::vector<std::string> spooled = Print(c.script);
    ASSERT_EQ(spooled.size(), spooledBefore + c.testPages);
    for (size_t i = spooledBefore; i < spooled.size(); ++i) EXPECT_EQ(PdfText(spooled[i]).Pages(), 1);
    spooledBefore = spooled.size();
  }
}

// On a page wider than tall the two-sided questions speak of the
// flow-of-text arrow.
TEST_F(PrintLoopTest, ALandscapePagePicksTheFlowOfTextQuestions) {
  Paper(kLetter, kLandscape);
  jobWizard_.duplex = 1;
  const std::vector<std::string> spooled = Print({{kIdDlgDuplexPrinting, kCancel},
                                                  {kIdDlgDuplexFrontTest2, kOk},
                                                  {kIdDlgDuplexBackTest2, kCancel},
                                                  {kIdDlgDuplexReprintBack2, kOk},
                                                  {kIdDlgDuplexBackTest2, kOk},
                                                  {kIdDlgDuplexTestDone2, kCancel}});
  ASSERT_EQ(spooled.size(), 3u);
  const PdfText test(spooled[0]);
  EXPECT_NEAR(test.PageWidth(), 612, 0.5);
  EXPECT_NEAR(test.PageHeight(), 792, 0.5);
  EXPECT_TRUE(Turned(test, 1));
}

// Escape in a dialog asked while the status window is up answers that
// dialog alone, as its Cancel (or No) button: at "did it come out right"
// the back is printed again after the re-insertion question, and between
// the passes the job ends after its fronts; the status window's job goes
// on as the protocol says, never cancelled by the key.
TEST_F(PrintLoopTest, EscapeInATestDialogAnswersOnlyThatDialog) {
  jobWizard_.duplex = 1;
  ScriptedAnswers* answers = nullptr;
  const std::vector<std::string> spooled = Print({{kIdDlgDuplexPrinting, kCancel},
                                                  {kIdDlgDuplexFrontTest, kOk},
                                                  {kIdDlgDuplexBackTest, kEscape},
                                                  {kIdDlgDuplexReprintBack, kOk},
                                                  {kIdDlgDuplexBackTest, kOk},
                                                  {kIdDlgDuplexTestDone, kOk},
                                                  {kIdDlgDuplexFronts, kEscape}},
                                                 &answers);
  EXPECT_EQ(answers->statusUpWhenAsked, (std::vector<bool>{false, true, true, true, true, false, true}));
  EXPECT_EQ(answers->answers, (std::vector<int>{kCancel, kCancel}));
  EXPECT_EQ(answers->statusCancelledAfter, (std::vector<bool>{false, false}));
  // Three test pages and the fronts; no backs.
  ASSERT_EQ(spooled.size(), 4u);
  EXPECT_EQ(FooterPages(PdfText(spooled[3]), 1), std::vector<int>{1});
}

// The transitions of the loop are those of its diagram.
TEST(PrintJobLoopStates, OnlyTheDiagramsMovesAreAllowed) {
  using State = CPrintJobLoop::State;
  EXPECT_TRUE(CPrintJobLoop::CanMove(State::Start, State::FirstPass));
  EXPECT_TRUE(CPrintJobLoop::CanMove(State::AskSecondSideRight, State::AskReprint));
  EXPECT_TRUE(CPrintJobLoop::CanMove(State::AskReprint, State::TestSecondSide));
  EXPECT_TRUE(CPrintJobLoop::CanMove(State::TestFirstSide, State::Finished));
  EXPECT_FALSE(CPrintJobLoop::CanMove(State::Start, State::SecondPass));
  EXPECT_FALSE(CPrintJobLoop::CanMove(State::TestFirstSide, State::TestSecondSide));
  EXPECT_FALSE(CPrintJobLoop::CanMove(State::SecondPass, State::FirstPass));
  EXPECT_FALSE(CPrintJobLoop::CanMove(State::Finished, State::Start));
}

// A preview of a booklet or a two-sided job recommends printing it directly
// once its window is open; a plain job's preview says nothing.
TEST_F(PrintLoopTest, APreviewOfABookletOrTwoSidedJobRecommendsPrintingDirectly) {
  struct Case {
    const char* paper;
    int duplex;
    bool recommends;
  };
  const Case cases[] = {{kBooklet, 0, true}, {kLetter, 1, true}, {kLetter, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.paper) + (c.duplex ? " two-sided" : ""));
    Paper(c.paper, kPortrait);
    jobWizard_.duplex = c.duplex;
    ShownMessage shown;
    {
      AnswerPrompt prompt(shown);
      Command(kCmdPrintPreview);
    }
    ASSERT_NE(view_->GetPreviewFrame(), nullptr);
    EXPECT_EQ(shown.message.starts_with("When you print a booklet or a double-sided report, we  recommend"),
              c.recommends);
    wxFrame* preview = view_->GetPreviewFrame();
    preview->Close(true);
    EXPECT_TRUE(PumpUntil([preview] { return !wxTopLevelWindows.Find(preview); }));
  }
}

// The preview window's Print prints the sheets the preview shows (a
// booklet's outside sheets) each time it is pressed, and leaves the open
// preview, and every later one, as it was: on the first pass and a
// preview's (label outlines stay).
TEST_F(PrintLoopTest, ThePreviewsPrintLeavesEveryPreviewOnItsOwnPages) {
  Paper(kBooklet, kPortrait);
  for (bool booklet : {true, false}) {
    SCOPED_TRACE(booklet ? "booklet" : "labels");
    std::unique_ptr<FinishedWizard> labels;
    if (!booklet) labels = std::make_unique<FinishedWizard>(kWizardLabel, [] {});
    // The preview window, open once its pages are counted.
    const auto openPreview = [this] {
      ShownMessage shown;
      AnswerPrompt prompt(shown);
      Command(kCmdPrintPreview);
      wxFrame* frame = view_->GetPreviewFrame();
      wxPrintPreviewBase* preview = frame ? PreviewOf(*frame) : nullptr;
      auto* printout = preview ? dynamic_cast<CEnginePrintout*>(preview->GetPrintout()) : nullptr;
      EXPECT_TRUE(printout && PumpUntil([printout] { return printout->GetPageCount() > 0; }));
      return frame;
    };
    wxFrame* frame = openPreview();
    ASSERT_NE(frame, nullptr);
    wxPrintPreviewBase* preview = PreviewOf(*frame);
    ASSERT_NE(preview, nullptr);
    const int sheets = preview->GetMaxPage();
    ASSERT_GT(sheets, 1);
    const wxImage first = PreviewImage(*preview, 1);
    ASSERT_TRUE(first.IsOk());
    const size_t spooledBefore = server_.SpooledFiles().size();
    for (size_t press = 1; press <= 2; ++press) {
      SCOPED_TRACE("press " + std::to_string(press));
      // Print in the print system's dialog once the program's printer is chosen there.
      ASSERT_TRUE(PressPreviewPrint(
          *frame, [](GtkPrintUnixDialog* dialog) { return PrintOn(dialog, PrivatePrintServer::kHeldQueue); }));
      ASSERT_TRUE(PumpUntil([&] { return server_.SpooledFiles().size() == spooledBefore + press; }));
      ExpectIdle();
      EXPECT_EQ(thePrintJob.isPreview, 1);
      EXPECT_EQ(preview->GetMaxPage(), sheets);
      EXPECT_TRUE(SameImage(PreviewImage(*preview, 1), first));
    }
    const std::vector<std::string> spooled = server_.SpooledFiles();
    const PdfText once(spooled[spooledBefore]), again(spooled[spooledBefore + 1]);
    EXPECT_EQ(once.Pages(), sheets);
    EXPECT_EQ(again.Pages(), sheets);
    for (int n = 1; n <= once.Pages(); ++n) {
      EXPECT_EQ(FooterPages(again, n), FooterPages(once, n)) << n;
    }
    if (booklet) {
      ASSERT_FALSE(FooterPages(once, 1).empty());
      EXPECT_EQ(FooterPages(once, 1).back(), 1);
    }
    frame->Close(true);
    ASSERT_TRUE(PumpUntil([this] { return !view_->GetPreviewFrame(); }));
    // The next preview starts where the first did.
    frame = openPreview();
    ASSERT_NE(frame, nullptr);
    preview = PreviewOf(*frame);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetMaxPage(), sheets);
    EXPECT_TRUE(SameImage(PreviewImage(*preview, 1), first));
    frame->Close(true);
    ASSERT_TRUE(PumpUntil([this] { return !view_->GetPreviewFrame(); }));
  }
}

// The status window shows the document, the printer, its port and the page;
// its Cancel, pressed while the first copy prints, stops that copy and the
// job: nothing reaches the printer.
TEST_F(PrintLoopTest, CancelInTheStatusWindowStopsTheJob) {
  jobWizard_.copies = 3;
  wxString printer, port, page;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* status = dynamic_cast<CPrintStatusWindow*>(window);
      if (!status || !status->IsShown() || status->GetPageText().empty() || status->IsCancelled()) continue;
      printer = status->GetPrinterText();
      port = status->GetPortText();
      page = status->GetPageText();
      wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
      click.SetEventObject(status->FindWindow(wxID_CANCEL));
      status->FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(click);
    }
  });
  timer.Start(2);
  const std::vector<std::string> spooled = Print({});
  timer.Stop();
  EXPECT_EQ(printer, PrivatePrintServer::kHeldQueue);
  EXPECT_EQ(port, "on file:/dev/null");
  EXPECT_TRUE(page.StartsWith("Page ")) << page;
  EXPECT_TRUE(spooled.empty());
}

// Jobs whose lines reach their column's edge and whose columns fill to the
// bottom, on the queue: the sheets carry the very words of the same sheets
// drawn onto PDF pages, as the preview and Print to File draw them. The
// printer's own estimate of a character's width made a booklet's column gap
// (ten of them) wider on the queue and cut the right column's lines; the
// print system's context measuring a small type in whole points put fewer
// Day-Timer records in a column than the preview.
TEST_F(PrintLoopTest, AJobOnTheQueuePrintsTheWordsOfItsPdfSheets) {
  struct Case {
    const char* what;
    const char* report;  // the shipped definition; null: the wizard's, on booklet paper in 14 points
    std::vector<Answer> script;
  };
  const Case cases[] = {
      {"Day-Timer", "Day-Timer Pages", {}},
      {"booklet", nullptr, {{kIdDlgBookletPrinting, kOk}, {kIdDlgDuplexFrontBack, kCancel}}},
  };
  const int wizards = thePrintJob.definitionIndex;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    thePrintJob.letterBreaks = 0;
    if (c.report) {
      CABReportClass definition;
      for (int position = 0; !definition.LoadAt(position).empty(); ++position)
        if (definition.LoadAt(position) == c.report) thePrintJob.definitionIndex = position;
    } else {
      thePrintJob.definitionIndex = wizards;
      Paper(kBooklet, kPortrait);
      CABReportClass definition;
      ASSERT_FALSE(definition.LoadAt(thePrintJob.definitionIndex).empty());
      definition.SetTextFont(14, "Arial", 0, 0);
      ASSERT_TRUE(definition.SaveAt(thePrintJob.definitionIndex));
    }
    // The one document this job spooled.
    const std::vector<std::string> before = server_.SpooledFiles();
    std::vector<std::string> spooled;
    for (const std::string& file : Print(c.script))
      if (std::find(before.begin(), before.end(), file) == before.end()) spooled.push_back(file);
    ASSERT_EQ(spooled.size(), 1u);
    const PdfText printed(spooled[0]);
    CEnginePrintout printout(*view_, "Book");
    const std::string path = home_.Path("sheets.pdf");
    {
      const wxSize sheet = c.report ? kLetterPoints * kPrinterDpi / kPdfPpi
                                    : wxSize(11 * kPrinterDpi, 17 * kPrinterDpi / 2);
      PdfPages pdf(path, sheet.x * kPdfPpi / kPrinterDpi, sheet.y * kPdfPpi / kPrinterDpi, kPrinterDpi);
      PrintoutDriver driver(printout, kPrinterDpi, sheet);
      ASSERT_GT(driver.Prepare(pdf.Dc()), 0);
      driver.PrintAll(pdf.Dc(), [&pdf] { pdf.EndPage(); });
    }
    const PdfText sheets(path);
    ASSERT_GT(printed.Pages(), 0);
    ASSERT_EQ(printed.Pages(), sheets.Pages());
    for (int page = 1; page <= printed.Pages(); ++page) {
      std::multiset<std::string> onQueue, onPdf;
      for (const PdfText::Word& word : printed.WordsOn(page)) onQueue.insert(word.text);
      for (const PdfText::Word& word : sheets.WordsOn(page)) onPdf.insert(word.text);
      EXPECT_EQ(onQueue, onPdf) << "sheet " << page;
    }
  }
}
