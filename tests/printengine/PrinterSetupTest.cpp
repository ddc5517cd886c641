#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "printengine/PrintEngine.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/RecordingCanvas.h"
#include "tests/printengine/PrintJobFixture.h"
#include "tests/support/PrivatePrintServer.h"

namespace {

// A printer object whose only part here is the printer set-up.
class PaperOnlyPrinter : public CPrintEngine {
 public:
  PaperOnlyPrinter() : CPrintEngine(thePrintJob) {}

 private:
  void DrawRecord(CPrintCanvas&, CKelvorDocData&, const PrintRect&) override {}
};

constexpr int kLetter = 1, kLegal = 5, kEnvelope9 = 19, kEnvelope10 = 20, kNoSuchSize = 99;
constexpr int kInches = 254;  // tenths of a millimetre

const char kNotOffered[] = "WARNING: Paper size is not supported by current printer - unexpected output";
const char kNotReset[] = "WARNING: unable to reset printer device - unexpected output";

}  // namespace

// The printer set-up against queues of a print server of the test's own:
// "Tray" offers letter and #10 envelopes from two trays, "Manual" the same
// from a tray and a manual feed, "Held" (a raw queue) says nothing about its
// paper.
class PrinterSetupTest : public testing::Test {
 protected:
  void SetUp() override {
    server_.AddPaperQueue("Tray", {"Tray1", "Tray2"});
    server_.AddPaperQueue("Manual", {"Tray1", "Manual"});
  }
  void TearDown() override {
    thePrintJob = PrintJobSettings{};
    theEnvelopePaperFlag = 0;
  }

  PrivatePrintServer server_;
};

TEST_F(PrinterSetupTest, ThePaperIsCheckedAgainstWhatTheQueueOffers) {
  struct Case {
    const char* queue;
    bool preview;
    bool portrait;
    int code;
    int feed;
    int result;           // what SetPrinterPaper returns
    const char* message;  // the one message shown, or none
    bool set;             // the printer is set up ...
    bool setPortrait;     // ... to this orientation
    int setCode;          // ... and paper
    bool envelope;        // theEnvelopePaperFlag
  };
  const Case cases[] = {
      {"Tray", false, true, kLetter, 0, 1, nullptr, true, true, kLetter, false},
      {"Tray", false, false, kLetter, 0, 1, nullptr, true, false, kLetter, false},
      // A size the printer does not offer: a warning, and the job goes on with it.
      {"Tray", false, true, kLegal, 0, 1, kNotOffered, true, true, kLegal, false},
      // An envelope without a manual or envelope source goes onto letter,
      // portrait for the horizontal feeds (not in preview), else landscape.
      {"Tray", false, true, kEnvelope10, 0, 1, nullptr, true, true, kLetter, true},
      {"Tray", false, false, kEnvelope10, 3, 1, nullptr, true, false, kLetter, true},
      {"Tray", true, true, kEnvelope10, 0, 1, nullptr, true, false, kLetter, true},
      // Envelope paper lies long side across, as the envelope is drawn,
      // whatever the feed.
      {"Manual", false, true, kEnvelope10, 0, 1, nullptr, true, false, kEnvelope10, true},
      {"Manual", false, false, kEnvelope10, 3, 1, nullptr, true, false, kEnvelope10, true},
      {"Manual", true, true, kEnvelope10, 0, 1, nullptr, true, false, kEnvelope10, true},
      {"Manual", false, true, kEnvelope9, 0, 1, kNotOffered, true, false, kEnvelope9, true},
      // A queue that says nothing of its paper takes every size.
      {PrivatePrintServer::kHeldQueue, false, true, kLegal, 0, 1, nullptr, true, true, kLegal, false},
      {PrivatePrintServer::kHeldQueue, false, true, kEnvelope10, 0, 1, nullptr, true, false, kEnvelope10, true},
      // A portrait letter preview leaves the printer alone.
      {"Tray", true, true, kLetter, 0, 0, nullptr, false, true, kLetter, false},
      {"Tray", true, false, kLetter, 0, 1, nullptr, true, false, kLetter, false},
      // Only the orientation.
      {"Tray", false, false, -1, 0, 1, nullptr, true, false, -1, false},
      // A size without measures cannot be put on the printer.
      {"Tray", false, true, kNoSuchSize, 0, 1, kNotReset, false, true, kLetter, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.queue) + " code " + std::to_string(c.code) + (c.preview ? " preview" : ""));
    std::strncpy(thePrintJob.deviceName, c.queue, sizeof thePrintJob.deviceName - 1);
    thePrintJob.feedPosition = c.feed;
    theEnvelopePaperFlag = 0;
    PrintLog log;
    PaperOnlyPrinter printer;
    CRecordingCanvas canvas;
    PrintPageInfo info;
    info.preview = c.preview;
    EXPECT_EQ(printer.SetPrinterPaper(canvas, info, c.portrait, c.code, 0, 0), c.result);
    EXPECT_EQ(log.messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    const PrinterPaper& paper = printer.GetPrinterPaper();
    EXPECT_EQ(paper.set, c.set);
    if (c.set) {
      EXPECT_EQ(paper.portrait, c.setPortrait);
      EXPECT_EQ(paper.paperCode, c.setCode);
    }
    EXPECT_EQ(theEnvelopePaperFlag, c.envelope ? 1 : 0);
  }
}

// A user-defined size goes on the printer with its measures; the queue
// "Tray" takes no custom sizes.
TEST_F(PrinterSetupTest, AUserDefinedSizeKeepsItsMeasures) {
  std::strncpy(thePrintJob.deviceName, "Tray", sizeof thePrintJob.deviceName - 1);
  PrintLog log;
  PaperOnlyPrinter printer;
  CRecordingCanvas canvas;
  PrintPageInfo info;
  EXPECT_EQ(printer.SetPrinterPaper(canvas, info, true, kPaperUserDefined, 3 * kInches, 4 * kInches), 1);
  EXPECT_EQ(log.messages, std::vector<std::string>{kNotOffered});
  const PrinterPaper& paper = printer.GetPrinterPaper();
  EXPECT_EQ(paper.paperCode, kPaperUserDefined);
  EXPECT_EQ(paper.lengthTenthsMm, 3 * kInches);
  EXPECT_EQ(paper.widthTenthsMm, 4 * kInches);
}
