// Every printout kind as a user prints it: the wizard's Finish opens Print
// Preview, whose Print opens the print system's dialog, printed once to a
// file (the dialog's "Print to File") and once into the held queue of a
// print server of the test's own. Each row reads both PDFs: as many pages as
// the preview shows, every address of the book printed (where the printout
// prints addresses), no word outside its page, the smallest type (never
// below 6 points on labels and envelopes) and, with bar codes, the codes
// read back off the queue's pages. Each row also prints itself as a line of
// the walk's table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <ostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "printdefs/ABReportKinds.h"
#include "platform/ProgramFolders.h"
#include "printwizard/PrintWizardKind.h"
#include "tests/browser/print/FinishedWizard.h"
#include "tests/browser/print/PreviewPrintDialog.h"
#include "tests/browser/print/ReportPrintFixture.h"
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
enum class WalkOption { None, BarCode, ReturnAddress, ReturnAndPicture, BarCodeReturnAndPicture };

struct WalkRow {
  const char* kind;
  PrintWizardKind wizard;
  const char* stock;  // the saved definition's name
  WalkOption option;
  // A paper the stock definition is given; empty: its own.
  const char* paper = "";
};

const char* WalkOptionText(WalkOption option) {
  switch (option) {
    case WalkOption::None: return "-";
    case WalkOption::BarCode: return "bar code";
    case WalkOption::ReturnAddress: return "return address";
    case WalkOption::ReturnAndPicture: return "return address, picture";
    case WalkOption::BarCodeReturnAndPicture: return "bar code, return address, picture";
  }
  return "";
}

const WalkRow kWalkRows[] = {
    {"report", kWizardReport, "Address Book - 1 Column", WalkOption::None},
    {"report", kWizardReport, "Address Book - 3 Columns", WalkOption::None},
    {"report", kWizardReport, "Address Book - All Fields", WalkOption::None},
    {"report", kWizardReport, "Phone List - Large Print", WalkOption::None},
    {"organiser pages", kWizardReport, "Day-Timer Pages", WalkOption::None},
    {"organiser pages", kWizardReport, "Day-Timer Pages", WalkOption::None, "Day-Timer 29010 (5.5 x 8.5 in. Wide)"},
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
    case kWizardEnvelope: return WalkDefinitionPosition<CABEnvelopeClass>(row.stock);
    case kWizardLabel:
    case kWizardReturnLabel: return WalkDefinitionPosition<CABLabelClass>(row.stock);
    default: return WalkDefinitionPosition<CABReportClass>(row.stock);
  }
}

bool OneOf(WalkOption option, WalkOption either, WalkOption other) { return option == either || option == other; }

// Gives the job's saved definition that paper.
template <class Definition>
void GivePaper(const std::string& paper) {
  Definition definition;
  ASSERT_FALSE(definition.LoadAt(thePrintJob.definitionIndex).empty());
  definition.SetPaperName(paper);
  ASSERT_TRUE(definition.SaveAt(thePrintJob.definitionIndex));
}

// The job of the row, after the wizard's Finish: every listed address, the
// row's definition and options.
void AdjustWalkJob(const WalkRow& row) {
  thePrintJob.addressRange = kRangeListed;
  thePrintJob.definitionIndex = RowDefinitionPosition(row);
  thePrintJob.barCode = OneOf(row.option, WalkOption::BarCode, WalkOption::BarCodeReturnAndPicture) ? 1 : 0;
  const bool returnAddress = row.option != WalkOption::None && row.option != WalkOption::BarCode;
  std::snprintf(thePrintJob.returnText, sizeof thePrintJob.returnText, "%s", returnAddress ? kWalkReturnText : "");
  const bool picture = OneOf(row.option, WalkOption::ReturnAndPicture, WalkOption::BarCodeReturnAndPicture);
  const std::string path = picture ? ProgramFolders::ResourceDir() + "graphics/images.wmf" : "";
  std::snprintf(thePrintJob.picturePath, sizeof thePrintJob.picturePath, "%s", path.c_str());
  thePrintJob.returnLabelCount = 2;
  thePrintJob.linesPerLabel = 0;
  thePrintJob.feedPosition = 0;
  if (*row.paper) {
    if (row.wizard == kWizardEnvelope)
      GivePaper<CABEnvelopeClass>(row.paper);
    else
      GivePaper<CABReportClass>(row.paper);
  }
}

// What one printed PDF shows.
struct WalkSheets {
  int pages = 0;
  int outside = 0;          // words not wholly on their page
  double smallest = 0;      // the smallest type, points
  std::string smallestText;
  std::set<std::string> words;
};

WalkSheets ReadSheets(const std::string& path) {
  WalkSheets sheets;
  if (!std::filesystem::exists(path)) return sheets;
  const PdfText pdf(path);
  sheets.pages = pdf.Pages();
  for (const PdfText::Word& w : pdf.Words()) {
    const bool on = w.xMin >= 0 && w.yMin >= 0 && w.xMax <= pdf.PageWidth() && w.yMax <= pdf.PageHeight();
    sheets.outside += on ? 0 : 1;
    std::string word = w.text;
    word.erase(std::remove(word.begin(), word.end(), ','), word.end());
    sheets.words.insert(word);
  }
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

class PrintoutWalkTest : public ReportPrintTest, public ::testing::WithParamInterface<WalkRow> {
 protected:
  // Prints the open preview through the print system's dialog, to the file
  // or (file empty) the held queue; the PDF written once it has the pages,
  // or once the print has ended.
  std::string PrintThroughDialog(wxFrame& frame, const std::string& file, int pages) {
    ShownMessage shown;
    AnswerPrompt prompt(shown);
    const size_t spooledBefore = server_.SpooledFiles().size();
    EXPECT_TRUE(PressPreviewPrint(frame, [&](GtkPrintUnixDialog* dialog) {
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

  PrivatePrintServer server_;
};

TEST_P(PrintoutWalkTest, PrintsThePreviewsPagesWholeOnTheQueueAndToAFile) {
  const WalkRow& row = GetParam();
  CaptureDefaultPrinter();
  ShownMessage warned;
  AnswerPrompt answering(warned);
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

  const bool addresses = row.wizard != kWizardReturnLabel && row.wizard != kWizardCardTracker;
  int missing = 0;
  if (addresses) {
    for (const std::string& last : ReportBook::LastNames()) missing += onQueue.words.count(last) ? 0 : 1;
  }
  const bool floor = row.wizard == kWizardLabel || row.wizard == kWizardReturnLabel || row.wizard == kWizardEnvelope;
  const bool codes = thePrintJob.barCode != 0;
  const int decoded = codes && !queued.empty() ? WalkDecodedCodes(queued, row.wizard == kWizardEnvelope) : 0;

  std::ostringstream line;
  line << "| " << row.kind << " | " << row.stock << (*row.paper ? std::string(" as ") + row.paper : "")
       << " | " << WalkOptionText(row.option) << " | " << preview << " / " << onFile.pages << " / " << onQueue.pages
       << " | " << missing << " | " << onQueue.outside << " | " << onQueue.smallest << " (\"" << onQueue.smallestText
       << "\") | " << (codes ? std::to_string(decoded) : "-") << " |";
  std::cout << line.str() << std::endl;

  EXPECT_EQ(onFile.pages, preview);
  EXPECT_EQ(onQueue.pages, preview);
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(onFile.outside, 0);
  EXPECT_EQ(onQueue.outside, 0);
  if (floor) {
    EXPECT_GE(onQueue.smallest, kWalkFloorPoints) << "\"" << onQueue.smallestText << "\"";
  }
  if (codes) {
    EXPECT_GT(decoded, 0);
  }
  frame->Close(true);
  EXPECT_TRUE(PumpUntil([this] { return !view_->GetPreviewFrame(); })) << "waited for the preview to close";
}

void PrintTo(const WalkRow& row, std::ostream* out) {
  *out << row.kind << ", " << row.stock << (*row.paper ? std::string(" as ") + row.paper : "") << ", "
       << WalkOptionText(row.option);
}

std::string WalkRowName(const ::testing::TestParamInfo<WalkRow>& info) {
  std::string name = std::to_string(info.index) + "_" + info.param.kind;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PrintoutWalkTest, ::testing::ValuesIn(kWalkRows), WalkRowName);

}  // namespace
