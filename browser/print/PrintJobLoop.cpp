/*
 * Runs a print job as a state machine: Run repeats Step, which does the current state's work and
 * names the next state, and MoveTo, which enters it. The work is either a pass dialog or one or
 * more documents, each sent through PrintDocument with its own wxPrinter. The pass flags in the
 * job's printer object link the steps: they are set before a document prints, and what printing
 * leaves in them decides whether a second pass follows. A document that does not print clears
 * printed_, which Run returns.
 */
#include "browser/print/PrintJobLoop.h"

#include <wx/print.h>
#include <wx/printdlg.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <wx/gtk/print.h>
#endif

#include "browser/print/EnginePrintout.h"
#include "browser/print/PrintStatusWindow.h"
#include "browser/print/TestPagePrintout.h"
#include "core/services/ABUtility.h"
#include "printengine/PrintJobSettings.h"
#include "resources/StringIds.h"

namespace {

using State = CPrintJobLoop::State;

struct Move {
  State from;
  State to;
};

// The moves of the diagram, besides the move to Finished.
const Move kMoves[] = {
    {State::Start, State::AskPrintOrTest},
    {State::Start, State::FirstPass},
    {State::AskPrintOrTest, State::TestFirstSide},
    {State::AskPrintOrTest, State::FirstPass},
    {State::TestFirstSide, State::AskTurnTestSheet},
    {State::AskTurnTestSheet, State::TestSecondSide},
    {State::TestSecondSide, State::AskSecondSideRight},
    {State::AskSecondSideRight, State::AskReprint},
    {State::AskSecondSideRight, State::AskTestFinished},
    {State::AskReprint, State::TestSecondSide},
    {State::AskTestFinished, State::FirstPass},
    {State::FirstPass, State::AskBetweenPasses},
    {State::AskBetweenPasses, State::SecondPass},
};

// A job's name for the print system: the document's title, cut to 31 characters.
constexpr size_t kJobNameLength = 31;

// A name that fills its whole field may have no terminating zero, so the search for one stops at
// the field's end.
std::string Bounded(const char (&field)[kPrinterNameSize]) { return std::string(field, strnlen(field, kPrinterNameSize)); }

// Stops the document the printer is printing: the print system drops it.
void CancelDocument(wxPrinter& printer) {
#ifdef __WXGTK__
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(printer.GetPrintDialogData().GetPrintData().GetNativeData());
  if (native && native->GetPrintJob()) gtk_print_operation_cancel(native->GetPrintJob());
#else
  wxPrinter::sm_abortIt = true;
#endif
}

}  // namespace

CPrintJobLoop::CPrintJobLoop(std::shared_ptr<CEngineJob> job, const wxPrintData& data, wxWindow* parent,
                             const wxString& title)
    : job_(std::move(job)), data_(data), parent_(parent), title_(title.Left(kJobNameLength)) {
  // RunPass prints each copy as its own document, so the print system must make just one of each:
  // 3 copies asked for in both places would give 9.
  data_.SetNoCopies(1);
  // Without a printer object both flags stay false, and Run returns before it touches the pass
  // flags.
  CPrintEngine* printer = job_->Printer();
  booklet_ = printer && printer->PrintsBooklet();
  duplex_ = printer && printer->Job().duplex != 0;
  status_ = std::make_unique<CPrintStatusWindow>(parent_, std::string(title.utf8_str()));
}

CPrintJobLoop::~CPrintJobLoop() {
  // Destroy lets wx delete the window when its pending events are done. The pointer is then
  // released, or unique_ptr would delete the window a second time.
  if (status_) status_->Destroy();
  status_.release();
}

// Finished can be reached from each other state and left by none. The remaining moves must be in
// the table: FirstPass to AskBetweenPasses is, FirstPass to SecondPass is not.
bool CPrintJobLoop::CanMove(State from, State to) {
  if (from == State::Finished) return false;
  if (to == State::Finished) return true;
  return std::any_of(std::begin(kMoves), std::end(kMoves),
                     [from, to](const Move& move) { return move.from == from && move.to == to; });
}

bool CPrintJobLoop::Run() {
  const CPrintEngine* printer = job_->Printer();
  if (!printer) return false;
  status_->SetPrinter(Bounded(printer->Job().deviceName), Bounded(printer->Job().portName));
  Passes().Reset();
  if (parent_) parent_->Disable();
  while (state_ != State::Finished) MoveTo(Step());
  if (parent_) parent_->Enable();
  return printed_;
}

void CPrintJobLoop::MoveTo(State next) {
  assert(CanMove(state_, next));
  state_ = next;
  if (next == State::Finished) Finish();
}

// Leaves state_ alone, since RunPass reads it to tell which pass it is printing.
CPrintJobLoop::State CPrintJobLoop::Step() {
  switch (state_) {
    case State::Start:
      return booklet_ || duplex_ ? State::AskPrintOrTest : State::FirstPass;
    case State::AskPrintOrTest:
      // Its OK prints at once; its Cancel is "Print Test Page".
      return Ask(PrintPassQuestion::PrintOrTest) ? State::FirstPass : State::TestFirstSide;
    case State::TestFirstSide:
      return RunTestSide(true);
    case State::AskTurnTestSheet:
      return AskOrStop(PrintPassQuestion::TurnTestSheet, State::TestSecondSide);
    case State::AskReprint:
      return AskOrStop(PrintPassQuestion::ReprintSecond, State::TestSecondSide);
    case State::TestSecondSide:
      return RunTestSide(false);
    case State::AskSecondSideRight:
      return Ask(PrintPassQuestion::SecondSideRight) ? State::AskTestFinished : State::AskReprint;
    case State::AskTestFinished:
      // The test sides have changed the pass flags, so they go back to idle before the job itself.
      // The status window is hidden behind the question, and RunPass shows it again.
      Passes().Reset();
      status_->Hide();
      return AskOrStop(PrintPassQuestion::TestFinished, State::FirstPass);
    case State::FirstPass:
      return RunPass() ? NextAfterFirstPass() : State::Finished;
    case State::AskBetweenPasses:
      // Declined, the job ends after the first pass.
      return Ask(PrintPassQuestion::BetweenPasses) ? State::SecondPass : State::Finished;
    case State::SecondPass:
      RunPass();
      return State::Finished;
    case State::Finished:
      break;
  }
  return State::Finished;
}

CPrintJobLoop::State CPrintJobLoop::RunTestSide(bool firstSide) {
  // Has to be set before the printout is made, which gets the flags and prints the side they name.
  Passes().testPageFrontSide = firstSide ? 1 : 0;
  status_->Show();
  CTestPagePrintout printout(title_, duplex_, Passes(), status_.get());
  if (PrintDocument(printout) != DocumentEnd::Printed) return State::Finished;
  // Kept for the dialogs that follow, which are chosen by the paper's orientation as well as by
  // the question.
  landscape_ = printout.IsLandscape();
  return firstSide ? State::AskTurnTestSheet : State::AskSecondSideRight;
}

bool CPrintJobLoop::RunPass() {
  status_->Show();
  const bool firstPass = state_ == State::FirstPass;
  // The second pass starts every copy where the first pass left the flags.
  PrintPassFlags& passes = Passes();
  // Printing a copy can change the flags, so they are saved here. With 2 copies, the second copy
  // of the second pass gets the saved values again, not what the first copy left. The first pass
  // does not use them, as StartFirstPass sets its flags for each copy.
  const PrintPassFlags secondPass = passes;
  // A copy count of 0 still prints one document.
  for (int copy = 0; copy < std::max(1, static_cast<int>(job_->Printer()->Job().copies)); ++copy) {
    if (firstPass)
      passes.StartFirstPass();
    else
      passes = secondPass;
    passes.testPageFrontSide = 1;
    // A printout counts its sheets once, in its prepare step, under the flags of that moment. Each
    // copy therefore needs a new one, made after the flags are set.
    CEnginePrintout printout(job_, title_);
    printout.WatchStatus(status_.get());
    if (PrintDocument(printout) != DocumentEnd::Printed) return false;
  }
  return true;
}

// A two-sided job whose printDuplexSide is 0 after the first pass goes on to AskBetweenPasses. A
// one-sided job with the same 0 and no booklet front pass done is finished.
CPrintJobLoop::State CPrintJobLoop::NextAfterFirstPass() const {
  // The page format hands a two-sided or booklet job over to its second
  // pass when it has printed the first pass's last sheet.
  const bool secondPassDue =
      Passes().bookletFrontPassDone != 0 || (duplex_ && Passes().printDuplexSide == 0);
  return secondPassDue ? State::AskBetweenPasses : State::Finished;
}

CPrintJobLoop::State CPrintJobLoop::AskOrStop(PrintPassQuestion question, State next) {
  if (Ask(question)) return next;
  printed_ = false;
  return State::Finished;
}

bool CPrintJobLoop::Ask(PrintPassQuestion question) const {
  CPrintPassDialog dialog(CPrintPassDialog::Choose(question, booklet_, landscape_));
  return dialog.ShowModal() == wxID_OK;
}

CPrintJobLoop::DocumentEnd CPrintJobLoop::PrintDocument(wxPrintout& printout) {
  wxPrintDialogData dialogData(data_);
  wxPrinter printer(&dialogData);
  // The canceller refers to the local printer, so it is taken away again below before that object
  // goes.
  status_->SetDocumentCanceller([&printer] { CancelDocument(printer); });
  const bool printed = printer.Print(parent_, &printout, false);
  status_->SetDocumentCanceller(nullptr);
  // A cancel counts even if the print call reports success, so no further copy or pass is started.
  if (printed && !status_->IsCancelled()) return DocumentEnd::Printed;
  printed_ = false;
  // Only a real failure gets the message; the user already knows of a cancel.
  if (status_->IsCancelled() || wxPrinter::GetLastError() == wxPRINTER_CANCELLED) return DocumentEnd::Stopped;
  theUtility.MessageBoxId(kMsgPrintNotStarted, wxOK | wxICON_EXCLAMATION, 0);
  return DocumentEnd::Failed;
}

void CPrintJobLoop::Finish() {
  Passes().Reset();
  // The next job the wizard or the direct print fills starts one-sided.
  thePrintJob.duplex = 0;
  status_->Hide();
}
