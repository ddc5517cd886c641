/*
 * Checks a book as a file on disk: how it is created, which files are refused and with what code,
 * how a password guards it, and what a killed process leaves behind. The free helpers read,
 * replace or alter files without the engine, while the fixture's session works on them through it.
 * path_ links the two: CreateBook sets it and Open and Close use it, so a test that wants another
 * file assigns path_ first.
 */
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "kordex/KordexBook.h"
#include "tests/kordex/KordexFixture.h"
#include "tests/support/ScriptedPasswordPrompt.h"

using namespace kordex;

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::string& bytes) {
  // The stream is a temporary that ends with this statement, so the file is flushed and closed
  // before SQLite or the engine opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Returns void because a failed ASSERT leaves with a plain return; it ends this helper only, and
// the test goes on. sqlite3_open creates a missing file, which the foreign SQLite case relies on.
void RunSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

class KordexFileTest : public KordexFixture {
 protected:
  // Creates a closed book holding `records` named records.
  void MakeBook(int records) {
    ASSERT_EQ(CreateBook(), kDone);
    for (int i = 0; i < records; ++i) {
      Call(kOpBlankRecord);
      std::snprintf(rec_->lastName, sizeof rec_->lastName, "Name%03d", i);
      std::memset(rec_->note, 'n', 20000);  // long records span several pages
      ASSERT_EQ(Call(kOpAddRecord), kDone);
    }
    ASSERT_EQ(Close(), kDone);
  }
  int ChangePassword(ScriptedPasswordPrompt& prompt, const std::string& password, char* out = nullptr) {
    prompt.answers.push_back(password);
    char buffer[kPasswordBufferSize];
    const int result = Call(kOpChangePassword, 0, buffer);
    if (out) std::strcpy(out, buffer);
    return result;
  }
};

TEST_F(KordexFileTest, CreateRefusesAnExistingFileAndAMissingFolder) {
  path_ = home_.Path("Taken.AB2");
  WriteAll(path_, "precious");
  EXPECT_EQ(CallPath(kOpCreateFile, path_), kFileExists);
  EXPECT_EQ(ReadAll(path_), "precious");
  EXPECT_EQ(CallPath(kOpCreateFile, home_.Path("no/such/folder.AB2")), kCannotCreate);
  path_ = home_.Path("Missing.AB2");
  EXPECT_EQ(Open(), kNotFound);
}

// Files that are not sound books are refused with their own codes.
TEST_F(KordexFileTest, FilesThatAreNotSoundBooks) {
  MakeBook(40);
  const std::string book = ReadAll(path_);
  const std::string target = home_.Path("Bad.AB2");
  struct Case {
    const char* name;
    std::function<void()> make;
    int expected;
  };
  const Case cases[] = {
      {"empty", [&] { WriteAll(target, ""); }, kNotABook},
      {"text", [&] { WriteAll(target, std::string(5000, 'x')); }, kNotABook},
      {"folder", [&] { std::filesystem::create_directory(target); }, kNotABook},
      {"foreign SQLite", [&] { RunSql(target, "CREATE TABLE t(x); INSERT INTO t VALUES(1);"); }, kNotABook},
      {"truncated", [&] { WriteAll(target, book.substr(0, book.size() / 2)); }, kDamaged},
      {"overwritten inside",
       [&] {
         std::string bytes = book;
         // The first 4096 bytes stay, so the file still starts as a SQLite database and counts as
         // damaged, not as something foreign. The pattern is the low byte of i * 13: 0 at 4096, 13
         // at 4097.
         for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 13);
         WriteAll(target, bytes);
       },
       kDamaged},
      {"tables missing",
       [&] {
         WriteAll(target, book);
         RunSql(target, "DROP TABLE book;");
       },
       kDamaged},
      {"a trigger added",
       [&] {
         WriteAll(target, book);
         // The tables themselves are intact: one extra trigger, which would run on the engine's
         // own inserts, is enough for a refusal.
         RunSql(target, "CREATE TRIGGER spy AFTER INSERT ON records BEGIN DELETE FROM records; END;");
       },
       kDamaged},
      {"newer format",
       [&] {
         WriteAll(target, book);
         RunSql(target, "PRAGMA user_version = 2;");
       },
       kNewerFormat},
  };
  for (const auto& c : cases) {
    // The folder case leaves a directory that the cases after it could not write over or open as a
    // database.
    std::filesystem::remove_all(target);
    c.make();
    path_ = target;
    // A failed open must leave the session without a book, or the next round would get
    // kFileAlreadyOpen instead of its own code.
    EXPECT_EQ(Open(), c.expected) << c.name;
    EXPECT_EQ(CallPath(kOpIsProtected, target), c.expected) << c.name;
    int64_t count = 0;
    EXPECT_EQ(ReadChangeCount(target.c_str(), count), c.expected) << c.name;
    char text[kErrorTextSize];
    ASSERT_EQ(Call(kOpErrorText, c.expected, text), kDone);
    EXPECT_NE(std::string(text).find("file"), std::string::npos) << c.name;
  }
}

TEST_F(KordexFileTest, AReadOnlyBookRefusesWrites) {
  MakeBook(1);
  std::unique_ptr<KordexBook> book;
  ASSERT_EQ(KordexBook::Open(path_, true, book), kDone);
  AddrRec rec{};
  EXPECT_EQ(book->Add(rec), kReadOnly);
  EXPECT_EQ(book->Count(), 1);
}

TEST_F(KordexFileTest, PasswordOpen) {
  ScriptedPasswordPrompt prompt;
  ASSERT_EQ(CreateBook("With|Bar.AB2"), kDone);  // '|' is an ordinary path character
  Add("Secret");
  EXPECT_EQ(Close(), kDone);
  EXPECT_EQ(CallPath(kOpIsProtected, path_), 0);
  ASSERT_EQ(Open(), kDone);
  char password[kPasswordBufferSize];
  ASSERT_EQ(ChangePassword(prompt, "tulip", password), kDone);
  EXPECT_STREQ(password, "tulip");
  ASSERT_EQ(Close(), kDone);
  EXPECT_EQ(ReadAll(path_).find("tulip"), std::string::npos);  // only a hash is stored
  EXPECT_EQ(CallPath(kOpIsProtected, path_), 1);

  OpenRequest request;
  EXPECT_EQ(Open("tulips"), kWrongPassword);
  EXPECT_EQ(Open("TULIP"), kWrongPassword);
  ASSERT_EQ(Open("tulip", &request), kDone);
  EXPECT_STREQ(request.password, "tulip");
  EXPECT_EQ(Call(kOpRecordCount), 1);
  ASSERT_EQ(Close(), kDone);

  // Without a password the prompt is asked, up to three times.
  prompt.answers = {"rose", "tulip"};
  // An empty password makes the helper send kOpOpenFile, so the engine has to ask. The wrong
  // "rose" is attempt 1; "tulip" opens the book at attempt 2 and comes back in the request.
  ASSERT_EQ(Open("", &request), kDone);
  EXPECT_STREQ(request.password, "tulip");
  EXPECT_EQ(prompt.attempts, (std::vector<int>{1, 2}));
  ASSERT_EQ(Close(), kDone);
  // Three wrong answers end the open before the right one, fourth in line, is reached. It is
  // cleared afterwards, or the next open would succeed with it.
  prompt.answers = {"a", "b", "c", "tulip"};
  EXPECT_EQ(Open(), kWrongPassword);
  prompt.answers.clear();
  EXPECT_EQ(Open(), kCancelled);
  SetPasswordPrompt(nullptr);
  EXPECT_EQ(Open(), kPasswordRequired);
  EXPECT_EQ(Open("thirteen-char"), kPasswordTooLong);
}

TEST_F(KordexFileTest, PasswordChange) {
  ScriptedPasswordPrompt prompt;
  ASSERT_EQ(CreateBook(), kDone);
  ASSERT_EQ(ChangePassword(prompt, "first"), kDone);
  EXPECT_EQ(ChangePassword(prompt, "much-too-long"), kPasswordTooLong);
  EXPECT_EQ(Call(kOpChangePassword, 0, nullptr), kBadArgument);
  char none[kPasswordBufferSize];
  // The two answers queued so far are used up, so the prompt has none to give. An empty answer is
  // something else: further down it removes the password.
  EXPECT_EQ(Call(kOpChangePassword, 0, none), kCancelled);  // no answer
  ASSERT_EQ(ChangePassword(prompt, "second"), kDone);
  ASSERT_EQ(Close(), kDone);
  EXPECT_EQ(Open("first"), kWrongPassword);
  ASSERT_EQ(Open("second"), kDone);
  ASSERT_EQ(ChangePassword(prompt, ""), kDone);  // protection removed
  ASSERT_EQ(Close(), kDone);
  EXPECT_EQ(CallPath(kOpIsProtected, path_), 0);
  OpenRequest request;
  // No answer is queued, so asking would end in kCancelled: success shows that the book opens
  // without a prompt.
  ASSERT_EQ(Open("", &request), kDone);
  EXPECT_STREQ(request.password, "");
  SetPasswordPrompt(nullptr);
  EXPECT_EQ(Call(kOpChangePassword, 0, none), kNoPrompt);
}

// A write is on disk when the engine reports it done: a process that adds a
// record and dies without closing the book loses nothing.
TEST_F(KordexFileTest, AnAcknowledgedWriteSurvivesAKilledProcess) {
  MakeBook(1);
  // MakeBook has closed the book, so no SQLite connection is carried across the fork; the child
  // starts a session and opens the file itself.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int32_t context = 0;
    AddrRec* rec = nullptr;
    OpenRequest request;
    request.path = path_.c_str();
    bool ok = KordexEntry(&context, &rec, kOpStartSession, 0, nullptr) == kDone &&
              KordexEntry(&context, &rec, kOpOpenFile, 0, &request) == kDone;
    std::strcpy(rec->lastName, "Survivor");
    ok = ok && KordexEntry(&context, &rec, kOpAddRecord, 0, nullptr) == kDone;
    // _exit skips destructors and exit handlers, so the book is not closed and the child does not
    // tear down the parent's fixture.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_EQ(Open(), kDone);
  EXPECT_EQ(Walk(kIndexByName, true), (std::vector<std::string>{"Name000", "Survivor"}));
}

}  // namespace
