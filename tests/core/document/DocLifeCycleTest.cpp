/*
 * Takes a book's document through its life by way of the document manager: made with New, opened,
 * refused, given a password and closed. Most tests first make the book as a file, then call New or
 * Open while wxTEST_DIALOG answers the dialogs, and check the returned document, the count of open
 * documents or the file itself. A refused or cancelled call returns null. Documents stay open
 * until a test closes them, which matters for the limit on open books and for when a password is
 * asked.
 */
#include <sys/stat.h>

#include <fstream>

#include "core/record/CommandIds.h"
#include "core/record/UpdateHints.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABUndoDatabase.h"
#include "core/document/KelvorHint.h"
#include "resources/StringIds.h"
#include "tests/core/document/DocumentFixture.h"
#include "tests/support/ScriptedPasswordPrompt.h"

namespace {

// The document's first view must be a HintView, as the result of the cast is used without a check.
std::vector<int> HintsOf(CKelvorDoc* doc) { return dynamic_cast<HintView*>(doc->GetFirstView())->hints; }

using LifeCycleTest = DocumentTest;

TEST_F(LifeCycleTest, NewCreatesTheBookNamedInTheDialog) {
  // A name of blanks is refused inside the dialog; the next one is taken.
  ShownMessage refused;
  CKelvorDoc* doc = nullptr;
  wxTEST_DIALOG(doc = New(), FillNewBook(Books(), {"   ", "Family"}), ExpectMessageBox(refused));
  EXPECT_EQ(refused.message, WindowTableText(kMsgBadBookName));

  ASSERT_NE(doc, nullptr);
  const std::string path = BookPath("Family.AB2");
  EXPECT_TRUE(doc->IsAttached());
  EXPECT_EQ(doc->GetBookPath(), path);
  EXPECT_EQ(doc->GetFilename().utf8_string(), path);
  // Exactly one hint is expected: the view hears of the loaded book once, with no other update
  // before or after it.
  EXPECT_EQ(HintsOf(doc), std::vector<int>{kHintBookLoaded});
  // The default group and card-list names are in the new file.
  EXPECT_NE(doc->GetDatabase()->GetGroupTable()->names[0][0], '\0');
  EXPECT_EQ(doc->FindCardList("Card List #1", false), 0);
  EXPECT_EQ(CountAddresses(path), 0);
}

TEST_F(LifeCycleTest, NewCancelledCreatesNothing) {
  CKelvorDoc* doc = nullptr;
  // With no name to give, FillNewBook cancels the dialog.
  wxTEST_DIALOG(doc = New(), FillNewBook(Books(), {}));
  EXPECT_EQ(doc, nullptr);
  EXPECT_EQ(OpenDocuments(), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(Books()));
}

TEST_F(LifeCycleTest, NewOnAnExistingFileOffersToOpenIt) {
  const std::string path = BookPath("Old.AB2");
  MakeBook(path, {"Ames", "Bell"});
  // Both answers run on the same file. The Yes round closes its document at the end, so the No
  // round starts with none open and can expect 0.
  for (const int answer : {wxID_YES, wxID_NO}) {
    SCOPED_TRACE(answer);
    ShownMessage offer;
    CKelvorDoc* doc = nullptr;
    wxTEST_DIALOG(doc = New(), FillNewBook(Books(), {"Old"}), ExpectMessageBox(offer, answer));
    EXPECT_EQ(offer.message, WindowTableText(kMsgOpenExisting));
    EXPECT_EQ(doc, nullptr);  // the new document goes; the old book opens as another
    ASSERT_EQ(OpenDocuments(), answer == wxID_YES ? 1u : 0u);
    if (answer == wxID_YES) {
      auto* opened = dynamic_cast<CKelvorDoc*>(manager_->GetDocumentsVector().front());
      EXPECT_EQ(opened->GetBookPath(), path);
      EXPECT_EQ(opened->GetDatabase()->GetRecordCount(), 2);
      manager_->CloseDocuments(true);
    }
  }
  // Still two addresses: neither answer let New write an empty book over the old one.
  EXPECT_EQ(CountAddresses(path), 2);
}

TEST_F(LifeCycleTest, OpenAttachesTheBook) {
  const std::string path = BookPath("Friends.AB2");
  MakeBook(path, {"Ames", "Bell", "Cole"});
  CKelvorDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->IsAttached());
  EXPECT_EQ(doc->GetBookPath(), path);
  EXPECT_EQ(doc->GetDatabase()->GetRecordCount(), 3);
  EXPECT_EQ(HintsOf(doc), std::vector<int>{kHintBookLoaded});
}

TEST_F(LifeCycleTest, OpenRefusesAReadOnlyFile) {
  const std::string path = BookPath("Locked.AB2");
  MakeBook(path, {"Ames"});
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  ShownMessage shown;
  CKelvorDoc* doc = nullptr;
  wxTEST_DIALOG(doc = Open(path), ExpectMessageBox(shown));
  EXPECT_EQ(doc, nullptr);
  EXPECT_EQ(OpenDocuments(), 0u);
  EXPECT_TRUE(shown.message.StartsWith("This file is Read Only."));
}

TEST_F(LifeCycleTest, AnOpenFailureTheEngineFindsIsShown) {
  const std::string path = BookPath("Text.AB2");
  // The stream is a temporary that closes at the end of this statement, so the text is in the file
  // before Open reads it.
  std::ofstream(path) << "not an address book";
  ShownMessage shown;
  CKelvorDoc* doc = nullptr;
  wxTEST_DIALOG(doc = Open(path), ExpectMessageBox(shown));
  EXPECT_EQ(doc, nullptr);
  // The wording comes from the engine, so the test asks only that there is some.
  EXPECT_FALSE(shown.message.empty());
}

TEST_F(LifeCycleTest, TheTwelfthBookIsRefused) {
  // Nothing closes these books, so all eleven are open when the twelfth is tried.
  for (int n = 1; n <= 11; ++n) {
    const std::string path = BookPath("Book" + std::to_string(n) + ".AB2");
    MakeBook(path, {});
    ASSERT_NE(Open(path), nullptr) << n;
  }
  const std::string twelfth = BookPath("Twelfth.AB2");
  MakeBook(twelfth, {});

  ShownMessage atOpen;
  CKelvorDoc* doc = nullptr;
  wxTEST_DIALOG(doc = Open(twelfth), ExpectMessageBox(atOpen));
  EXPECT_EQ(doc, nullptr);
  EXPECT_EQ(atOpen.message, WindowTableText(kMsgTooManyBooks));
  EXPECT_EQ(atOpen.helpId, 61697);

  // New asks only after the dialog, and creates no file.
  ShownMessage atNew;
  // The dialog is answered first and the refusal follows, so the name Another is known by then,
  // yet no file of that name may appear.
  wxTEST_DIALOG(doc = New(), FillNewBook(Books(), {"Another"}), ExpectMessageBox(atNew));
  EXPECT_EQ(doc, nullptr);
  EXPECT_EQ(atNew.message, WindowTableText(kMsgTooManyBooks));
  EXPECT_EQ(atNew.helpId, kMsgTooManyBooks);
  EXPECT_FALSE(std::filesystem::exists(BookPath("Another.AB2")));
  EXPECT_EQ(OpenDocuments(), 11u);
}

TEST_F(LifeCycleTest, ThePasswordIsSetAndAskedAtTheNextOpen) {
  const std::string path = BookPath("Private.AB2");
  MakeBook(path, {"Ames"});
  CKelvorDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  {
    // The block ends this prompt before the next one is made; the second prompt then starts with
    // no answers and no attempts noted.
    ScriptedPasswordPrompt prompt;
    prompt.answers = {"secret"};
    wxCommandEvent command(wxEVT_MENU, WxCommandId(kCmdPassword));
    doc->ProcessEvent(command);
    // The answer has been used up, which shows that the command asked for the new password.
    EXPECT_TRUE(prompt.answers.empty());
  }
  // The book has to be closed here, since the password is asked when a book is opened.
  manager_->CloseDocuments(true);

  ScriptedPasswordPrompt prompt;
  EXPECT_EQ(Open(path), nullptr);  // the prompt is cancelled
  // One question, numbered 1: a cancelled prompt is not repeated.
  EXPECT_EQ(prompt.attempts, std::vector<int>{1});
  prompt.answers = {"secret"};
  doc = Open(path);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetDatabase()->GetRecordCount(), 1);
}

TEST_F(LifeCycleTest, ClosingRemovesTheUndoBookAndAsksNothing) {
  const std::string path = BookPath("Undo.AB2");
  MakeBook(path, {"Ames"});
  std::string undoPath;
  ASSERT_TRUE(CABUndoDatabase::UndoPathFor(path, undoPath));
  // The undo book's folder may not exist yet, and the stream below would not create it.
  std::filesystem::create_directories(std::filesystem::path(undoPath).parent_path());
  std::ofstream(undoPath) << "undo";

  CKelvorDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  // No dialog is expected around this call, as closing has nothing to ask.
  EXPECT_TRUE(manager_->CloseDocument(doc));
  EXPECT_FALSE(std::filesystem::exists(undoPath));
  EXPECT_EQ(OpenDocuments(), 0u);
  EXPECT_EQ(CountAddresses(path), 1);
}

TEST_F(LifeCycleTest, ARowThatCannotBeCommittedKeepsTheBookOpen) {
  const std::string path = BookPath("Editing.AB2");
  MakeBook(path, {"Ames"});
  CKelvorDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  FakeViewLink view;
  // With commits at 0 the view reports that its edited row cannot be stored, so closing is refused
  // and the document stays. The same call succeeds once commits is 1.
  view.commits = 0;
  doc->GetData().SetView(&view);
  EXPECT_FALSE(manager_->CloseDocument(doc));
  EXPECT_EQ(OpenDocuments(), 1u);
  view.commits = 1;
  // The document is gone before the view goes out of scope, so the link needs no clearing here.
  EXPECT_TRUE(manager_->CloseDocument(doc));
}

}  // namespace
