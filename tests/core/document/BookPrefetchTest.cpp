#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/document/BookPrefetch.h"
#include "core/store/ABAddressDatabase.h"
#include "kordex/Kordex32.h"
#include "tests/core/document/DocumentFixture.h"

namespace {

// Fails the test when the engine asks for a password: a book opened ahead
// must never bring up a question.
class RefusingPrompt : public kordex::PasswordPrompt {
 public:
  RefusingPrompt() { kordex::SetPasswordPrompt(this); }
  ~RefusingPrompt() override { kordex::SetPasswordPrompt(nullptr); }
  bool AskPassword(const char*, int, std::string&) override {
    ADD_FAILURE() << "a password was asked for";
    return false;
  }
  bool AskNewPassword(const char*, std::string&) override { return false; }
};

using BookPrefetchTest = DocumentTest;

TEST_F(BookPrefetchTest, TheBookOpenedAheadIsTakenOnceForItsOwnPath) {
  const std::string path = BookPath("Friends.AB2");
  MakeBook(path, {"Ames", "Bell"});
  CBookPrefetch::Start(path);
  std::unique_ptr<CABAddressDatabase> db = CBookPrefetch::Take(path);
  ASSERT_NE(db, nullptr);
  EXPECT_TRUE(db->IsOpen());
  EXPECT_EQ(db->GetRecordCount(), 2);
  EXPECT_EQ(CBookPrefetch::Take(path), nullptr);

  // Another book's open is dropped.
  db.reset();
  CBookPrefetch::Start(path);
  EXPECT_EQ(CBookPrefetch::Take(BookPath("Other.AB2")), nullptr);
  EXPECT_EQ(CBookPrefetch::Take(path), nullptr);
}

// What needs a question or a message is left to the document's own open.
TEST_F(BookPrefetchTest, ProtectedMissingAndDamagedBooksAreNotOpenedAhead) {
  const std::string locked = BookPath("Locked.AB2");
  MakeBook(locked, {"Ames"}, "secret");
  const std::string damaged = BookPath("Text.AB2");
  { std::ofstream(damaged) << "not an address book"; }
  RefusingPrompt prompt;
  for (const std::string& path : {locked, BookPath("Missing.AB2"), damaged}) {
    CBookPrefetch::Start(path);
    EXPECT_EQ(CBookPrefetch::Take(path), nullptr) << path;
  }
}

TEST_F(BookPrefetchTest, TheDocumentTakesTheBookOpenedAhead) {
  const std::string path = BookPath("Friends.AB2");
  MakeBook(path, {"Ames", "Bell", "Cole"});
  CBookPrefetch::Start(path);
  CKelvorDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetDatabase()->GetRecordCount(), 3);
  // Nothing is left waiting.
  EXPECT_EQ(CBookPrefetch::Take(path), nullptr);
}

}  // namespace
