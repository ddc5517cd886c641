#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "browser/print/EnginePrintout.h"
#include "printdefs/ABReportKinds.h"
#include "printengine/RecordingCanvas.h"
#include "printengine/dc/DcPrintCanvas.h"
#include "printengine/PrintJobSettings.h"
#include "tests/support/print/AnsweredWizard.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/browser/print/PreviewWindow.h"
#include "tests/browser/print/ReportBook.h"
#include "tests/support/EventPump.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PrintoutDriver.h"

// Letter paper at the PDF's own resolution.
constexpr int kPdfPpi = 72;
// The same for lengths in inches turned into points.
constexpr double kPointsPerInch = kPdfPpi;
// The resolution of GTK's printer context.
constexpr int kPrinterDpi = 300;
const wxSize kLetterPoints(612, 792);

inline PrintDeviceCaps LetterCaps(int ppi) {
  PrintDeviceCaps caps;
  caps.ppiX = caps.ppiY = ppi;
  caps.pageWidth = caps.physicalWidth = kLetterPoints.x * ppi / kPdfPpi;
  caps.pageHeight = caps.physicalHeight = kLetterPoints.y * ppi / kPdfPpi;
  return caps;
}

// What the view's steps draw on each page, recorded with the metrics of a
// PDF device context, and the sort texts of the printer's entries.
struct Prediction {
  std::vector<std::vector<RecordedDraw>> pages;
  std::vector<std::string> sortTexts;
};

// The 40-address book open in its view, with an address report of every
// listed address by last name, a new page at each first letter, its
// definition given the footer "Page <number>".
class ReportPrintTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    std::filesystem::remove(book_);
    ReportBook::Make(book_);
    ASSERT_TRUE(Open());
    ReportJob();
  }
  void TearDown() override {
    thePrintJob = PrintJobSettings{};
    OpenBookTest::TearDown();
  }

  AnsweredWizard wizard_;

  // What the view's job draws, page by page (scratch: a PDF file the
  // metrics are taken on).
  Prediction Predict(const std::string& scratch) {
    PdfPages device(scratch, kLetterPoints.x, kLetterPoints.y);
    CDcPrintCanvas metrics(device.Dc(), LetterCaps(kPdfPpi));
    return Predict(metrics);
  }

  // What the view's job draws, page by page, laid out by the metrics of
  // that canvas.
  Prediction Predict(CPrintCanvas& metrics) {
    CRecordingCanvas canvas(metrics);
    PrintPageInfo info;
    info.pageRect = canvas.GetPageRect();
    Prediction prediction;
    const std::unique_ptr<CPrintEngine> printer = view_->OnPreparePrinting(info);
    if (!printer) return prediction;
    view_->OnBeginPrinting(*printer, canvas, info);
    const int pages = printer->CountPages(canvas, info, view_->PrintDocument());
    for (int page = 1; page <= pages; ++page) {
      canvas.Clear();
      info.page = page;
      view_->OnPrintPage(*printer, canvas, info);
      prediction.pages.push_back(canvas.Draws());
    }
    for (const PrintRecordEntry& entry : printer->GetEntries()) prediction.sortTexts.push_back(entry.sortText);
    view_->OnEndPrinting(*printer, canvas, info);
    return prediction;
  }

  // The printout of the view's job printed whole onto a PDF file, drawn at
  // the resolution given.
  void PrintToPdf(const std::string& path, int dotsPerInch = kPdfPpi) {
    CEnginePrintout printout(*view_, "Book");
    PdfPages pdf(path, kLetterPoints.x, kLetterPoints.y, dotsPerInch);
    PrintoutDriver driver(printout, dotsPerInch, kLetterPoints * dotsPerInch / kPdfPpi);
    ASSERT_GT(driver.Prepare(pdf.Dc()), 0);
    driver.PrintAll(pdf.Dc(), [&pdf] { pdf.EndPage(); });
  }

  // The preview window the view shows, the preview in it and the printout
  // of its pages; nulls from the first one missing.
  struct ShownPreview {
    wxPreviewFrame* frame = nullptr;
    wxPrintPreviewBase* preview = nullptr;
    CEnginePrintout* printout = nullptr;
  };
  ShownPreview PreviewShown() const {
    ShownPreview shown;
    shown.frame = dynamic_cast<wxPreviewFrame*>(view_->GetPreviewFrame());
    shown.preview = shown.frame ? PreviewOf(*shown.frame) : nullptr;
    shown.printout = shown.preview ? dynamic_cast<CEnginePrintout*>(shown.preview->GetPrintout()) : nullptr;
    return shown;
  }

  // Opens Print Preview the way given; its window once its pages are
  // counted, or null.
  wxFrame* OpenPreview(const std::function<void()>& open) {
    open();
    const ShownPreview shown = PreviewShown();
    CEnginePrintout* printout = shown.printout;
    if (!printout || !PumpUntil([printout] { return printout->GetPageCount() > 1; })) return nullptr;
    return shown.frame;
  }

  // The wizard's address report, over every listed address by last name.
  static void ReportJob() {
    ASSERT_EQ(RunPrintWizard(), 1);
    thePrintJob.addressRange = kRangeListed;
    thePrintJob.sortCode = SortCodeFromName("Last Name");
    thePrintJob.letterBreaks = 1;
    CABReportClass definition;
    ASSERT_FALSE(definition.LoadAt(thePrintJob.definitionIndex).empty());
    definition.SetFooter(1, 0.3f, "Page %p");
    ASSERT_TRUE(definition.SaveAt(thePrintJob.definitionIndex));
  }
};
