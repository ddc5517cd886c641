#pragma once

// Crash tests of the stored files: a child process writes to an address book
// and to "ab6.cfg" and is killed (SIGKILL) at a chosen moment; the test then
// checks what the files hold. The child reports every write acknowledged to
// it through a pipe.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/record/ConfigRecords.h"
#include "kordex/Kordex32.h"
#include "korctl/Korctl40.h"
#include "platform/ProgramFolders.h"
#include "tests/korctl/IdKey.h"
#include "tests/support/TempHome.h"

// One write the child was told is done.
struct CrashAck {
  enum Kind : int32_t { kRecord = 1, kLayout = 2 };
  int32_t kind;
  int32_t id;   // the record's id (records)
  int32_t seq;  // the number the written content was made from
};

// How many times a crash test kills its writer: KV_CRASH_KILLS, or the
// test's own number unless set (longer runs set more).
inline int CrashKills(int unlessSet) {
  const char* text = std::getenv("KV_CRASH_KILLS");
  const int kills = text ? std::atoi(text) : 0;
  return kills > 0 ? kills : unlessSet;
}

inline std::string CrashLayoutPath(int seq) {
  char name[64];
  std::snprintf(name, sizeof name, "/home/user/Books/book%07d.abk", seq);
  return name;
}

// A layout whose every field follows from its book's number.
inline BookLayoutRec CrashLayout(int seq) {
  BookLayoutRec layout{};
  std::strncpy(layout.path, CrashLayoutPath(seq).c_str(), sizeof layout.path - 1);
  for (int i = 0; i < kCfgColumnCount; ++i) layout.browser.widths[i] = seq + i;
  layout.splitter[0] = seq;
  layout.splitter[1] = -seq;
  return layout;
}

inline bool SameColumns(const BookLayoutRec& layout, int seq) {
  const BookLayoutRec expected = CrashLayout(seq);
  return std::memcmp(&layout.browser, &expected.browser, sizeof layout.browser) == 0;
}

inline std::string ConfigFilePath() { return ProgramFolders::DataDir() + "ab6.cfg"; }

// "PRAGMA integrity_check" on the file, through a connection that may write
// (which rolls back what a crash left half done); "ok" when sound.
inline std::string IntegrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return verdict;
}

// A session with the address-book engine for the life of the object.
class EngineSession {
 public:
  EngineSession() { started_ = Call(kordex::kOpStartSession) == kordex::kDone; }
  ~EngineSession() {
    kordex::EndSession(context_);
    if (rec_) delete rec_->ext;
    delete rec_;
  }
  EngineSession(const EngineSession&) = delete;
  EngineSession& operator=(const EngineSession&) = delete;

  int Call(int op, int32_t param = 0, const void* buffer = nullptr) {
    return KordexEntry(&context_, &rec_, op, param, const_cast<void*>(buffer));
  }
  int Open(const std::string& path) {
    kordex::OpenRequest request;
    request.path = path.c_str();
    return Call(kordex::kOpOpenFile, 0, &request);
  }
  bool Started() const { return started_; }
  AddrRec* Rec() const { return rec_; }

 private:
  int32_t context_ = 0;
  AddrRec* rec_ = nullptr;
  bool started_ = false;
};

class StoreCrashFixture : public ::testing::Test {
 protected:
  // The layouts stored at ids from the first, in order, as book numbers (-1
  // for a record that is no layout of this test); stops at the first gap.
  static std::vector<int> StoredLayoutSeqs() {
    std::vector<int> seqs;
    KorctlBlock block{};
    if (Korctl40::Open(&block, ConfigFilePath().c_str(), kKcLevel, 1, kIdKey) != kKcOk) return seqs;
    for (uint32_t id = kCfgFirstLayoutId; id <= kCfgLastLayoutId; ++id) {
      BookLayoutRec layout{};
      if (Korctl40::Read(&block, 1, &id, 0, &layout, sizeof layout) != kKcOk) break;
      int seq = -1;
      if (std::sscanf(layout.path, "/home/user/Books/book%d.abk", &seq) != 1 || !SameColumns(layout, seq)) seq = -1;
      seqs.push_back(seq);
    }
    Korctl40::Close(&block);
    return seqs;
  }

  // Fills every layout id, books first..first+999, in one batch.
  static void FillLayouts(int first) {
    KorctlBlock block{};
    std::filesystem::create_directories(ProgramFolders::DataDir());
    ASSERT_EQ(Korctl40::Create(&block, ConfigFilePath().c_str(), kKcLevel, 3, kIdKey), kKcOk);
    ASSERT_EQ(Korctl40::BeginBatch(&block), kKcOk);
    for (uint32_t id = kCfgFirstLayoutId; id <= kCfgLastLayoutId; ++id) {
      BookLayoutRec layout = CrashLayout(first + static_cast<int>(id - kCfgFirstLayoutId));
      layout.header = {id, sizeof layout};
      ASSERT_EQ(Korctl40::Insert(&block, 1, &id, 0, &layout, sizeof layout), kKcOk);
    }
    ASSERT_EQ(Korctl40::CommitBatch(&block), kKcOk);
    ASSERT_EQ(Korctl40::Close(&block), kKcOk);
  }

  // Runs `work` in a child process that reports through `report`, kills it
  // `delay` after it started (after its first `waitForAcks` acknowledgements,
  // so that a slow machine still sees some work done) and returns what it
  // acknowledged. The child never returns; it is killed also when the test
  // process dies.
  static std::vector<CrashAck> RunAndKill(const std::function<void(const std::function<void(const CrashAck&)>&)>& work,
                                          std::chrono::microseconds delay, int waitForAcks = 0) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(pipeEnds[0]);
      const char ready = 'r';
      if (write(pipeEnds[1], &ready, 1) != 1) _exit(1);
      work([&](const CrashAck& ack) {
        if (write(pipeEnds[1], &ack, sizeof ack) != static_cast<ssize_t>(sizeof ack)) _exit(1);
      });
      for (;;) pause();
    }
    close(pipeEnds[1]);
    char ready = 0;
    EXPECT_EQ(read(pipeEnds[0], &ready, 1), 1);
    std::vector<CrashAck> acks;
    CrashAck ack;
    while (static_cast<int>(acks.size()) < waitForAcks &&
           read(pipeEnds[0], &ack, sizeof ack) == static_cast<ssize_t>(sizeof ack))
      acks.push_back(ack);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
    while (read(pipeEnds[0], &ack, sizeof ack) == static_cast<ssize_t>(sizeof ack)) acks.push_back(ack);
    close(pipeEnds[0]);
    return acks;
  }

  TempHome home_;
};
