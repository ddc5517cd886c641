/*
 * Runs the document's Send Mail command, its card-list names and the merging of two books' group
 * names, on books made as files through the shared fixture. Send Mail ends in a launch hook that
 * notes the argument list and returns a result the test has chosen, so no mail program starts. The
 * hook and the tests share doc_, result_ and launched_, and doc_ has to be set before the command
 * is sent. The card-list and merge tests call the document directly and read the names back from
 * the tables or after a reopen.
 */
#include <cstring>

#include "core/record/CommandIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/record/FieldTable.h"
#include "resources/StringIds.h"
#include "tests/core/document/DocumentFixture.h"
#include "tests/support/ScriptedPasswordPrompt.h"

namespace {

// Send Mail with the mail program replaced by a recorder.
class SendMailTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    CKelvorDoc::AppHooks hooks;
    // The hook holds this, so it sees doc_ and result_ as they are when the command runs: a test
    // may change result_ between two commands.
    hooks.launchMail = [this](const std::vector<std::string>& argv) {
      launched_.push_back(argv);
      // The book's file is complete and closed while the mail program starts.
      bookWasOpen_ = doc_ && doc_->IsAttached();
      return result_;
    };
    CKelvorDoc::SetAppHooks(std::move(hooks));
  }

  // ProcessEvent returns after the handler has run, so launched_ can be read right after this
  // call.
  void SendMail() {
    wxCommandEvent command(wxEVT_MENU, WxCommandId(kCmdSendMail));
    doc_->ProcessEvent(command);
  }

  CKelvorDoc* doc_ = nullptr;
  CKelvorDoc::MailLaunch result_ = CKelvorDoc::MailLaunch::kStarted;
  std::vector<std::vector<std::string>> launched_;
  // Starts as true, so the check for false passes only if the hook ran and found the book
  // detached.
  bool bookWasOpen_ = true;
};

TEST_F(SendMailTest, HandsTheBookToTheMailProgramAndReopensIt) {
  // The blanks, quote, semicolon and $(x) would mean something to a shell; the path must arrive
  // unchanged as one argument.
  const std::string path = BookPath("Family's book; $(x).AB2");
  MakeBook(path, {"Ames"}, "pw");
  ScriptedPasswordPrompt prompt;
  prompt.answers = {"pw"};
  doc_ = Open(path);
  ASSERT_NE(doc_, nullptr);
  FakeViewLink view;
  doc_->GetData().SetView(&view);

  SendMail();
  ASSERT_EQ(launched_.size(), 1u);
  EXPECT_EQ(launched_[0], (std::vector<std::string>{"xdg-email", "--attach", path}));
  EXPECT_FALSE(bookWasOpen_);
  // Reopened with the book's password: the user was asked only at the open.
  EXPECT_EQ(prompt.attempts, std::vector<int>{1});
  EXPECT_TRUE(doc_->IsAttached());
  EXPECT_EQ(doc_->GetDatabase()->GetRecordCount(), 1);
  EXPECT_EQ(view.repaints, 1);
  // The view is a local object and the document outlives it, so the link is cut before the view
  // goes.
  doc_->GetData().SetView(nullptr);
}

TEST_F(SendMailTest, TellsWhatWentWrong) {
  const std::string path = BookPath("Family.AB2");
  MakeBook(path, {"Ames"});
  doc_ = Open(path);
  ASSERT_NE(doc_, nullptr);
  FakeViewLink view;

  ShownMessage shown;
  wxTEST_DIALOG(SendMail(), ExpectMessageBox(shown));  // no view
  EXPECT_EQ(shown.message, "Unable to complete operation.");
  EXPECT_TRUE(launched_.empty());

  doc_->GetData().SetView(&view);
  view.commits = 0;  // the edited row must stay open: nothing happens
  SendMail();
  EXPECT_TRUE(launched_.empty());

  view.commits = 1;
  // The hook is still called here, so the book has to be attached again after a failed start too.
  result_ = CKelvorDoc::MailLaunch::kMissing;
  wxTEST_DIALOG(SendMail(), ExpectMessageBox(shown));
  EXPECT_TRUE(shown.message.Contains("\"xdg-email\" was not found"));
  EXPECT_TRUE(doc_->IsAttached());
  doc_->GetData().SetView(nullptr);
}

using CardListTest = DocumentTest;

TEST_F(CardListTest, FindsAndClaimsCardLists) {
  const std::string path = BookPath("Cards.AB2");
  MakeBook(path, {});
  CKelvorDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->FindCardList("card list #3", false), 2);
  EXPECT_EQ(doc->FindCardList("Holiday", false), -1);
  // A name that is found gives its index from 0, a newly claimed one its index plus 1. Holiday is
  // claimed as 1 and then found at 0; Birthdays is claimed as 2 and found at 1 after the reopen.
  EXPECT_EQ(doc->FindCardList("Holiday", true), 1);
  EXPECT_EQ(doc->FindCardList("Birthdays", true), 2);
  EXPECT_EQ(doc->FindCardList("HOLIDAY", false), 0);
  // With Holiday and Birthdays these eight claims make ten, which uses up the table, so the
  // eleventh name gets -1.
  for (int n = 3; n <= 10; ++n) EXPECT_EQ(doc->FindCardList("List " + std::to_string(n), true), n);
  EXPECT_EQ(doc->FindCardList("Eleventh", true), -1);
  // The names are in the file.
  manager_->CloseDocuments(true);
  doc = Open(path);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->FindCardList("birthdays", false), 1);
}

// Two books whose group tables are set up by name.
class MergeTest : public DocumentTest {
 protected:
  static void SetGroups(CABDatabase& db, const std::vector<std::string>& names) {
    GroupNameTable* table = db.GetGroupTable();
    // Clears the default names too, so the table holds just the names given. There must not be
    // more names than the table has rows.
    std::memset(table->names, 0, sizeof table->names);
    for (size_t n = 0; n < names.size(); ++n) StoreFieldText(table->names[n], sizeof table->names[n], names[n].c_str());
    ASSERT_TRUE(db.WriteGroups());
  }
  static std::vector<std::string> Groups(const CABDatabase& db) {
    std::vector<std::string> names;
    for (const auto& name : db.GetGroupTable()->names)
      if (name[0] != '\0') names.emplace_back(name);
    return names;
  }
};

TEST_F(MergeTest, AddsTheMissingGroupsAndMovesMemberships) {
  const std::string path = BookPath("Own.AB2");
  MakeBook(path, {"Ames"});
  CKelvorDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  CABAddressDatabase& own = *doc->GetDatabase();
  SetGroups(own, {"Family", "Work"});

  const std::string otherPath = BookPath("Other.AB2");
  MakeBook(otherPath, {});
  CABAddressDatabase other;
  ASSERT_TRUE(other.StartSession(true));
  ASSERT_TRUE(other.OpenFile(otherPath, ""));
  SetGroups(other, {"Golf", "WORK", "Family"});

  // Names are compared without regard to case: WORK matches Work, Family is there already, and
  // Golf takes the free index 2.
  doc->MergeGroupNames(*own.GetGroupTable(), *other.GetGroupTable());
  EXPECT_EQ(Groups(own), (std::vector<std::string>{"Family", "Work", "Golf"}));

  // A record from the other book, in its groups 0 (Golf) and 2 (Family).
  own.BlankRecord();
  own.SetGroupMember(0, true);
  own.SetGroupMember(2, true);
  // The flags are read as indexes into the other book's table and moved by name: Golf goes from 0
  // to 2, Family from 2 to 0.
  CKelvorDoc::RemapGroupMembers(own, other);
  EXPECT_EQ(own.IsGroupMember(0), 1);  // Family
  EXPECT_EQ(own.IsGroupMember(1), 0);  // Work
  EXPECT_EQ(own.IsGroupMember(2), 1);  // Golf
  other.CloseFile();
}

TEST_F(MergeTest, AFullGroupTableTakesNoMore) {
  const std::string path = BookPath("Own.AB2");
  MakeBook(path, {});
  CKelvorDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  CABAddressDatabase& own = *doc->GetDatabase();
  std::vector<std::string> names;
  // 99 names leave one row free: New 1 takes it, and New 2 brings up the message while New 1
  // stays.
  for (int n = 1; n <= 99; ++n) names.push_back("G" + std::to_string(n));
  SetGroups(own, names);

  GroupNameTable other{};
  StoreFieldText(other.names[0], sizeof other.names[0], "New 1");
  StoreFieldText(other.names[1], sizeof other.names[1], "New 2");
  ShownMessage shown;
  wxTEST_DIALOG(doc->MergeGroupNames(*own.GetGroupTable(), other), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, WindowTableText(kMsgTooManyGroups));
  EXPECT_EQ(Groups(own).back(), "New 1");
}

}  // namespace
