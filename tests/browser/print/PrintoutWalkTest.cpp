// Every printout kind as a user prints it: the wizard's Finish opens Print
// Preview, whose Print opens the print system's dialog, printed once to a
// file (the dialog's "Print to File") and once into the held queue of a
// print server of the test's own. Each row reads both PDFs: as many pages as
// the preview shows, each page carrying the words of the preview's page,
// every address of the book printed (where the printout prints addresses),
// every paragraph of every call's note (the call log), no word outside its
// page, the smallest type (never below 6 points on labels and envelopes)
// and, with bar codes, the codes read back off the queue's pages. A folded
// booklet or a two-sided job is printed once more with the print command,
// both passes into the queue: the first pass is the preview's pages, each
// sheet carries the pages its pass and place give it, and the two passes
// together print the whole book. Each row also prints itself as a line of
// the walk's table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <wx/modalhook.h>
#include <iostream>
#include <ostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "comms/phone/PhoneCall.h"
#include "comms/phone/PhoneCallList.h"
#include "comms/phone/PhoneLog.h"
#include "core/record/FieldIds.h"
#include "core/services/ABUtility.h"
#include "core/store/ABDatabase.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABReportKinds.h"
#include "platform/ProgramFolders.h"
#include "printengine/ui/PrintPassDialog.h"
#include "printengine/ui/PrintPassDialogIds.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PrintoutDriver.h"
#include "printwizard/PrintWizardKind.h"
#include "tests/browser/print/FinishedWizard.h"
#include "tests/browser/print/PreviewPrintDialog.h"
#include "tests/browser/print/ReportPrintFixture.h"
#include "tests/browser/print/SheetFooters.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/EventPump.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/ShownMessage.h"
#include "tests/support/print/GreyRaster.h"
#include "tests/support/print/PdfText.h"
#include "tests/support/print/PostnetScan.h"

namespace {

constexpr int kWalkScanDpi = 300;
// The smallest type a label or envelope prints in, less what the PDF's
// figures round off.
constexpr double kWalkFloorPoints = 5.99;
constexpr char kWalkReturnText[] = "Ann Sender\r\n12 Home Road\r\nSpringfield, IL 62701";

// What the row changes in the job the wizard's Finish filled.
enum class WalkOption { None, BarCode, ReturnAddress, ReturnAndPicture, BarCodeReturnAndPicture, TwoSided };

constexpr char kWalkBooklet[] = "Booklet 8 1/2 x 11 in";
constexpr char kWalkDayTimer29010[] = "Day-Timer 29010 (5.5 x 8.5 in. Wide)";

struct WalkRow {
  const char* kind;
  PrintWizardKind wizard;
  const char* stock;  // the saved definition's name
  WalkOption option;
  // A paper the stock definition is given; empty: its own.
  const char* paper = "";
  // The report's template prints the note, and two addresses have notes
  // taller than a page.
  bool longNotes = false;
};

const char* WalkOptionText(WalkOption option) {
  switch (option) {
    case WalkOption::None: return "-";
    case WalkOption::BarCode: return "bar code";
    case WalkOption::ReturnAddress: return "return address";
    case WalkOption::ReturnAndPicture: return "return address, picture";
    case WalkOption::BarCodeReturnAndPicture: return "bar code, return address, picture";
    case WalkOption::TwoSided: return "two-sided";
  }
  return "";
}

const WalkRow kWalkRows[] = {
    {"report", kWizardReport, "Address Book - 1 Column", WalkOption::None},
    {"report", kWizardReport, "Address Book - 3 Columns", WalkOption::None},
    {"report", kWizardReport, "Address Book - All Fields", WalkOption::None},
    {"report", kWizardReport, "Phone List - Large Print", WalkOption::None},
    {"organiser pages", kWizardReport, "Day-Timer Pages", WalkOption::None},
    {"organiser pages", kWizardReport, "Day-Timer Pages", WalkOption::None, kWalkDayTimer29010},
    {"spreadsheet", kWizardSpreadsheet, "Names, Phones and Addresses", WalkOption::None},
    {"spreadsheet", kWizardSpreadsheet, "Address Browser Columns", WalkOption::None},
    {"card tracker", kWizardCardTracker, "Card Tracker - Sent and Received", WalkOption::None},
    {"labels", kWizardLabel, "Avery 5160 Address Labels", WalkOption::BarCode},
    {"labels", kWizardLabel, "Avery 5163 Shipping Labels", WalkOption::None},
    {"labels", kWizardLabel, "Avery 5163 Shipping Labels", WalkOption::BarCode},
    {"labels", kWizardLabel, "Pin-Feed Labels 3 1/2 x 15/16", WalkOption::BarCode},
    {"return labels", kWizardReturnLabel, "Avery 5267 Return Address Labels", WalkOption::ReturnAddress},
    {"return labels", kWizardReturnLabel, "Avery 5267 Return Address Labels", WalkOption::ReturnAndPicture},
    {"envelopes", kWizardEnvelope, "Envelope #10", WalkOption::None},
    {"envelopes", kWizardEnvelope, "Envelope #10", WalkOption::BarCodeReturnAndPicture},
    {"envelopes", kWizardEnvelope, "Envelope #9", WalkOption::BarCodeReturnAndPicture},
    {"envelopes", kWizardEnvelope, "Envelope #10", WalkOption::BarCodeReturnAndPicture, "Envelope #11 4 1/2 x 10 3/8"},
    {"envelopes", kWizardEnvelope, "Envelope #10", WalkOption::BarCodeReturnAndPicture, "Envelope #12 4 \xBE x 11"},
    {"envelopes", kWizardEnvelope, "Envelope #10", WalkOption::BarCodeReturnAndPicture, "Envelope #14 5 x 11 1/2"},
    {"envelopes", kWizardEnvelope, "Envelope #10", WalkOption::BarCodeReturnAndPicture,
     "Envelope Personal 3 5/8 x 6 1/2"},
    {"envelopes", kWizardEnvelope, "Envelope #10", WalkOption::BarCodeReturnAndPicture, "Envelope Monarch 3.875 x 7.5"},
    {"call log", kWizardCallLog, "Call Log Report", WalkOption::None},
    {"call log", kWizardCallLog, "Call Log - Large Print", WalkOption::None},
    {"booklet", kWizardReport, "Address Book - 1 Column", WalkOption::None, kWalkBooklet},
    {"booklet", kWizardSpreadsheet, "Names, Phones and Addresses", WalkOption::None, kWalkBooklet},
    {"two-sided", kWizardReport, "Address Book - 1 Column", WalkOption::TwoSided},
    {"two-sided", kWizardReport, "Day-Timer Pages", WalkOption::TwoSided},
    {"two-sided", kWizardReport, "Day-Timer Pages", WalkOption::TwoSided, kWalkDayTimer29010},
    {"two-sided", kWizardSpreadsheet, "Names, Phones and Addresses", WalkOption::TwoSided},
    {"two-sided", kWizardCardTracker, "Card Tracker - Sent and Received", WalkOption::TwoSided},
    {"report", kWizardReport, "Address Book - All Fields", WalkOption::None, "", true},
    {"booklet", kWizardReport, "Address Book - All Fields", WalkOption::None, kWalkBooklet, true},
    {"two-sided", kWizardReport, "Address Book - All Fields", WalkOption::TwoSided, "", true},
    {"two-sided", kWizardCallLog, "Call Log - Large Print", WalkOption::TwoSided},
};

// The position of the saved definition of that name among those of its
// kind; -1 when there is none.
template <class Definition>
int WalkDefinitionPosition(const std::string& name) {
  Definition def;
  std::string key;
  for (int position = 0; def.GetKeyAt(position, key); ++position)
    if (def.Get(key) && def.GetName() == name) return position;
  return -1;
}

int RowDefinitionPosition(const WalkRow& row) {
  switch (row.wizard) {
    case kWizardSpreadsheet: return WalkDefinitionPosition<CABSpreadSheetClass>(row.stock);
    case kWizardCardTracker: return WalkDefinitionPosition<CABCardTrackerClass>(row.stock);
    case kWizardCallLog: return WalkDefinitionPosition<CABCLReportClass>(row.stock);
    case kWizardEnvelope: return WalkDefinitionPosition<CABEnvelopeClass>(row.stock);
    case kWizardLabel:
    case kWizardReturnLabel: return WalkDefinitionPosition<CABLabelClass>(row.stock);
    default: return WalkDefinitionPosition<CABReportClass>(row.stock);
  }
}

bool OneOf(WalkOption option, WalkOption either, WalkOption other) { return option == either || option == other; }

// Changes the job's saved definition.
template <class Definition>
void ChangeDefinition(const std::function<void(CABBaseReportDef&)>& change) {
  Definition definition;
  ASSERT_FALSE(definition.LoadAt(thePrintJob.definitionIndex).empty());
  change(definition);
  ASSERT_TRUE(definition.SaveAt(thePrintJob.definitionIndex));
}

void ChangeRowDefinition(const WalkRow& row, const std::function<void(CABBaseReportDef&)>& change) {
  switch (row.wizard) {
    case kWizardSpreadsheet: return ChangeDefinition<CABSpreadSheetClass>(change);
    case kWizardCardTracker: return ChangeDefinition<CABCardTrackerClass>(change);
    case kWizardCallLog: return ChangeDefinition<CABCLReportClass>(change);
    case kWizardEnvelope: return ChangeDefinition<CABEnvelopeClass>(change);
    case kWizardLabel:
    case kWizardReturnLabel: return ChangeDefinition<CABLabelClass>(change);
    default: return ChangeDefinition<CABReportClass>(change);
  }
}

// The footer of a row that prints in passes: each logical page's number.
constexpr char kWalkPageFooter[] = "Page %p";

bool InPasses(const WalkRow& row) { return row.option == WalkOption::TwoSided || row.paper == std::string(kWalkBooklet); }

// The job of the row, after the wizard's Finish: every listed address (or
// call), the row's definition and options.
void AdjustWalkJob(const WalkRow& row) {
  thePrintJob.addressRange = kRangeListed;
  thePrintJob.definitionIndex = RowDefinitionPosition(row);
  thePrintJob.barCode = OneOf(row.option, WalkOption::BarCode, WalkOption::BarCodeReturnAndPicture) ? 1 : 0;
  const bool returnAddress = OneOf(row.option, WalkOption::ReturnAddress, WalkOption::ReturnAndPicture) ||
                             row.option == WalkOption::BarCodeReturnAndPicture;
  std::snprintf(thePrintJob.returnText, sizeof thePrintJob.returnText, "%s", returnAddress ? kWalkReturnText : "");
  const bool picture = OneOf(row.option, WalkOption::ReturnAndPicture, WalkOption::BarCodeReturnAndPicture);
  const std::string path = picture ? ProgramFolders::ResourceDir() + "graphics/images.wmf" : "";
  std::snprintf(thePrintJob.picturePath, sizeof thePrintJob.picturePath, "%s", path.c_str());
  thePrintJob.returnLabelCount = 2;
  thePrintJob.linesPerLabel = 0;
  thePrintJob.feedPosition = 0;
  thePrintJob.duplex = row.option == WalkOption::TwoSided ? 1 : 0;
  if (row.wizard == kWizardCallLog) {
    // The calls of every name the log holds, over the years they were made
    // in, as the user chooses them on the wizard's call-log page.
    CallLogPrintList.clear();
    CallLogRow call;
    const CallLogRowSource* log = CallLogRowSource::Installed();
    for (int index = 0; log && log->GetCallAt(index, call); ++index) CallLogPrintList.push_back(call.name);
    thePrintJob.rangeFrom = static_cast<int32_t>(CABUtility::DateToJulian(1, 1, 2024));
    thePrintJob.rangeTo = static_cast<int32_t>(CABUtility::DateToJulian(12, 31, 2026));
  }
  const bool passes = InPasses(row);
  if (*row.paper || passes)
    ChangeRowDefinition(row, [&row, passes](CABBaseReportDef& definition) {
      if (*row.paper) definition.SetPaperName(row.paper);
      if (passes) definition.SetFooter(1, 0.3f, kWalkPageFooter);
    });
}

// A note whose every paragraph begins and ends with a word of its own
// ("<tag>p<paragraph>a" and "...z"), so that a paragraph printed whole is
// seen on the paper; a long paragraph also carries a numbered word
// ("<tag>p<paragraph>w<n>") after each of its sentences, so that no line
// of it can go missing unseen.
struct WalkNote {
  std::string text;
  std::vector<std::string> markers;

  // Paragraphs 1 to `paragraphs`, each of 1 + (seed + paragraph) % 3
  // sentences, or of `sentences` numbered ones when that is given.
  WalkNote(const std::string& tag, int paragraphs, int seed, int sentences = 0) {
    const char* const kFiller =
        "we went over the delivery schedule, the invoices still open and the samples for the spring catalogue";
    for (int p = 1; p <= paragraphs; ++p) {
      const std::string mark = tag + "p" + std::to_string(p);
      std::string paragraph = mark + "a";
      const int count = sentences > 0 ? sentences : 1 + (seed + p) % 3;
      for (int n = 1; n <= count; ++n) {
        paragraph += std::string(" ") + kFiller;
        if (sentences == 0) continue;
        paragraph += " " + mark + "w" + std::to_string(n);
        markers.push_back(mark + "w" + std::to_string(n));
      }
      paragraph += " " + mark + "z";
      markers.push_back(mark + "a");
      markers.push_back(mark + "z");
      text += (text.empty() ? "" : "\r\n") + paragraph;
    }
  }
};

// The notes of the walk that are taller than a page: one of 60 paragraphs
// and one of a single paragraph longer than two pages.
WalkNote WalkSixtyParagraphs(const std::string& tag) { return WalkNote(tag, 60, 0); }
WalkNote WalkPagesLongParagraph(const std::string& tag) { return WalkNote(tag, 1, 0, 80); }

// The call log the call-log rows print: calls of the book's names, their
// notes of one to five paragraphs, each of one to three sentences, and two
// calls whose notes are taller than a page.
struct WalkCallLog {
  std::vector<CallLogRow> calls;
  std::vector<std::string> markers;  // the words that show every paragraph whole

  WalkCallLog() {
    const std::vector<std::string>& names = ReportBook::LastNames();
    constexpr int kShortNotes = 12;
    for (int call = 0; call < kShortNotes + 2; ++call) {
      const std::string tag = "c" + std::to_string(call);
      const WalkNote note = call < kShortNotes        ? WalkNote(tag, 1 + call % 5, call)
                            : call == kShortNotes ? WalkSixtyParagraphs(tag)
                                                  : WalkPagesLongParagraph(tag);
      markers.insert(markers.end(), note.markers.begin(), note.markers.end());
      const std::string date = std::to_string(1 + call % 12) + "/" + std::to_string(3 + call) + "/2025";
      calls.push_back({"Alice " + names[static_cast<size_t>(call)], "555-01" + std::to_string(10 + call), note.text,
                       date, "9:30", "00:04:1" + std::to_string(call % 10), "Order " + std::to_string(call)});
    }
  }

  // Writes the calls into the log's book at path.
  void Write(CallLogWindows& windows, const std::string& path) const {
    CPhoneCallList list(windows);
    ASSERT_TRUE(list.Open(path));
    CABDatabase* db = list.GetDatabase();
    ASSERT_TRUE(db->BeginBatch());
    for (const CallLogRow& row : calls) {
      CPhoneCall call;
      call.Set(row);
      ASSERT_TRUE(db->BlankRecord());
      call.ToRecord(*db->GetCurrent());
      ASSERT_TRUE(db->AddRecord());
    }
    ASSERT_TRUE(db->CommitBatch());
  }
};

// The call log's windows, never shown by the walk.
class UnshownCallWindows : public CallLogWindows {
 public:
  bool EditCall(CPhoneCall&, const CallEditRequest&) override { return false; }
  void ShowCallLog(CPhoneCallList&, const std::string&, const std::string&) override {}
};

// The words of each page, sorted: what a page says, wherever on it.
using WalkPageWords = std::vector<std::vector<std::string>>;

std::string WalkWordText(std::string word) {
  word.erase(std::remove(word.begin(), word.end(), ','), word.end());
  return word;
}

WalkPageWords WalkWordsByPage(const PdfText& pdf) {
  WalkPageWords pages(static_cast<size_t>(std::max(0, pdf.Pages())));
  for (const PdfText::Word& w : pdf.Words())
    if (w.page >= 1 && w.page <= pdf.Pages()) pages[static_cast<size_t>(w.page - 1)].push_back(WalkWordText(w.text));
  for (std::vector<std::string>& page : pages) std::sort(page.begin(), page.end());
  return pages;
}

// What one printed PDF shows.
struct WalkSheets {
  int pages = 0;
  int outside = 0;          // words not wholly on their page
  double smallest = 0;      // the smallest type, points
  std::string smallestText;
  std::set<std::string> words;
  WalkPageWords pageWords;
};

WalkSheets ReadSheets(const std::string& path) {
  WalkSheets sheets;
  if (!std::filesystem::exists(path)) return sheets;
  const PdfText pdf(path);
  sheets.pages = pdf.Pages();
  for (const PdfText::Word& w : pdf.Words()) {
    const bool on = w.xMin >= 0 && w.yMin >= 0 && w.xMax <= pdf.PageWidth() && w.yMax <= pdf.PageHeight();
    sheets.outside += on ? 0 : 1;
    sheets.words.insert(WalkWordText(w.text));
  }
  sheets.pageWords = WalkWordsByPage(pdf);
  const PdfText::Run smallest = pdf.SmallestRun();
  sheets.smallest = smallest.points;
  sheets.smallestText = smallest.text;
  return sheets;
}

// The POSTNET codes read off the file's pages (an envelope's turned upright).
int WalkDecodedCodes(const std::string& path, bool envelopes) {
  const PdfText pdf(path);
  int decoded = 0;
  for (int page = 1; page <= pdf.Pages(); ++page) {
    const GreyRaster raster = GreyRaster::Render(path, page, kWalkScanDpi);
    if (!raster.Ok()) continue;
    for (const PostnetScan::Code& code : PostnetScan::Find(envelopes ? raster.TurnedClockwise() : raster, kWalkScanDpi))
      decoded += code.digits.empty() ? 0 : 1;
  }
  return decoded;
}

// The words of each page of the open preview, drawn as the preview draws
// them onto a PDF file of the printout's page (scratch: that file).
WalkPageWords WalkPreviewWords(wxPrintout& printout, int pages, const std::string& scratch) {
  int width = 0, height = 0, ppiX = 0, ppiY = 0;
  printout.GetPageSizePixels(&width, &height);
  printout.GetPPIPrinter(&ppiX, &ppiY);
  if (width <= 0 || height <= 0 || ppiX <= 0 || ppiY <= 0) return {};
  const wxSize pixels(width * kPrinterDpi / ppiX, height * kPrinterDpi / ppiY);
  {
    PdfPages pdf(scratch, pixels.x * kPointsPerInch / kPrinterDpi, pixels.y * kPointsPerInch / kPrinterDpi,
                 kPrinterDpi);
    PrintoutDriver driver(printout, kPrinterDpi, pixels);
    for (int page = 1; page <= pages; ++page) {
      driver.PreviewPage(pdf.Dc(), page);
      pdf.EndPage();
    }
  }
  return WalkWordsByPage(PdfText(scratch));
}

// How many pages of a PDF do not carry the words of the preview's page.
int WalkPagesUnlikePreview(const WalkPageWords& printed, const WalkPageWords& preview) {
  int unlike = 0;
  for (size_t page = 0; page < std::max(printed.size(), preview.size()); ++page) {
    const bool same = page < printed.size() && page < preview.size() && printed[page] == preview[page];
    unlike += same ? 0 : 1;
  }
  return unlike;
}

// Answers every question of the print command's two passes with OK (print
// now, the sheets put back), noting each question.
class PassQuestionsAnswered : public wxModalDialogHook {
 public:
  PassQuestionsAnswered() { Register(); }
  ~PassQuestionsAnswered() override { Unregister(); }
  int Enter(wxDialog* dialog) override {
    if (!dynamic_cast<CPrintPassDialog*>(dialog)) return wxID_NONE;
    asked.push_back(dialog->GetId());
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
  std::vector<int> asked;
};

// The logical pages sheet n of a pass carries, left to right, as the page
// format places them: a booklet of `pages` pages (its outside or inside),
// two pages a side (fronts or backs), or one page a side (fronts or backs).
std::vector<int> PassSheetPages(const WalkRow& row, bool secondPass, int n, int pages) {
  std::vector<int> numbers;
  if (row.paper == std::string(kWalkBooklet)) {
    const int p = (pages + 3) / 4 * 4;
    numbers = secondPass ? std::vector<int>{2 * n, p - 2 * n + 1} : std::vector<int>{p - 2 * n + 2, 2 * n - 1};
  } else if (row.stock == std::string("Day-Timer Pages")) {
    numbers = secondPass ? std::vector<int>{4 * n, 4 * n - 2} : std::vector<int>{4 * n - 3, 4 * n - 1};
  } else {
    numbers = {secondPass ? 2 * n : 2 * n - 1};
  }
  std::erase_if(numbers, [pages](int page) { return page > pages; });
  return numbers;
}

class PrintoutWalkTest : public ReportPrintTest, public ::testing::WithParamInterface<WalkRow> {
 protected:
  // Prints the open preview through the print system's dialog, to the file
  // or (file empty) the held queue; the PDF written once it has the pages,
  // or once the print has ended.
  // With ranges, only those pages (numbered from 1, both ends included) are
  // chosen in the dialog; pages is then how many they are.
  std::string PrintThroughDialog(wxFrame& frame, const std::string& file, int pages,
                                 const std::vector<std::pair<int, int>>& ranges = {}) {
    ShownMessage shown;
    AnswerPrompt prompt(shown);
    const size_t spooledBefore = server_.SpooledFiles().size();
    bool chose = false;
    EXPECT_TRUE(PressPreviewPrint(frame, [&](GtkPrintUnixDialog* dialog) {
      if (!chose && !ranges.empty()) ChoosePages(dialog, ranges);
      chose = true;
      return file.empty() ? PrintOn(dialog, PrivatePrintServer::kHeldQueue) : PrintToFile(dialog, file);
    }));
    const auto output = [&]() -> std::string {
      if (!file.empty()) return file;
      const std::vector<std::string> spooled = server_.SpooledFiles();
      return spooled.size() > spooledBefore ? spooled.back() : std::string();
    };
    EXPECT_TRUE(PumpUntil([&] {
      const std::string path = output();
      return !path.empty() && std::filesystem::exists(path) && PdfText(path).Pages() == pages;
    })) << "waited for " << pages << " pages in " << (file.empty() ? "the queue" : file);
    return output();
  }

  // The first pass prints the preview's pages; each sheet of either pass
  // carries the pages its pass and place give it; the two passes print
  // every page once, on as many sheets each.
  static void ExpectPasses(const WalkRow& row, const std::vector<std::string>& passes, const WalkPageWords& preview) {
    ASSERT_EQ(passes.size(), 2u);
    const PdfText first(passes[0]), second(passes[1]);
    EXPECT_EQ(WalkPagesUnlikePreview(WalkWordsByPage(first), preview), 0) << "first-pass sheets unlike the preview's";
    EXPECT_EQ(second.Pages(), first.Pages());
    std::vector<int> everyPage;
    for (const PdfText* pass : {&first, &second})
      for (int n = 1; n <= pass->Pages(); ++n)
        for (int page : FooterPages(*pass, n)) everyPage.push_back(page);
    std::sort(everyPage.begin(), everyPage.end());
    const int pages = everyPage.empty() ? 0 : everyPage.back();
    ASSERT_GT(pages, 0) << "no page number on the sheets";
    std::vector<int> once(static_cast<size_t>(pages));
    for (int page = 1; page <= pages; ++page) once[static_cast<size_t>(page - 1)] = page;
    EXPECT_EQ(everyPage, once) << "every page printed once";
    for (int n = 1; n <= first.Pages(); ++n) {
      EXPECT_EQ(FooterPages(first, n), PassSheetPages(row, false, n, pages)) << "first pass, sheet " << n;
      EXPECT_EQ(FooterPages(second, n), PassSheetPages(row, true, n, pages)) << "second pass, sheet " << n;
    }
  }

  // The row's report prints each address's note below its fields, and two
  // addresses of the book have notes taller than a page; the words that
  // show those notes whole.
  std::vector<std::string> GiveLongNotes(const WalkRow& row) {
    CABReportClass definition;
    EXPECT_FALSE(definition.LoadAt(RowDefinitionPosition(row)).empty());
    CABAddrRecTemp tmpl;
    int position = 0;
    while (position < tmpl.GetCount() && tmpl.LoadAt(position) != definition.GetTemplateName()) ++position;
    EXPECT_LT(position, tmpl.GetCount()) << "the template " << definition.GetTemplateName();
    const int row = tmpl.GetRowCount();
    EXPECT_TRUE(tmpl.AddRows(1));
    for (int column = 0; column < tmpl.GetColumnCount(); ++column) tmpl.ClearCell(column, row);
    tmpl.SetCellField(0, row, kFieldNote);
    EXPECT_TRUE(tmpl.SaveAt(position));

    const std::map<std::string, WalkNote> notes = {{"Morgan", WalkSixtyParagraphs("m")},
                                                    {"Baker", WalkPagesLongParagraph("b")}};
    std::vector<std::string> markers;
    CABDatabase* db = Db();
    std::vector<int32_t> ids;
    // Each id is copied out: a reference would bind to the packed record.
    for (bool more = db->First(0); more; more = db->Next()) ids.push_back(int32_t{db->GetCurrent()->id});
    for (int32_t id : ids) {
      EXPECT_TRUE(db->GotoRecord(id));
      AddrRec& rec = *db->GetCurrent();
      const auto note = notes.find(std::string(rec.lastName, strnlen(rec.lastName, sizeof rec.lastName)));
      if (note == notes.end()) continue;
      EXPECT_LT(note->second.text.size(), sizeof rec.note);
      std::snprintf(rec.note, sizeof rec.note, "%s", note->second.text.c_str());
      EXPECT_TRUE(db->UpdateRecord());
      markers.insert(markers.end(), note->second.markers.begin(), note->second.markers.end());
    }
    EXPECT_EQ(markers.size(), 2 * 60 + 2 + 80u) << "both notes written";
    return markers;
  }

  PrivatePrintServer server_;
};

TEST_P(PrintoutWalkTest, PrintsThePreviewsPagesWholeOnTheQueueAndToAFile) {
  const WalkRow& row = GetParam();
  CaptureDefaultPrinter();
  ShownMessage warned;
  AnswerPrompt answering(warned);
  const WalkCallLog calls;
  UnshownCallWindows callWindows;
  std::unique_ptr<CPhoneLog> callLog;
  if (row.wizard == kWizardCallLog) {
    calls.Write(callWindows, home_.Path("PHONELOG.FIL"));
    callLog = std::make_unique<CPhoneLog>(callWindows);
    ASSERT_TRUE(callLog->Open(home_.Path("PHONELOG.FIL")));
  }
  const std::vector<std::string> noteMarkers =
      row.longNotes ? GiveLongNotes(row) : std::vector<std::string>();
  FinishedWizard wizard(row.wizard, [&row] { AdjustWalkJob(row); });
  Command(kCmdPrintPreview);
  const ShownPreview shown = PreviewShown();
  ASSERT_NE(shown.printout, nullptr) << "no preview";
  ASSERT_TRUE(PumpUntil([&shown] { return shown.printout->GetPageCount() > 0; })) << "waited for the preview's pages";
  wxFrame* frame = shown.frame;
  const int preview = shown.printout->GetPageCount();
  const std::string name = std::string(row.kind) + "-" + std::to_string(thePrintJob.definitionIndex);
  const std::string file = PrintThroughDialog(*frame, home_.Path(name + ".pdf"), preview);
  const std::string queued = PrintThroughDialog(*frame, "", preview);
  const WalkSheets onFile = ReadSheets(file), onQueue = ReadSheets(queued);
  const WalkPageWords previewWords = WalkPreviewWords(*shown.printout, preview, home_.Path(name + "-preview.pdf"));
  const int unlike = std::max(WalkPagesUnlikePreview(onFile.pageWords, previewWords),
                              WalkPagesUnlikePreview(onQueue.pageWords, previewWords));
  // A printout whose records run on over pages prints pages 3-4 alone as
  // the preview shows them (a job in passes prints its passes instead).
  const bool carries = row.longNotes || row.wizard == kWizardCallLog;
  int rangeUnlike = 0;
  if (carries && !InPasses(row) && preview >= 4) {
    const std::string range = PrintThroughDialog(*frame, home_.Path(name + "-3-4.pdf"), 2, {{3, 4}});
    const WalkPageWords pages34(previewWords.begin() + 2, previewWords.begin() + 4);
    rangeUnlike = WalkPagesUnlikePreview(ReadSheets(range).pageWords, pages34);
  }
  frame->Close(true);
  EXPECT_TRUE(PumpUntil([this] { return !view_->GetPreviewFrame(); })) << "waited for the preview to close";

  // A job in two passes prints them both with the print command.
  std::vector<std::string> passes;
  if (InPasses(row)) {
    const size_t before = server_.SpooledFiles().size();
    PassQuestionsAnswered questions;
    Command(kCmdPrint);
    EXPECT_EQ(questions.asked.size(), 2u) << "print now, then the sheets put back";
    EXPECT_TRUE(PumpUntil([&] { return server_.SpooledFiles().size() >= before + 2; })) << "waited for both passes";
    const std::vector<std::string> spooled = server_.SpooledFiles();
    for (size_t i = before; i < spooled.size(); ++i) passes.push_back(spooled[i]);
  }
  std::vector<WalkSheets> passSheets;
  for (const std::string& pass : passes) passSheets.push_back(ReadSheets(pass));

  int missing = 0;
  const bool addresses = row.wizard != kWizardReturnLabel && row.wizard != kWizardCardTracker &&
                         row.wizard != kWizardCallLog;
  const auto printed = [&](const std::string& word) {
    if (passSheets.empty()) return onQueue.words.count(word) > 0;
    return std::any_of(passSheets.begin(), passSheets.end(), [&](const WalkSheets& s) { return s.words.count(word) > 0; });
  };
  if (addresses)
    for (const std::string& last : ReportBook::LastNames()) missing += printed(last) ? 0 : 1;
  if (row.wizard == kWizardCallLog)
    for (const std::string& marker : calls.markers) missing += printed(marker) ? 0 : 1;
  for (const std::string& marker : noteMarkers) missing += printed(marker) ? 0 : 1;
  const bool floor = row.wizard == kWizardLabel || row.wizard == kWizardReturnLabel || row.wizard == kWizardEnvelope;
  const bool codes = thePrintJob.barCode != 0;
  const int decoded = codes && !queued.empty() ? WalkDecodedCodes(queued, row.wizard == kWizardEnvelope) : 0;
  int outside = onQueue.outside;
  double smallest = onQueue.smallest;
  for (const WalkSheets& pass : passSheets) {
    outside += pass.outside;
    smallest = std::min(smallest, pass.smallest);
  }

  std::ostringstream line;
  line << "| " << row.kind << " | " << row.stock << (*row.paper ? std::string(" as ") + row.paper : "")
       << " | " << WalkOptionText(row.option) << (row.longNotes ? ", long notes" : "") << " | " << preview << " / "
       << onFile.pages << " / " << onQueue.pages;
  for (const WalkSheets& pass : passSheets) line << " + " << pass.pages;
  line << " | " << unlike << " | " << missing << " | " << outside << " | " << smallest << " (\"" << onQueue.smallestText
       << "\") | " << (codes ? std::to_string(decoded) : "-") << " |";
  std::cout << line.str() << std::endl;

  EXPECT_EQ(onFile.pages, preview);
  EXPECT_EQ(onQueue.pages, preview);
  EXPECT_EQ(unlike, 0) << "pages whose words are not the preview's";
  EXPECT_EQ(rangeUnlike, 0) << "pages 3-4 printed alone unlike the preview's";
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(onFile.outside, 0);
  EXPECT_EQ(outside, 0);
  if (floor) {
    EXPECT_GE(onQueue.smallest, kWalkFloorPoints) << "\"" << onQueue.smallestText << "\"";
  }
  if (codes) {
    EXPECT_GT(decoded, 0);
  }
  if (InPasses(row)) ExpectPasses(row, passes, previewWords);
}

void PrintTo(const WalkRow& row, std::ostream* out) {
  *out << row.kind << ", " << row.stock << (*row.paper ? std::string(" as ") + row.paper : "") << ", "
       << WalkOptionText(row.option) << (row.longNotes ? ", long notes" : "");
}

std::string WalkRowName(const ::testing::TestParamInfo<WalkRow>& info) {
  std::string name = std::to_string(info.index) + "_" + info.param.kind;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PrintoutWalkTest, ::testing::ValuesIn(kWalkRows), WalkRowName);

}  // namespace
