#include <algorithm>
#include <map>
#include <random>

#include "core/store/ABConfigFile.h"
#include "kordex/Kordex32.h"
#include "tests/core/store/StoreCrashFixture.h"

using namespace std::chrono_literals;

namespace {

// When every layout id is taken, a new layout drops the oldest and moves the
// others down. A writer killed at any moment of that leaves either the
// layouts as they were or the shift complete with the new one: no layout
// twice, none lost, the run of ids without a gap.
TEST_F(StoreCrashFixture, AnInterruptedLayoutShiftLosesNothing) {
  FillLayouts(0);
  int seq = 1000;
  for (const auto delay : {0us, 2000us, 5000us, 10000us, 20000us, 40000us, 80000us, 160000us}) {
    const std::vector<int> old = StoredLayoutSeqs();
    ASSERT_EQ(old.size(), 1000u);
    RunAndKill(
        [&](const auto& report) {
          CABConfigFile config;
          if (config.PutBookLayout(CrashLayout(seq))) report({CrashAck::kLayout, 0, seq});
        },
        delay);
    std::vector<int> expected(old.begin() + 1, old.end());
    expected.push_back(seq);
    const std::vector<int> stored = StoredLayoutSeqs();
    EXPECT_TRUE(stored == old || stored == expected) << "killed after " << delay.count() << " us";
    ASSERT_EQ(IntegrityOf(ConfigFilePath()), "ok");
    ++seq;
  }
}

// The writer of the crash test: adds records to the book and stores a new
// layout after each (every layout id is taken, so each makes room first),
// reporting each write acknowledged to it.
void WriteUntilKilled(const std::string& book, int firstSeq, const std::function<void(const CrashAck&)>& report) {
  EngineSession engine;
  if (!engine.Started() || engine.Open(book) != kordex::kDone) _exit(1);
  AddrRec* rec = engine.Rec();
  CABConfigFile config;
  for (int seq = firstSeq;; ++seq) {
    engine.Call(kordex::kOpBlankRecord);
    std::snprintf(rec->lastName, sizeof rec->lastName, "R%07d", seq);
    std::memset(rec->note, 'a' + seq % 26, 3000);
    if (engine.Call(kordex::kOpAddRecord) == kordex::kDone) report({CrashAck::kRecord, rec->id, seq});
    if (config.PutBookLayout(CrashLayout(seq))) report({CrashAck::kLayout, 0, seq});
  }
}

// Every acknowledged record is in the book as written.
void ExpectRecords(const std::string& book, const std::vector<CrashAck>& records) {
  EngineSession engine;
  ASSERT_EQ(engine.Open(book), kordex::kDone);
  for (const CrashAck& ack : records) {
    ASSERT_EQ(engine.Call(kordex::kOpGotoRecord, 0, kordex::KordexValue(ack.id)), kordex::kDone)
        << "record " << ack.id << " lost";
    char name[16];
    std::snprintf(name, sizeof name, "R%07d", ack.seq);
    EXPECT_STREQ(engine.Rec()->lastName, name);
    EXPECT_EQ(engine.Rec()->note[2999], 'a' + ack.seq % 26);
  }
  engine.Call(kordex::kOpCloseFile, 0, book.c_str());
}

// Every layout acknowledged, among the newest 999 (older ones are dropped to
// make room), is found with its contents; the run holds no book twice.
void ExpectLayouts(const std::vector<int>& stored, const std::vector<int>& acknowledged) {
  std::set<int> distinct(stored.begin(), stored.end());
  EXPECT_EQ(stored.size(), 1000u);
  EXPECT_EQ(distinct.size(), stored.size()) << "a layout is stored twice";
  const size_t keep = std::min<size_t>(acknowledged.size(), 999);
  for (size_t n = acknowledged.size() - keep; n < acknowledged.size(); ++n)
    EXPECT_TRUE(distinct.count(acknowledged[n])) << "layout " << acknowledged[n] << " lost";
  CABConfigFile config;
  BookLayoutRec found{};
  if (!acknowledged.empty()) {
    ASSERT_TRUE(config.GetBookLayout(CrashLayoutPath(acknowledged.back()), found));
    const BookLayoutRec expected = CrashLayout(acknowledged.back());
    EXPECT_EQ(std::memcmp(found.path, expected.path, sizeof found.path), 0);
    EXPECT_EQ(+found.splitter[1], +expected.splitter[1]);
  }
}

// A writer of records and layouts killed at random moments, again and again:
// after each kill the book opens, every acknowledged record and layout is
// there, and both files pass SQLite's integrity check.
TEST_F(StoreCrashFixture, RandomKillsLoseNoAcknowledgedWrite) {
  const std::string book = home_.Path("Crash.AB2");
  ASSERT_EQ(EngineSession().Call(kordex::kOpCreateFile, 0, book.c_str()), kordex::kDone);
  FillLayouts(-1000);
  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, 150000);
  std::vector<CrashAck> records;
  std::vector<int> layouts;
  const int kills = CrashKills(20);
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    const auto delay = std::chrono::microseconds(delayUs(random));
    // The first record and its layout are awaited before the kill is timed.
    const auto acks =
        RunAndKill([&](const auto& report) { WriteUntilKilled(book, kill * 100000, report); }, delay, 2);
    for (const CrashAck& ack : acks) {
      if (ack.kind == CrashAck::kRecord) records.push_back(ack);
      if (ack.kind == CrashAck::kLayout) layouts.push_back(ack.seq);
    }
    SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay.count()) + " us, seed " +
                 std::to_string(seed));
    ExpectRecords(book, records);
    ExpectLayouts(StoredLayoutSeqs(), layouts);
    EXPECT_EQ(IntegrityOf(book), "ok");
    EXPECT_EQ(IntegrityOf(ConfigFilePath()), "ok");
  }
  EXPECT_FALSE(records.empty());
  EXPECT_FALSE(layouts.empty());
}

}  // namespace
