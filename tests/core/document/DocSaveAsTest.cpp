/*
 * Sends Save As through a document whose file prompt is answered by a hook, and checks which book
 * the document holds afterwards. On success the document moves to the copy, keeping its password
 * and remembered record, while the old file stays complete. When the target is the open book
 * itself, or the copy cannot be made, the document must stay attached to the old book. Record
 * counts are taken from the files again after the documents are closed.
 */
#include <unistd.h>

#include "core/record/CommandIds.h"
#include "core/store/ABAddressDatabase.h"
#include "resources/StringIds.h"
#include "tests/core/document/DocumentFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPasswordPrompt.h"

namespace {

// Save As with the file prompt answered by a path.
class SaveAsTest : public DocumentTest {
 protected:
  // Installs hooks shared by the whole CKelvorDoc class, not by one document. The hook notes what
  // Save As proposed, then overwrites the proposal with path; returning true stands for a
  // confirmed prompt. It captures the fixture, so it must not outlive the test:
  // DocumentTest::TearDown installs empty hooks.
  void AnswerPrompt(const std::string& path) {
    CKelvorDoc::AppHooks hooks;
    hooks.promptFileName = [this, path](wxString& proposed, int titleId, CKelvorDoc&) {
      proposedName_ = proposed;
      titleId_ = titleId;
      proposed = wxString::FromUTF8(path);
      return true;
    };
    CKelvorDoc::SetAppHooks(std::move(hooks));
  }

  wxString proposedName_;
  int titleId_ = 0;
};

// A foreign or absent extension is added to, not replaced: other/Copy.txt is written as
// other/Copy.txt.AB2. A name that already ends in .AB2 stays as chosen.
TEST_F(SaveAsTest, TheCopyBecomesTheBook) {
  struct Case {
    const char* chosen;
    const char* written;  // the extension is settled before the copy
  };
  for (const Case& c : {Case{"other/Copy.AB2", "other/Copy.AB2"}, Case{"other/Copy.txt", "other/Copy.txt.AB2"},
                        Case{"other/Plain", "other/Plain.AB2"}}) {
    SCOPED_TRACE(c.chosen);
    // Each round starts from an empty target folder and a new book, so no copy or remembered
    // record from the round before can satisfy the checks.
    std::filesystem::remove_all(home_.Path("other"));
    std::filesystem::create_directories(home_.Path("other"));
    const std::string path = BookPath("Family.AB2");
    std::filesystem::remove(path);
    MakeBook(path, {"Ames", "Bell"}, "pw");

    ScriptedPasswordPrompt prompt;
    prompt.answers = {"pw"};
    CKelvorDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    // Moves off the first record, so that finding 2 after the save shows the position was carried
    // over to the copy.
    doc->GetDatabase()->GotoRemembered(2);

    AnswerPrompt(home_.Path(c.chosen));
    wxCommandEvent command(wxEVT_MENU, WxCommandId(kCmdFileSaveAs));
    doc->ProcessEvent(command);

    const std::string written = home_.Path(c.written);
    EXPECT_EQ(proposedName_.utf8_string(), path);
    EXPECT_EQ(titleId_, kStrSaveAsTitle);
    // The copy opened with the book's password: nobody was asked again.
    EXPECT_EQ(prompt.attempts, std::vector<int>{1});
    EXPECT_TRUE(doc->IsAttached());
    EXPECT_EQ(doc->GetBookPath(), written);
    EXPECT_EQ(doc->GetFilename().utf8_string(), written);
    EXPECT_EQ(doc->GetTitle().utf8_string(), std::filesystem::path(written).filename().string());
    EXPECT_EQ(doc->GetDatabase()->GetRemembered(), 2);
    EXPECT_EQ(doc->GetDatabase()->GetRecordCount(), 2);
    // Closes the copy first, so the counts come from fresh sessions on the two files rather than
    // from the open document.
    manager_->CloseDocuments(true);
    EXPECT_EQ(CountAddresses(written, "pw"), 2);
    EXPECT_EQ(CountAddresses(path, "pw"), 2);
  }
}

// The book is named in three ways: by its own path, by a path with "/./" in it, and by a hard
// link. Comparing path texts would catch only the first; the link has a different name altogether
// and is known only by the identity of the file.
TEST_F(SaveAsTest, SavingOntoTheBookItselfIsRefusedAndLeavesItIntact) {
  const std::string path = BookPath("Family.AB2");
  MakeBook(path, {"Ames", "Bell"});
  ASSERT_EQ(::link(path.c_str(), BookPath("Alias.AB2").c_str()), 0);
  CKelvorDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  const std::string before = ReadFileBytes(path);
  for (const std::string& chosen : {path, Books() + "/./Family.AB2", BookPath("Alias.AB2")}) {
    SCOPED_TRACE(chosen);
    AnswerPrompt(chosen);
    ShownMessage shown;
    wxTEST_DIALOG(EXPECT_FALSE(doc->SaveAs()), ExpectMessageBox(shown));
    EXPECT_TRUE(shown.message.StartsWith("This address book is already stored in that file."));
    EXPECT_TRUE(doc->IsAttached());
    EXPECT_EQ(doc->GetBookPath(), path);
    EXPECT_EQ(doc->GetDatabase()->GetRecordCount(), 2);
    EXPECT_TRUE(ReadFileBytes(path) == before);  // neither truncated nor rewritten
  }
  manager_->CloseDocuments(true);
  EXPECT_EQ(CountAddresses(path), 2);
}

// The folder "missing" is never made, so the copy cannot be created. The document must not have
// let go of its book by then.
TEST_F(SaveAsTest, AFailedCopyKeepsTheOldBookOpen) {
  const std::string path = BookPath("Family.AB2");
  MakeBook(path, {"Ames"});
  CKelvorDoc* doc = Open(path);
  ASSERT_NE(doc, nullptr);
  AnswerPrompt(home_.Path("missing/Copy.AB2"));
  ShownMessage shown;
  wxTEST_DIALOG(EXPECT_FALSE(doc->SaveAs()), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "Unable to complete operation.");
  EXPECT_TRUE(doc->IsAttached());
  EXPECT_EQ(doc->GetBookPath(), path);
  EXPECT_EQ(doc->GetDatabase()->GetRecordCount(), 1);
}

}  // namespace
