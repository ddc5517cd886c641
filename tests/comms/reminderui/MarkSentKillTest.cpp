// Mark Sent and Mark UnSent in a program killed (SIGKILL) at random moments,
// against the real reminder program: once the book's Event Reminder has
// opened again, every event and the card marks of the people it names agree
// (both written or neither), and no command the program had finished is
// lost.
//
// The killed program is this test program again, started with the
// environment below, so that it has a display and a bus connection of its
// own.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <strings.h>
#include <thread>

#include "comms/reminderui/DlgEventReminder.h"
#include "comms/reminders/PendingMarkSent.h"
#include "tests/comms/reminderui/ReminderBookFixture.h"

namespace {

// The environment variable that starts the killed program, with the pipe it
// acknowledges each finished command on, the number of commands done before
// it, the three event keys and the book, separated by blanks.
constexpr char kMarkKillProgram[] = "KV_MARK_KILL";
// Kills until this many fell in a Mark UnSent, within a limit of runs and of
// time: each run starts the marking program and opens the Event Reminder,
// seconds each on a busy machine (a minute in the sanitizer build), and the
// loop ends inside CTest's limit of 1,500 s. Three runs of four aim their
// kill at a Mark UnSent, the fourth at a Mark Sent, by the commands the
// program acknowledged. However the loop ends, at least kLeastUnsentKills,
// and a quarter of the kills, fell in a Mark UnSent.
constexpr int kUnsentKills = 30;
constexpr int kLeastUnsentKills = 10;
constexpr int kMostKills = 150;
constexpr std::chrono::seconds kKillBudget{400 * KV_TEST_SLOWNESS};
constexpr int kKillEvents = 3;
// The first year of the three events; one event per year.
constexpr int kKillFirstYear = 1999;
constexpr std::chrono::seconds kAckLimit{60 * KV_TEST_SLOWNESS};

using SentFlags = std::array<bool, kKillEvents>;

// The event of the n-th command: the three in turn.
int EventOfCommand(long n) { return static_cast<int>(n % kKillEvents); }

// Waits for one acknowledgement; false when none came in time.
bool ReadAck(int pipe) {
  pollfd ready{pipe, POLLIN, 0};
  char ack = 0;
  return poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(kAckLimit).count())) == 1 &&
         read(pipe, &ack, 1) == 1;
}

class MarkSentKill : public ReminderBookFixture {
 protected:
  void SetUp() override {
    ReminderBookFixture::SetUp();
    const std::string both = "Ann Lee\r" + std::to_string(annId_) + "\rBo Ray\r" + std::to_string(boId_) + "\r";
    // Bo has received a card each year: his mark goes between '2' and '3'.
    CardMarksRec marks{};
    ASSERT_TRUE(db_.LoadRecordInto(boId_, db_.GetCurrent()));
    db_.LoadCardMarksInto(boId_, &marks);
    for (int event = 0; event < kKillEvents; ++event) {
      db_.SetCardMark(kBirthdayList, kKillFirstYear + event, '2', &marks);
      keys_[event] = AddEvent(both, 1, {kKillFirstYear + event, 3, 5}, path_);
      ASSERT_GT(keys_[event], 0);
    }
    ASSERT_TRUE(db_.InsertCardMarksFor(db_.GetCurrent(), &marks));
    db_.CloseFile();
  }

  // Starts the program that marks until killed, lets it finish two commands,
  // and more until the next command is a Mark UnSent (unsent) or a Mark Sent,
  // then kills it after a random part of the time the last command took; the
  // number of commands it acknowledged. before: the flags when it started.
  long RunAndKill(std::mt19937& random, const SentFlags& before, bool unsent) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(ends[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      std::string program = std::to_string(ends[1]) + " " + std::to_string(done_);
      for (std::int32_t key : keys_) program += " " + std::to_string(key);
      setenv(kMarkKillProgram, (program + " " + path_).c_str(), 1);
      execl("/proc/self/exe", "mark-sent-kill", "--gtest_filter=MarkSentKillProgram.*", nullptr);
      _exit(127);
    }
    close(ends[1]);
    long acks = ReadAck(ends[0]);
    auto acked = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration round{};
    // The next command is a Mark UnSent when its event is sent now.
    while (acks >= 1 && (acks < 2 || After(before, acks)[EventOfCommand(done_ + acks)] != unsent)) {
      if (!ReadAck(ends[0])) break;
      ++acks;
      const auto now = std::chrono::steady_clock::now();
      round = now - acked;
      acked = now;
    }
    EXPECT_GE(acks, 2) << "the marking program did not finish two commands";
    const long roundMicros = std::chrono::duration_cast<std::chrono::microseconds>(round).count();
    std::uniform_int_distribution<long> moment(0, roundMicros);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the marking program ended by itself: " << status;
    char ack = 0;
    while (read(ends[0], &ack, 1) == 1) ++acks;
    close(ends[0]);
    return acks;
  }

  // The events' sent flags; whether each event agrees with both people's
  // marks of its year ('1' and '3' when sent, '0' and '2' when not).
  SentFlags Read(bool& whole) {
    SentFlags flags{};
    whole = true;
    for (int event = 0; event < kKillEvents; ++event) {
      flags[event] = driver_.LoadSent(keys_[event]) == 1;
      const int year = kKillFirstYear + event;
      whole = whole && Mark(annId_, year) == (flags[event] ? '1' : '0') &&
              Mark(boId_, year) == (flags[event] ? '3' : '2');
    }
    return flags;
  }
  // The flags after the commands from done_ to done_ + count.
  SentFlags After(SentFlags flags, long count) const {
    for (long n = done_; n < done_ + count; ++n) flags[EventOfCommand(n)] = !flags[EventOfCommand(n)];
    return flags;
  }

  std::array<std::int32_t, kKillEvents> keys_{};
  // The commands done so far, over all runs.
  long done_ = 0;
};

TEST_F(MarkSentKill, AKilledMarkLeavesEventAndMarksWholeOnceTheReminderOpens) {
  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  int between = 0, unsent = 0, run = 0;
  const auto started = std::chrono::steady_clock::now();
  const auto spent = [started] {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
  };
  for (; unsent < kUnsentKills && run < kMostKills && spent() < kKillBudget; ++run) {
    ASSERT_TRUE(db_.OpenFile(path_, ""));
    bool whole = false;
    const SentFlags before = Read(whole);
    ASSERT_TRUE(whole) << "run " << run << ", seed " << seed;
    db_.CloseFile();

    const long acks = RunAndKill(random, before, run % 4 != 3);
    ASSERT_GE(acks, 2) << "run " << run << ", seed " << seed;
    // The command the kill fell in: Mark UnSent when its event was sent.
    unsent += After(before, acks)[EventOfCommand(done_ + acks)];

    ASSERT_TRUE(db_.OpenFile(path_, ""));
    Read(whole);
    between += !whole;
    {
      CDlgEventReminder reopened(nullptr, Book(), true);
      ASSERT_TRUE(reopened.Open());
    }
    const SentFlags after = Read(whole);
    EXPECT_TRUE(whole) << "a mixed state, run " << run << ", seed " << seed;
    const bool finished = after == After(before, acks);
    const bool onePending = after == After(before, acks + 1);
    ASSERT_TRUE(finished || onePending) << "an acknowledged command lost, run " << run << ", seed " << seed;
    done_ += acks + onePending;
    db_.CloseFile();
  }
  std::cout << run << " kills in " << spent().count() << " s, " << unsent << " in a Mark UnSent; " << between
            << " fell between the two writes of a command\n";
  const std::string landed = std::to_string(unsent) + " of " + std::to_string(run) + " kills fell in a Mark UnSent in " +
                             std::to_string(spent().count()) + " s (budget " + std::to_string(kKillBudget.count()) +
                             " s), seed " + std::to_string(seed);
  EXPECT_GE(unsent, kLeastUnsentKills) << landed;
  EXPECT_GE(4 * unsent, run) << landed;
  ASSERT_TRUE(db_.OpenFile(path_, ""));
}

// The killed program: marks the three events in turn, sent and not sent,
// acknowledging each finished command, until it is killed. Only started by
// the test above.
TEST(MarkSentKillProgram, MarksUntilKilled) {
  const char* program = std::getenv(kMarkKillProgram);
  if (!program) GTEST_SKIP() << "started by MarkSentKill only";
  std::istringstream words(program);
  int ack = -1;
  long done = 0;
  std::array<std::int32_t, kKillEvents> keys{};
  words >> ack >> done >> keys[0] >> keys[1] >> keys[2] >> std::ws;
  std::string path;
  std::getline(words, path);
  CABAddressDatabase db;
  ASSERT_TRUE(db.StartSession(true));
  ASSERT_TRUE(db.OpenFile(path, ""));
  ProgramOptions options;
  CKelvorDocData data(options);
  data.SetDatabase(&db);
  const ReminderBook book{&db, &data, path, [&db](const std::string& name, bool) {
                            for (int n = 0; n < kCardListCount; ++n)
                              if (strcasecmp(name.c_str(), db.GetCardListTable()->lists[n].name) == 0) return n;
                            return -1;
                          }};
  CDlgEventReminder reminder(nullptr, book, true);
  ASSERT_TRUE(reminder.Open(true));
  for (long n = done;; ++n) {
    const std::int32_t key = keys[EventOfCommand(n)];
    reminder.MarkEventSent(key, reminder.Driver().LoadSent(key) == 1);
    const char finished = 'm';
    if (write(ack, &finished, 1) != 1) _exit(1);
  }
}

}  // namespace
