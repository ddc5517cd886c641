#include <unistd.h>

#include <atomic>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/InstanceBus.h"
#include "tests/core/ui/FrameFixture.h"

namespace {

// A bus name of this test process alone, as tests share one session bus.
std::string UniqueBusName() { return "org.tovrane.KelvorTest.p" + std::to_string(getpid()); }

// Makes a client call from another thread while this one keeps the main loop
// (which answers the call) running.
std::optional<int> CallFromClient(const std::function<std::optional<int>()>& call) {
  std::optional<int> answer;
  std::atomic<bool> done = false;
  std::thread client([&] {
    answer = call();
    done = true;
  });
  while (!done) Pump(10);
  client.join();
  return answer;
}

class InstanceBusTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    ASSERT_TRUE(MakeFrame());
    CMainFrame::Hooks hooks;
    hooks.runCommandLine = [this](const std::string& text) { commands_.push_back(text); };
    hooks.openDocumentFile = [this](const std::string& path) { opened_.push_back(path); };
    frame_->SetHooks(hooks);
    if (!frame_->ListenForOtherPrograms(name_)) GTEST_SKIP() << "no session bus";
  }

  const std::string name_ = UniqueBusName();
  std::vector<std::string> commands_;
  std::vector<std::string> opened_;
};

TEST_F(InstanceBusTest, PingAnswersOne) {
  EXPECT_TRUE(frame_->IsListening());
  EXPECT_EQ(CallFromClient([&] { return InstanceBus::Ping(name_); }), 1);
}

TEST_F(InstanceBusTest, OpenToRunsTheCommandText) {
  EXPECT_EQ(CallFromClient([&] { return InstanceBus::OpenTo("-f /books/My Friends.AB2 -r Smi", name_); }), 1);
  ASSERT_TRUE(PumpUntil([&] { return !commands_.empty(); }));
  EXPECT_EQ(commands_[0], "-f /books/My Friends.AB2 -r Smi");

  // At most 200 characters are run.
  const std::string longText = "-f /" + std::string(300, 'x');
  EXPECT_EQ(CallFromClient([&] { return InstanceBus::OpenTo(longText, name_); }), 1);
  ASSERT_TRUE(PumpUntil([&] { return commands_.size() == 2; }));
  EXPECT_EQ(commands_[1], longText.substr(0, 200));
}

TEST_F(InstanceBusTest, CopyDataOpensOnlyAnExistingBook) {
  const std::string book = home_.Path("Friends.AB2");
  std::ofstream(book) << "book";
  struct Case {
    std::string path;
    int answer;
  } const cases[] = {
      {book, 1},
      {home_.Path("Missing.AB2"), 0},
      {home_.Root(), 0},  // a folder is no book
      {"/" + std::string(260, 'a'), 0},
      {"", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CallFromClient([&] { return InstanceBus::CopyData(c.path, name_); }), c.answer) << c.path.size();
  ASSERT_TRUE(PumpUntil([&] { return !opened_.empty(); }));
  // Each answered call has posted its opening by now: all of them have run
  // once the queue is empty.
  ASSERT_TRUE(PumpUntilQueueEmpty());
  EXPECT_EQ(opened_, std::vector<std::string>{book});
}

TEST_F(InstanceBusTest, ASecondHolderOfTheNameIsRefused) {
  InstanceBus second(InstanceBus::Handlers{}, name_);
  EXPECT_FALSE(second.Start());
  EXPECT_EQ(CallFromClient([&] { return InstanceBus::Ping(name_); }), 1);
}

TEST(InstanceBusClient, NobodyAnswersForAFreeName) {
  EXPECT_EQ(InstanceBus::Ping("org.tovrane.KelvorTest.nobody" + std::to_string(getpid())), std::nullopt);
}

}  // namespace
