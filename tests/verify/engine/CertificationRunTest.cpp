/*
 * Tests a whole certification run on a file of fixed-size records behind a header. The run asks
 * the postal library about each record, writes the matched ones back in place and lists the others
 * in a report; the status window is pumped on the way and can stop the run. The fixture sets the
 * database path, RunFile writes the file and runs it, and Record reads the result back.
 * FillSummary then carries the counts into the summary form.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempHome.h"
#include "tests/verify/StageIIFixture.h"
#include "verify/ams/Ams.h"
#include "verify/engine/CertificationRun.h"
#include "verify/engine/VerifyJob.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A status window whose Cancel is pressed at its nth pump.
class TestStatus : public CCertificationRun::Status {
 public:
  void Pump() override { ++pumps; }
  // With cancelAtPump at 0 there is no cancel. Once the count is reached, the cancel holds for
  // later pumps too.
  bool IsCancelled() override { return cancelAtPump > 0 && pumps >= cancelAtPump; }
  void Advance() override { ++advanced; }
  int pumps = 0;
  int advanced = 0;
  int cancelAtPump = 0;
};

class CertificationRunTest : public testing::Test {
 protected:
  void SetUp() override { AmsSetDatabasePath(KV_AMS_FIXTURE_DB); }
  void TearDown() override { AmsSetDatabasePath(nullptr); }

  CCertificationRun::Counts RunFile(int records) {
    StageIIFixture::Write(test_, records);
    CCertificationRun run(job_, status_);
    return run.Run(test_, report_, 42);
  }
  // The header takes the first kSize bytes, so record 0 starts at kSize. A record is 400 bytes and
  // the line end, 402 in all, which puts record 1 at 804.
  std::string Record(int n) const { return FileText(test_).substr(StageIIRecord::kSize * (n + 1), StageIIRecord::kSize); }

  // Must stay before the two paths, as members are built in the order of declaration and both
  // paths come from it.
  TempHome home_;
  std::string test_ = home_.Path("stage2.dat");
  std::string report_ = home_.Path("STAGE_II.TXT");
  CVerifyJob job_;
  TestStatus status_;
};

// The 42 days are the number RunFile passes to the run.
std::string Header() {
  return "*************** StageII Output File  " + CVerifyJob::FormatDateProcessed() +
         " ***************\n***************    USPS AMS will expire in 42 days    ***************\n";
}

}  // namespace

TEST_F(CertificationRunTest, MatchedRecordsAreRewrittenAndTheOthersReported) {
  const CCertificationRun::Counts counts = RunFile(3);
  EXPECT_EQ(counts.read, 3);
  EXPECT_EQ(counts.rewritten, 2);
  EXPECT_EQ(counts.zip4, 2);
  EXPECT_EQ(counts.deliveryPoint, 2);
  EXPECT_EQ(counts.zip5, 2);
  EXPECT_EQ(counts.carrierRoute, 2);
  EXPECT_FALSE(counts.cancelled);
  EXPECT_EQ(status_.advanced, 3);

  // The first record: answers in place, bytes 0-19 and 375-399 as read with
  // their zero bytes as blanks.
  const std::string first = Record(0);
  ASSERT_EQ(first.size(), StageIIRecord::kSize);
  std::string kept = StageIIFixture::Kept(0, 0, 20);
  // Record 0 has zero bytes at 3 and 380. A rewritten record carries blanks there, so the expected
  // bytes are changed to match.
  kept[3] = ' ';
  EXPECT_EQ(first.substr(0, 20), kept);
  kept = StageIIFixture::Kept(0, 375, 400);
  kept[380 - 375] = ' ';
  EXPECT_EQ(first.substr(375, 25), kept);
  // ZIP code 12345, add-on 1002, delivery point 129 and route C001 stand without gaps: 5 + 4 + 3 +
  // 4 bytes.
  EXPECT_EQ(first.substr(20, 16), "123451002129C001");
  EXPECT_EQ(first.substr(36, 30), std::string("ANYTOWN") + std::string(21, ' ') + "NY");
  EXPECT_EQ(first.substr(66, 28), std::string(28, ' '));  // the organisation answer is for "PR" only
  EXPECT_EQ(first.substr(94, 40), "ANN LEE" + std::string(33, ' '));
  EXPECT_EQ(first.substr(134, 64), "12 MAIN ST" + std::string(54, ' '));
  EXPECT_EQ(first.substr(198, 14), "ANN LEE       ");
  EXPECT_EQ(first.substr(373, 2), "AK");
  EXPECT_EQ(first.substr(400), "\r\n");

  // The second, asked again with " N " for " NORTH ".
  EXPECT_EQ(Record(1).substr(20, 16), "123454001127R001");
  EXPECT_EQ(Record(1).substr(134, 20), "12 N WEST END AVE   ");

  // The third is unchanged, zero bytes and all, and listed in the report.
  EXPECT_EQ(Record(2), StageIIFixture::RecordBytes(2, StageIIFixture::Records()[2]));
  EXPECT_EQ(FileText(report_), Header() +
                                   "------------ Given Data ------------\n"
                                   "CY DUNN\n99 PINE ST\nANYTOWN NY 12345\nC\n"
                                   "---------- Data Retrieved ----------\n"
                                   "!!! Address Not Found !!!\n"
                                   "CY DUNN\n99 PINE ST\n"
                                   "------------------------------------\n");
  EXPECT_EQ(job_.GetLastResult(), "Address Not Found");

  CCertificationRun::FillSummary(counts, job_);
  const CPS3553Data form = job_.GetPS3553Data();
  EXPECT_EQ(form.Get(CPS3553Data::kRecordsSubmitted), "3");
  EXPECT_EQ(form.Get(CPS3553Data::kZip4Coded), "2");
  // Two of three is 66.67 percent; the fraction is cut, not rounded.
  EXPECT_EQ(form.Get(CPS3553Data::kZip4Percent), "66%");
  EXPECT_EQ(form.Get(CPS3553Data::kCarrierRoutePercent), "66%");
}

TEST_F(CertificationRunTest, AHeaderOnlyFileAsksNothing) {
  CPS3553Data& form = job_.PS3553();
  // PS3553 gives a reference, so this sets the job's own form. With no record read there is
  // nothing to divide by, and the percent must still read 0% after FillSummary.
  form.Set(CPS3553Data::kZip4Percent, "0%");
  const CCertificationRun::Counts counts = RunFile(0);
  EXPECT_EQ(counts.read, 0);
  EXPECT_EQ(FileText(report_), Header());
  CCertificationRun::FillSummary(counts, job_);
  EXPECT_EQ(job_.GetPS3553Data().Get(CPS3553Data::kRecordsSubmitted), "0");
  EXPECT_EQ(job_.GetPS3553Data().Get(CPS3553Data::kZip4Percent), "0%");
}

// A cancel once the first record is done (the third pump: before it, after
// reading it, after it): it stays rewritten and is counted; the rest is left
// as it was.
TEST_F(CertificationRunTest, ACancelKeepsWhatWasRewrittenAndCountsIt) {
  status_.cancelAtPump = 3;
  const CCertificationRun::Counts counts = RunFile(3);
  EXPECT_TRUE(counts.cancelled);
  EXPECT_EQ(counts.read, 1);
  EXPECT_EQ(counts.rewritten, 1);
  EXPECT_EQ(Record(0).substr(20, 16), "123451002129C001");
  EXPECT_EQ(Record(1), StageIIFixture::RecordBytes(1, StageIIFixture::Records()[1]));
}

TEST_F(CertificationRunTest, AFileThatCannotBeOpenedCountsNothing) {
  // The run is built by hand because RunFile would create the file that has to be missing here.
  CCertificationRun run(job_, status_);
  const CCertificationRun::Counts counts = run.Run(home_.Path("missing.dat"), report_, 42);
  EXPECT_EQ(counts.read, 0);
}
