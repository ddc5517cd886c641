#include <filesystem>
#include <functional>

#include "tests/kordex/KordexFixture.h"
#include "tests/platform/sqlite/HotJournal.h"
#include "tests/support/ScriptedPasswordPrompt.h"

using namespace kordex;

namespace {

// The write a crash interrupts: more records, another change count, the
// password removed.
constexpr const char* kInterruptedWrite =
    "UPDATE book SET changes = changes + 7, password = NULL;"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
    " INSERT INTO records(name_key, image, ext) SELECT randomblob(64), zeroblob(2000), x'' FROM n";

// A writer killed in the middle of a write leaves a hot journal. The probes
// that only read a book (its change count, whether it has a password) answer
// as the last completed write left the book, each as the first reader after
// the crash.
TEST_F(KordexFixture, ProbesAnswerAfterACrashInTheMiddleOfAWrite) {
  ScriptedPasswordPrompt prompt;
  ASSERT_EQ(CreateBook(), kDone);
  ASSERT_NE(Add("Kept"), 0);
  prompt.answers.push_back("tulip");
  char password[kPasswordBufferSize];
  ASSERT_EQ(Call(kOpChangePassword, 0, password), kDone);
  ASSERT_EQ(Close(), kDone);
  int64_t before = 0;
  ASSERT_EQ(ReadChangeCount(path_.c_str(), before), kDone);

  const std::function<void()> probes[] = {
      [&] {
        int64_t after = -1;
        EXPECT_EQ(ReadChangeCount(path_.c_str(), after), kDone);
        EXPECT_EQ(after, before);
      },
      [&] { EXPECT_EQ(CallPath(kOpIsProtected, path_), 1); },
  };
  for (const auto& probe : probes) {
    LeaveHotJournal(path_, kInterruptedWrite);
    probe();
    EXPECT_FALSE(std::filesystem::exists(path_ + "-journal"));
  }
  EXPECT_EQ(Open("tulip"), kDone);
  EXPECT_EQ(Call(kOpRecordCount), 1);
}

}  // namespace
