// Print Preview and printing of a book of 2,002 addresses as an address
// report with the stock definition (the print wizard answered with the
// report's last-used settings):
// - from Print Preview's command to the preview's first page painted on the
//   screen (its canvas showing the page, not only the page drawn) (target
//   under 200 ms), the wizard answered at once; and the first Print Preview
//   of a session (one run of this program: bench/run.sh runs it once per
//   repetition, as the program's first session ever and as a session after
//   an earlier one, whose settings it starts with) as the user has it,
//   through the wizard's window owned by the main window as the program's
//   is: the
//   command to its first page painted plus Finish to the preview's first
//   page painted (target under 200 ms);
// - the whole job printed to a PDF file at the resolution users print at
//   (300 dots per inch, as Print Preview lays the job out): time, page count
//   (which must be the preview's), the time of the first and of the last ten
//   pages (the last within 1.5x of the first: no page redoes work that grows
//   with its number) and how many record blocks the printer measured (each
//   record once);
// - the print wizard: from the Print command (Ctrl+P) to the wizard's first
//   page painted, its eight printout pictures drawn (target under 150 ms),
//   and from Finish on its last page, for Print Preview of the address
//   report, to the preview's first page painted (target under 300 ms);
// - the same for every address as a label on the stock sheet of 3 x 10.
// The rows through the wizard's window also give the processor time their
// process took in the spans timed (cpu_ms), which the machine's load
// stretches less than the time.

#include <benchmark/benchmark.h>
#include <wx/print.h>
#include <wx/wx.h>

#include <time.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KV_HAVE_CALLGRIND 1
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchDisplay.h"
#include "bench/BenchProgram.h"
#include "bench/PaintWait.h"
#include "browser/print/EnginePrintout.h"
#include "browser/print/ProgramPrinter.h"
#include "core/record/CommandIds.h"
#include "core/services/StatusPanes.h"
#include "core/ui/frame/ABStatusBar.h"
#include "core/ui/DialogPlacement.h"
#include "entry/controls/PictureToggleButton.h"
#include "platform/Profile.h"
#include "printdefs/ABReportKinds.h"
#include "printengine/PrintJobSettings.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/PrWizPg1.h"
#include "printwizard/ui/PrWizSht.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/TempHome.h"
#include "tests/support/print/AnsweredWizard.h"
#include "tests/support/books/FixtureBooks.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PrintoutDriver.h"

namespace {

constexpr int kRecords = FixtureBooks::kRecords;
constexpr int kEdgePages = 10;
// The stock sheet of 3 x 10 address labels.
const char kSheetLabels[] = "Avery 5160 Address Labels";
const wxSize kLetterPoints(612, 792);
// The resolution users print at; Print Preview lays the job out at it too.
constexpr int kPrintDpi = 300;
using Clock = std::chrono::steady_clock;

TempHome& Home() {
  static TempHome home;
  return home;
}

const std::string& BookPath() {
  static const std::string path = [] {
    const std::string made = Home().Path("Print.AB2");
    FixtureBooks::CopyFullBookTo(made);
    return made;
  }();
  return path;
}

// The settings of the program's session before this run, for the rows of
// the first print work of a session: KV_BENCH_SETTINGS names a file; when it
// exists, the run starts with those settings, as the program's next session
// does with the settings of the last, and the row counts earlier_session.
// The run's own settings are left in the file at its end. Without the
// variable, or before the file exists, the run is the program's first
// session ever.
class SessionSettings {
 public:
  SessionSettings() {
    const char* file = std::getenv("KV_BENCH_SETTINGS");
    file_ = file ? file : "";
    Home();
    std::error_code error;
    if (file_.empty() || !std::filesystem::exists(file_, error)) return;
    earlier_ = std::filesystem::copy_file(file_, Profile::Get().Path(),
                                          std::filesystem::copy_options::overwrite_existing, error);
    Profile::Reset();
  }
  ~SessionSettings() {
    std::error_code error;
    if (!file_.empty())
      std::filesystem::copy_file(Profile::Get().Path(), file_, std::filesystem::copy_options::overwrite_existing, error);
  }
  SessionSettings(const SessionSettings&) = delete;
  SessionSettings& operator=(const SessionSettings&) = delete;

  void Count(benchmark::State& state) const { state.counters["earlier_session"] = earlier_ ? 1 : 0; }

 private:
  std::string file_;
  bool earlier_ = false;
};

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }
double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

// The full book open in its shown window, the private print server's queue
// the program's printer. The main window has the program's status bar,
// whose meter long work steps.
struct OpenBook {
  PrivatePrintServer server;
  BenchProgram program{false};
  CKelvorView* view = nullptr;
  OpenBook() {
    CaptureDefaultPrinter();
    auto* bar = new CABStatusBar(program.frame);
    if (!bar->CreatePanes()) std::abort();
    program.frame->SetStatusBar(bar);
    StatusPanes::Install(bar);
    view = program.Open(BookPath(), kRecords);
    // The commands are timed from the book window as the user sees it.
    const PaintWait wait(*view->GetListPanes().GetActiveList());
    program.frame->Show();
    wait.Until();
  }
  ~OpenBook() { StatusPanes::Install(nullptr); }
  OpenBook(const OpenBook&) = delete;
  OpenBook& operator=(const OpenBook&) = delete;
  void Command(int command) const {
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    view->ProcessEvent(event);
  }
};

// The preview the preview window shows.
wxPrintPreviewBase* PreviewOf(wxFrame& frame) {
  for (wxWindow* child : frame.GetChildren())
    if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child)) return bar->GetPrintPreview();
  return nullptr;
}

// How many pages Print Preview, through the wizard installed, shows (0: no
// preview came); the preview is closed again.
int PreviewPageCount(const OpenBook& book) {
  book.Command(kCmdPrintPreview);
  wxFrame* frame = book.view->GetPreviewFrame();
  wxPrintPreviewBase* preview = frame ? PreviewOf(*frame) : nullptr;
  auto* printout = preview ? dynamic_cast<CEnginePrintout*>(preview->GetPrintout()) : nullptr;
  while (printout && printout->GetPagesDrawn() == 0) wxYield();
  const int pages = preview ? preview->GetMaxPage() : 0;
  if (frame) frame->Close(true);
  wxYield();
  return pages;
}

// Print Preview through the wizard installed, to the preview's first page
// painted on the screen: the preview's canvas has painted with its first
// page drawn. (A paint of the canvas before the page is drawn into the
// preview's bitmap shows blank paper; it does not count.) The preview is
// closed again. False when no preview came.
bool PreviewToFirstPage(const OpenBook& book, const std::function<void()>& painted) {
  book.Command(kCmdPrintPreview);
  wxFrame* frame = book.view->GetPreviewFrame();
  wxPrintPreviewBase* preview = frame ? PreviewOf(*frame) : nullptr;
  CEnginePrintout* printout = preview ? dynamic_cast<CEnginePrintout*>(preview->GetPrintout()) : nullptr;
  if (!printout || !preview->GetCanvas()) return false;
  {
    const PaintWait shown(*preview->GetCanvas(), [printout] { return printout->GetPagesDrawn() > 0; });
    shown.Until();
  }
  painted();
  frame->Close(true);
  wxYield();
  return true;
}

void BM_PrintPreviewToFirstPage(benchmark::State& state) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  const OpenBook book;
  const AnsweredWizard wizard;
  for (auto _ : state) {
    if (!PreviewToFirstPage(book, [&] { state.PauseTiming(); })) {
      state.SkipWithError("no preview");
      return;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PrintPreviewToFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the job that thePrintJob holds whole to a PDF file and reports the
// time of its first and last ten pages; the page count must be the
// preview's, where that is given.
void PrintJobToPdf(benchmark::State& state, CKelvorView* view, int previewPages = 0) {
  std::vector<Clock::time_point> pageEnds;
  int measured = 0;
  for (auto _ : state) {
    CEnginePrintout printout(*view, "Bench");
    PdfPages pdf(Home().Path("job.pdf"), kLetterPoints.x, kLetterPoints.y, kPrintDpi);
    PrintoutDriver driver(printout, kPrintDpi, kLetterPoints * kPrintDpi / PdfPages::kPointsPerInch);
    driver.Prepare(pdf.Dc());
    pageEnds.assign(1, Clock::now());
    driver.PrintAll(pdf.Dc(), [&] {
      pdf.EndPage();
      pageEnds.push_back(Clock::now());
    });
    pdf.Close();
    measured = printout.GetPrinter() ? printout.GetPrinter()->GetMeasureCount() : 0;
  }
  const int pages = static_cast<int>(pageEnds.size()) - 1;
  if (pages < 2 * kEdgePages) {
    state.SkipWithError("too few pages");
    return;
  }
  if (previewPages && pages != previewPages) {
    const std::string counts = "the job has " + std::to_string(pages) + " pages, the preview " + std::to_string(previewPages);
    state.SkipWithError(counts.c_str());
    return;
  }
  const double first = Milliseconds(pageEnds[kEdgePages] - pageEnds[0]);
  const double last = Milliseconds(pageEnds[pages] - pageEnds[pages - kEdgePages]);
  state.counters["pages"] = pages;
  state.counters["first_ten_ms"] = first;
  state.counters["last_ten_ms"] = last;
  state.counters["last_over_first"] = last / first;
  state.counters["measured"] = measured;
  state.counters["records"] = kRecords;
}

void BM_PrintReportToPdf(benchmark::State& state) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  const OpenBook book;
  const AnsweredWizard wizard;
  const int previewPages = PreviewPageCount(book);
  RunPrintWizard();
  PrintJobToPdf(state, book.view, previewPages);
  state.counters["preview_pages"] = previewPages;
}
BENCHMARK(BM_PrintReportToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// A moment of the run: the clock's time and the processor time the
// program's process (every thread, user and system) has taken so far, so
// that a row reports the work it timed beside the time, which the machine's
// load stretches.
struct Moment {
  Clock::time_point at;
  double cpuMs = 0;
  static Moment Now() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return {Clock::now(), static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6};
  }
};

// Under callgrind started with collection off
// (bench/first_preview_instructions.sh), the instructions of the spans a row
// times are counted and nothing else: a figure the machine's load leaves
// alone. Elsewhere these do nothing.
void CountFromHere() {
#ifdef KV_HAVE_CALLGRIND
  CALLGRIND_TOGGLE_COLLECT;
#endif
}
void CountNoMore() { CountFromHere(); }

// The time of the spans timed in an iteration, and their processor time
// summed over a row's iterations.
struct Spans {
  double cpuMs = 0;
  // Adds the span from `from` to `to`; the iteration's time is what has
  // been added since the last Report.
  void Add(const Moment& from, const Moment& to) {
    iteration_ += Seconds(to.at - from.at);
    cpuMs += to.cpuMs - from.cpuMs;
  }
  void Report(benchmark::State& state) {
    state.SetIterationTime(iteration_);
    iteration_ = 0;
  }
  void Count(benchmark::State& state) const {
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
  }

 private:
  double iteration_ = 0;
};

// The program's wizard window, driven by `drive` before it shows, owned by
// the window in front as the program's is; a row fails unless that was the
// main window every time.
class DrivenWizard : public PrintWizardWindow {
 public:
  DrivenWizard(const wxWindow& main, std::function<void(CPrWizSht&)> drive)
      : main_(main), drive_(std::move(drive)), previous_(Install(this)) {}
  ~DrivenWizard() override { Install(previous_); }
  DrivenWizard(const DrivenWizard&) = delete;
  DrivenWizard& operator=(const DrivenWizard&) = delete;

  int Run() override {
    CPrWizSht sheet(DialogPlacement::Owner(nullptr), thePrintDocument, thePrintJob.isPreview != 0);
    ownedByOther_ = ownedByOther_ || sheet.GetParent() != &main_;
    drive_(sheet);
    return sheet.Run();
  }
  // False (and the row skipped) when a wizard was not the main window's.
  bool CheckOwned(benchmark::State& state) const {
    if (ownedByOther_) state.SkipWithError("the wizard was not owned by the main window");
    return !ownedByOther_;
  }

 private:
  const wxWindow& main_;
  std::function<void(CPrWizSht&)> drive_;
  PrintWizardWindow* previous_;
  bool ownedByOther_ = false;
};

void Press(wxWindow& window, int id) {
  wxCommandEvent click(wxEVT_BUTTON, id);
  window.GetEventHandler()->ProcessEvent(click);
}

// Calls painted once every printout picture of the wizard's first page has
// been painted.
void WhenPicturesPainted(CPrWizSht& sheet, const std::function<void()>& painted) {
  auto pictures = std::make_shared<int>(0);
  for (const PrintWizardKindInfo& info : AllKinds())
    sheet.KindPage().Button(info.kind).Bind(wxEVT_PAINT, [painted, pictures](wxPaintEvent& event) {
      event.Skip();
      if (++*pictures == kWizardKindCount) painted();
    });
}

// The address report with its stock definition: Next to the last page and
// Finish, noting when Finish was pressed.
void FinishReport(CPrWizSht& sheet, Moment& finish) {
  sheet.KindPage().Button(kWizardReport).CheckExclusive();
  while (sheet.ActivePage()->GetId() != kIdFinishPage) sheet.Next();
  finish = Moment::Now();
  CountFromHere();
  Press(sheet, kIdWizardFinish);
}

void BM_PrintCommandToWizardPainted(benchmark::State& state) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  const SessionSettings settings;
  const OpenBook book;
  Moment painted;
  // Cancels the wizard once its first page has been painted.
  const DrivenWizard wizard(*book.program.frame, [&painted](CPrWizSht& sheet) {
    WhenPicturesPainted(sheet, [&sheet, &painted] {
      painted = Moment::Now();
      sheet.CallAfter([&sheet] { Press(sheet, kIdWizardCancel); });
    });
  });
  Spans spans;
  for (auto _ : state) {
    const Moment start = Moment::Now();
    book.Command(kCmdPrint);
    spans.Add(start, painted);
    spans.Report(state);
  }
  if (!wizard.CheckOwned(state)) return;
  spans.Count(state);
  settings.Count(state);
}
BENCHMARK(BM_PrintCommandToWizardPainted)->Unit(benchmark::kMillisecond)->UseManualTime();

// The Print command as the first print work of this program's run.
void BM_FirstPrintCommandOfSession(benchmark::State& state) { BM_PrintCommandToWizardPainted(state); }
BENCHMARK(BM_FirstPrintCommandOfSession)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_FinishToFirstPreviewPage(benchmark::State& state) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  const OpenBook book;
  Moment finish;
  const DrivenWizard wizard(*book.program.frame, [&finish](CPrWizSht& sheet) {
    sheet.CallAfter([&sheet, &finish] { FinishReport(sheet, finish); });
  });
  Spans spans;
  for (auto _ : state) {
    if (!PreviewToFirstPage(book, [&] {
          spans.Add(finish, Moment::Now());
          CountNoMore();
          spans.Report(state);
        })) {
      state.SkipWithError("no preview");
      return;
    }
  }
  if (wizard.CheckOwned(state)) spans.Count(state);
}
BENCHMARK(BM_FinishToFirstPreviewPage)->Unit(benchmark::kMillisecond)->UseManualTime();

// Print Preview as the user's first print work of this program's run,
// through the print wizard the user sees: from the command to the wizard's
// first page painted, and from Finish on its last page to the preview's
// first page painted (the user's own choices in between are not counted).
void BM_FirstPrintPreviewOfSession(benchmark::State& state) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  const SessionSettings settings;
  const OpenBook book;
  Moment painted;
  Moment finish;
  const DrivenWizard wizard(*book.program.frame, [&painted, &finish](CPrWizSht& sheet) {
    WhenPicturesPainted(sheet, [&sheet, &painted, &finish] {
      painted = Moment::Now();
      CountNoMore();
      sheet.CallAfter([&sheet, &finish] { FinishReport(sheet, finish); });
    });
  });
  Spans spans;
  for (auto _ : state) {
    const Moment start = Moment::Now();
    CountFromHere();
    if (!PreviewToFirstPage(book, [&] {
          spans.Add(start, painted);
          spans.Add(finish, Moment::Now());
          CountNoMore();
          spans.Report(state);
        })) {
      state.SkipWithError("no preview");
      return;
    }
  }
  if (!wizard.CheckOwned(state)) return;
  spans.Count(state);
  settings.Count(state);
}
BENCHMARK(BM_FirstPrintPreviewOfSession)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Every address as a label of the stock sheet of 3 x 10 labels.
void BM_PrintLabelsToPdf(benchmark::State& state) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  BenchProgram program(false);
  CKelvorView* view = program.Open(BookPath(), kRecords);
  thePrintJob = PrintJobSettings{};
  thePrintJob.printKind = kPrintKindLabel;
  thePrintJob.copies = 1;
  thePrintJob.blankLineBetween = 1;
  thePrintJob.definitionIndex = -1;
  CABLabelClass labels;
  for (int i = 0; i < labels.GetCount() && thePrintJob.definitionIndex < 0; ++i)
    if (labels.LoadAt(i) == kSheetLabels) thePrintJob.definitionIndex = i;
  if (thePrintJob.definitionIndex < 0) {
    state.SkipWithError("no stock labels");
    return;
  }
  PrintJobToPdf(state, view);
}
BENCHMARK(BM_PrintLabelsToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
