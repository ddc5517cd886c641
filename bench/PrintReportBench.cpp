// Print Preview and printing of a book of 2,002 addresses as an address
// report with the stock definition (the print wizard answered with the
// report's last-used settings):
// - from Print Preview's command to the preview's first page painted (target
//   under 200 ms);
// - the whole job printed to a PDF file: time, page count, the time of the
//   first and of the last ten pages (the last within 1.5x of the first: no
//   page redoes work that grows with its number) and how many record blocks
//   the printer measured (each record once);
// - the same for every address as a label on the stock sheet of 3 x 10.

#include <benchmark/benchmark.h>
#include <wx/print.h>
#include <wx/wx.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/BenchDisplay.h"
#include "bench/BenchProgram.h"
#include "browser/print/EnginePrintout.h"
#include "browser/print/ProgramPrinter.h"
#include "core/record/CommandIds.h"
#include "printdefs/ABReportKinds.h"
#include "printengine/PrintJobSettings.h"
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

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// The printout the preview window shows.
CEnginePrintout* PreviewPrintout(wxFrame& frame) {
  for (wxWindow* child : frame.GetChildren())
    if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child))
      return dynamic_cast<CEnginePrintout*>(bar->GetPrintPreview()->GetPrintout());
  return nullptr;
}

void BM_PrintPreviewToFirstPage(benchmark::State& state) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  BenchProgram program(false);
  CKelvorView* view = program.Open(BookPath(), kRecords);
  program.frame->Show();
  const AnsweredWizard wizard;
  for (auto _ : state) {
    wxCommandEvent command(wxEVT_MENU, WxCommandId(kCmdPrintPreview));
    view->ProcessEvent(command);
    wxFrame* frame = view->GetPreviewFrame();
    CEnginePrintout* printout = frame ? PreviewPrintout(*frame) : nullptr;
    if (!printout) {
      state.SkipWithError("no preview");
      return;
    }
    // The first page is drawn when the preview's canvas first paints.
    while (printout->GetPagesDrawn() == 0) wxYield();
    state.PauseTiming();
    frame->Close(true);
    wxYield();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PrintPreviewToFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the job that thePrintJob holds whole to a PDF file and reports the
// time of its first and last ten pages.
void PrintJobToPdf(benchmark::State& state, CKelvorView* view) {
  std::vector<Clock::time_point> pageEnds;
  int measured = 0;
  for (auto _ : state) {
    CEnginePrintout printout(*view, "Bench");
    PdfPages pdf(Home().Path("job.pdf"), kLetterPoints.x, kLetterPoints.y);
    PrintoutDriver driver(printout, PdfPages::kPointsPerInch, kLetterPoints);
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
  BenchProgram program(false);
  CKelvorView* view = program.Open(BookPath(), kRecords);
  const AnsweredWizard wizard;
  RunPrintWizard();
  PrintJobToPdf(state, view);
}
BENCHMARK(BM_PrintReportToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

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
