// The view's printing: Print and Print Preview after the print wizard, the
// direct print of a fixed printout, and the print job's steps on the printer
// object of the job's print kind. Every print without a dialog first asks
// the print server for the program's printer: without one the user is told
// at once which printer cannot be reached and why, instead of a print that
// waits without end. Print Preview needs no printer: its pages are drawn on
// the screen, and its Print goes through the print system's dialog, which
// offers the queues there are and printing to a file.
#include <wx/mdi.h>
#include <wx/printdlg.h>
#include <wx/utils.h>

#include "browser/KelvorView.h"
#include "browser/KelvorViewWindow.h"
#include "browser/print/EngineJob.h"
#include "browser/print/EnginePrintout.h"
#include "browser/print/PagePreview.h"
#include "browser/print/PreviewFrame.h"
#include "browser/print/PreviewPrintPrintout.h"
#include "browser/print/PrintJobLoop.h"
#include "browser/print/ProgramPrinter.h"
#include "core/document/KelvorDoc.h"
#include "core/record/CommandIds.h"
#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/PrintRequest.h"
#include "core/ui/ModalPresenter.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/PrinterFactory.h"
#include "printengine/RecordingCanvas.h"
#include "resources/StringIds.h"

namespace {

// The printer is there; otherwise the user has been told which printer
// cannot be reached and why.
bool PrinterReady() {
  const std::string unreachable = ProgramPrinter::Unreachable();
  if (unreachable.empty()) return true;
  theUtility.MessageBoxText(Cp1252::FromUtf8(unreachable), wxOK | wxICON_EXCLAMATION, 0);
  return false;
}

// The print preview a preview window shows; null for another window.
wxPrintPreviewBase* PreviewIn(wxFrame& frame) {
  for (wxWindow* child : frame.GetChildren())
    if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child)) return bar->GetPrintPreview();
  return nullptr;
}

// True when the preview window shows a folded booklet or a two-sided job,
// which its Print button (without the test page and the second pass)
// cannot print right.
bool PreviewNeedsTwoPasses(wxFrame& frame) {
  if (thePrintJob.duplex) return true;
  wxPrintPreviewBase* preview = PreviewIn(frame);
  auto* printout = preview ? dynamic_cast<CEnginePrintout*>(preview->GetPrintout()) : nullptr;
  return printout && printout->GetPrinter() && printout->GetPrinter()->PrintsBooklet();
}

// The preview window in front with the keyboard on its pages, as the user
// asked for it (and again after a message over it).
void BringPreview(wxFrame& frame) {
  wxPrintPreviewBase* preview = PreviewIn(frame);
  ModalPresenter::Return(frame, preview ? preview->GetCanvas() : nullptr);
}

}  // namespace

bool CKelvorView::RunWizardForBook() {
  thePrintDocument = &PrintDocument();
  return RunPrintWizard() == 1;
}

void CKelvorView::BindPrintCommands() {
  commands_.SetHandler(kCmdPrint, [this] { PrintWithWizard(); });
  commands_.SetHandler(kCmdPrintPreview, [this] { PreviewWithWizard(); });
}

// ---- Print, Print Preview and the direct print -------------------------------------------------

int CKelvorView::PrintWithWizard() {
  if (!EndInPlaceEdit()) return 0;
  SetPrintPreviewFlag(0);
  if (!PrinterReady()) return 0;
  if (RunWizardForBook()) RunPrintJob(window_);
  if (PrintRequest::Current().mask != 0) EndPrintRequest();
  return 0;
}

int CKelvorView::PreviewWithWizard() {
  if (!EndInPlaceEdit()) return 0;
  theUtility.SetHelpId(kHelpPrintDialogs);
  SetPrintPreviewFlag(1);
  // The printer's names, which the preview's job takes, come from the
  // print server while the user goes through the wizard.
  const ProgramPrinter::NamesAskedAhead names;
  if (RunWizardForBook()) {
    // The layout is kept with the book for after the preview; the
    // configuration file takes it when the book closes.
    KeepLayout();
    StartPreview();
    if (previewFrame_ && PreviewNeedsTwoPasses(*previewFrame_)) {
      theUtility.MessageBoxId(kMsgPreviewTwoSided, wxOK | wxICON_INFORMATION, 0);
      if (previewFrame_) BringPreview(*previewFrame_);
    }
  }
  theUtility.ClearHelpId();
  return 0;
}

bool CKelvorView::PrintDirect(int printout, wxWindow* parent) {
  if (!parent) {
    theUtility.MessageBoxFailed();
    return false;
  }
  SetPrintPreviewFlag(0);
  if (!PrinterReady()) return false;
  PrepareDirectPrintJob(printout);
  parent->Disable();
  const bool printed = RunPrintJob(parent);
  parent->Enable();
  // The call log's "every call" option serves this print only.
  if (printout == kDirectPrintCallLog) thePrintJob.barCode = 0;
  return printed;
}

bool CKelvorView::RunPrintJob(wxWindow* parent) {
  auto job = std::make_shared<CEngineJob>(*this);
  if (!job->Prepare(false)) return false;
  CPrintJobLoop loop(job, ProgramPrinter::PrintData(job->Printer()->GetPrinterPaper()), parent,
                     GetDocument()->GetUserReadableName());
  return loop.Run();
}

// The preview window shows the pages of one printout and offers Print with
// the print dialog through a second one; it is modal to the program while
// it is open and closes with the book.
void CKelvorView::StartPreview() {
  const wxString title = GetDocument()->GetUserReadableName();
  // The preview's job is prepared first, so that its pages show on the
  // job's paper; the Print button's printout makes a job of its own.
  auto job = std::make_shared<CEngineJob>(*this);
  auto printJob = std::make_shared<CEngineJob>(*this);
  previewJobs_ = {job, printJob};
  const CPrintEngine* printer = job->Prepare(true) ? job->Printer() : nullptr;
  // The print job is a preview's while the window is open (the wizard
  // filled it afresh); the job of its Print button runs as a print and
  // leaves it so.
  SetPrintPreviewFlag(1);
  wxPrintDialogData data(ProgramPrinter::PrintData(printer ? printer->GetPrinterPaper() : PrinterPaper{}));
  auto* preview =
      new CPagePreview(new CEnginePrintout(job, title), new CPreviewPrintPrintout(printJob, title), &data);
  if (!preview->IsOk()) {
    delete preview;
    theUtility.MessageBoxId(kMsgCommandFailed, wxOK | wxICON_EXCLAMATION, 0);
    return;
  }
  wxWindow* owner = mainFrame_ ? static_cast<wxWindow*>(mainFrame_) : window_;
  auto* frame = new CPreviewFrame(preview, owner, title, owner ? owner->GetSize() : wxDefaultSize);
  frame->Initialize();
  // The first page is drawn before the window shows, so that the window's
  // first paint shows it: drawn at idle time, it came a paint of blank
  // paper and a turn of the event loop later.
  preview->UpdatePageRendering();
  // The preview window takes the activation from the book's window; the
  // view takes it back (and with it the program's commands) when the
  // preview closes while the book stays open.
  frame->Bind(wxEVT_CLOSE_WINDOW, [this, owner](wxCloseEvent& event) {
    event.Skip();
    if (owner) owner->Unbind(wxEVT_ACTIVATE, &CKelvorView::OnPreviewOwnerActivated, this);
    if (!closed_) CallAfter([this] { Activate(true); });
  });
  // The preview is modal to the program: a window manager that gives the
  // activation back to the window under the print wizard once the wizard
  // has gone (after the preview came up) gives it to the preview instead.
  if (owner) owner->Bind(wxEVT_ACTIVATE, &CKelvorView::OnPreviewOwnerActivated, this);
  frame->Show();
  BringPreview(*frame);
  previewFrame_ = frame;
}

void CKelvorView::OnPreviewOwnerActivated(wxActivateEvent& event) {
  event.Skip();
  if (!event.GetActive() || !previewFrame_ || !previewFrame_->IsShown() || ModalPresenter::InnermostModal()) return;
  const wxWeakRef<wxFrame> frame(previewFrame_);
  CallAfter([frame] {
    if (frame && frame->IsShown() && !ModalPresenter::InnermostModal()) BringPreview(*frame);
  });
}

void CKelvorView::ClosePrintPreview() {
  // The window goes at idle time, after this view: its printouts' jobs,
  // which call back into the view, end now, while it is whole.
  for (const std::weak_ptr<CEngineJob>& job : previewJobs_)
    if (const std::shared_ptr<CEngineJob> open = job.lock()) open->End();
  previewJobs_.clear();
  if (previewFrame_) previewFrame_->Close(true);
  previewFrame_ = nullptr;
}

void CKelvorView::EndPrintRequest() {
  PrintRequest::Current() = PrintRequest{};
  if (!mainFrame_) return;
  wxQueueEvent(mainFrame_, new wxCommandEvent(wxEVT_MENU, WxCommandId(kCmdFileClose)));
  mainFrame_->Iconize(true);
}

// ---- The print job's steps ---------------------------------------------------------------------

std::unique_ptr<CPrintEngine> CKelvorView::OnPreparePrinting(PrintPageInfo& info) {
  ProgramPrinter::StoreNames(thePrintJob.isPreview);
  // The job's own copy of the block the wizard or the direct print filled.
  PrintJobSettings job = thePrintJob;
  job.isPreview = info.preview ? 1 : 0;
  std::unique_ptr<CPrintEngine> printer = CreatePrinter(job);
  if (!printer || !printer->CollectRecords(*this) || !printer->PreparePrinting(info)) return nullptr;
  // The print system fixes a document's paper when it starts it: the
  // printer is set up here, before any document.
  CRecordingCanvas canvas;
  printer->SetupPrinter(canvas, info);
  return printer;
}

void CKelvorView::OnBeginPrinting(CPrintEngine& printer, CPrintCanvas& canvas, PrintPageInfo& info) {
  ReturnToRememberedRecord();
  wxBusyCursor wait;
  printer.BeginPrinting(canvas, info, PrintDocument());
}

void CKelvorView::OnPrintPage(CPrintEngine& printer, CPrintCanvas& canvas, PrintPageInfo& info) {
  printer.PrintPage(canvas, info, PrintDocument());
}

void CKelvorView::OnEndPrinting(CPrintEngine& printer, CPrintCanvas& canvas, PrintPageInfo& info) {
  printer.EndPrinting(canvas, info);
}

CKelvorDocData& CKelvorView::PrintDocument() { return Book()->GetData(); }
