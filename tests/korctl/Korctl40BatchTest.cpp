/*
 * Tests that the writes of a batch reach a keyed file together or not at all. The fixture makes a
 * file with one committed record, changes it inside a batch on one block, and then looks at the
 * file through a second block opened afresh, so that what is checked is the file and not the
 * writer's own view. A batch is ended by commit, by cancel, by closing the block and by killing
 * the process. The last test covers the calls that are refused in the wrong state.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "korctl/Korctl40.h"
#include "tests/korctl/IdKey.h"
#include "tests/support/TempHome.h"

namespace {

class Korctl40BatchTest : public ::testing::Test {
 protected:
  // Record 1 is written outside a batch and so is committed at once. It is the state that a
  // dropped batch must fall back to.
  void SetUp() override {
    ASSERT_EQ(Korctl40::Create(&block_, path_.c_str(), kKcLevel, 3, kIdKey), kKcOk);
    ASSERT_EQ(Put(1, "kept"), kKcOk);
  }
  // Either block may be closed already. Close then returns an error code, which is ignored here.
  ~Korctl40BatchTest() override {
    for (KorctlBlock* b : {&block_, &other_}) Korctl40::Close(b);
  }

  // Writes through block_ unless another block is given, as the forked child does.
  int Put(uint32_t id, const std::string& data, KorctlBlock* block = nullptr) {
    return Korctl40::Replace(block ? block : &block_, 1, &id, 0, data.data(), static_cast<int32_t>(data.size()));
  }
  int Remove(uint32_t id) { return Korctl40::Delete(&block_, 1, &id, 0); }
  // The record as an independent opening of the file reads it.
  std::string ReadElsewhere(uint32_t id) {
    if (Korctl40::Open(&other_, path_.c_str(), kKcLevel, 1, kIdKey) != kKcOk) return "<no open>";
    char buffer[32] = {};
    const int result = Korctl40::Read(&other_, 1, &id, 0, buffer, sizeof buffer - 1);
    Korctl40::Close(&other_);
    // A failed read comes back as its code in angle brackets, so "<-1>" stands for a record that
    // is not found and cannot be mistaken for the data used here.
    return result == kKcOk ? std::string(buffer, static_cast<size_t>(other_.length)) : "<" + std::to_string(result) + ">";
  }
  // Makes changes in a batch: rewrites 1, adds 2 and 3.
  void ChangeInBatch() {
    ASSERT_EQ(Korctl40::BeginBatch(&block_), kKcOk);
    ASSERT_EQ(Put(1, "changed"), kKcOk);
    ASSERT_EQ(Put(2, "two"), kKcOk);
    ASSERT_EQ(Put(3, "three"), kKcOk);
  }
  void ExpectUnchanged() {
    EXPECT_EQ(ReadElsewhere(1), "kept");
    EXPECT_EQ(ReadElsewhere(2), "<-1>");
    EXPECT_EQ(ReadElsewhere(3), "<-1>");
  }

  // Declared before path_, whose initializer uses it.
  TempHome home_;
  std::string path_ = home_.Path("keyed.dat");
  KorctlBlock block_{};
  KorctlBlock other_{};
};

TEST_F(Korctl40BatchTest, CommitKeepsEveryWriteOfTheBatch) {
  ChangeInBatch();
  ASSERT_EQ(Remove(3), kKcOk);
  EXPECT_EQ(Korctl40::CommitBatch(&block_), kKcOk);
  EXPECT_EQ(ReadElsewhere(1), "changed");
  EXPECT_EQ(ReadElsewhere(2), "two");
  EXPECT_EQ(ReadElsewhere(3), "<-1>");
  // After the batch every write is committed on its own again.
  ASSERT_EQ(Put(4, "four"), kKcOk);
  EXPECT_EQ(ReadElsewhere(4), "four");
}

TEST_F(Korctl40BatchTest, CancelAndCloseDropTheBatch) {
  ChangeInBatch();
  EXPECT_EQ(Korctl40::CancelBatch(&block_), kKcOk);
  ExpectUnchanged();

  // Cancel ends the batch but leaves the block open, so a second batch can begin on it.
  ChangeInBatch();
  EXPECT_EQ(Korctl40::Close(&block_), kKcOk);
  ExpectUnchanged();
}

TEST_F(Korctl40BatchTest, AProcessKilledInABatchLeavesTheFileAsItWas) {
  // Closed before the fork so that parent and child share no open handle. The child opens the file
  // for itself.
  ASSERT_EQ(Korctl40::Close(&block_), kKcOk);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    KorctlBlock block{};
    const bool ok = Korctl40::Open(&block, path_.c_str(), kKcLevel, 2, kIdKey) == kKcOk &&
                    Korctl40::BeginBatch(&block) == kKcOk && Put(1, "changed", &block) == kKcOk &&
                    Put(2, "two", &block) == kKcOk;
    // _exit leaves without running the parent's destructors or test code in the child. The parent
    // notices the failure because the child then did not end by a signal.
    if (!ok) _exit(1);
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ExpectUnchanged();
}

TEST_F(Korctl40BatchTest, BatchMisuseIsRefused) {
  EXPECT_EQ(Korctl40::CommitBatch(&block_), kKcBatchState);
  EXPECT_EQ(Korctl40::CancelBatch(&block_), kKcBatchState);
  ASSERT_EQ(Korctl40::BeginBatch(&block_), kKcOk);
  EXPECT_EQ(Korctl40::BeginBatch(&block_), kKcBatchState);
  EXPECT_EQ(Korctl40::CommitBatch(&block_), kKcOk);
  EXPECT_EQ(Korctl40::BeginBatch(nullptr), kKcBadArgument);
  // other_ has not been opened yet at this point.
  EXPECT_EQ(Korctl40::BeginBatch(&other_), kKcNotOpen);

  ASSERT_EQ(Korctl40::Open(&other_, path_.c_str(), kKcLevel, 1, kIdKey), kKcOk);
  EXPECT_EQ(Korctl40::BeginBatch(&other_), kKcReadOnly);
}

}  // namespace
