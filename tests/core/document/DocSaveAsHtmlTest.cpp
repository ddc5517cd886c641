/*
 * Runs a document's Save As with the HTML type chosen and reads back the page it writes. The
 * fixture opens a three-address book and gives the document's data a fake view, whose list of
 * record ids decides which addresses reach the page and in what order. A modal hook answers the
 * file dialog with a path and a type. The other tests cover the book type, which must still copy
 * the book, and a page whose folder does not exist.
 */
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/testing.h>

#include <filesystem>

#include "core/store/ABAddressDatabase.h"
#include "resources/StringIds.h"
#include "tests/core/document/DocumentFixture.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/FileBytes.h"

namespace {

// Answers the Save As dialog: the file name and the chosen type.
class ChooseSaveAs : public wxExpectModalBase<wxFileDialog, ChooseSaveAs> {
 public:
  ChooseSaveAs(std::string path, int filterIndex) : path_(std::move(path)), filterIndex_(filterIndex) {}

 protected:
  // Filter indexes count from 0 and the tests use 1 for HTML, so the check on the end of the
  // wildcard guards the meaning of that number. Returning wxID_OK ends the dialog as if the user
  // had accepted it.
  int OnInvoked(wxFileDialog* dialog) const override {
    EXPECT_TRUE(dialog->GetWildcard().EndsWith("|HTML Document (*.htm)|*.htm"));
    dialog->SetPath(wxString::FromUTF8(path_));
    dialog->SetFilterIndex(filterIndex_);
    return wxID_OK;
  }

 private:
  std::string path_;
  int filterIndex_;
};

class SaveAsHtmlTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    book_ = BookPath("Family.AB2");
    MakeBook(book_, {"Ames & Co", "<Bell>", "Cole"});
    doc_ = Open(book_);
    ASSERT_NE(doc_, nullptr);
    doc_->GetData().SetView(&view_);
  }
  // The document holds a pointer to view_, so it is detached before the base class closes the
  // documents. doc_ is null when SetUp could not open the book.
  void TearDown() override {
    if (doc_) doc_->GetData().SetView(nullptr);
    DocumentTest::TearDown();
  }

  std::string book_;
  CKelvorDoc* doc_ = nullptr;
  FakeViewLink view_;
};

TEST_F(SaveAsHtmlTest, TheHtmlTypeWritesTheListedAddressesAndMakesNoCopy) {
  view_.listed = {3, 1};  // Cole, then Ames; Bell is not listed
  const std::string chosen = home_.Path("page.AB2");
  // SaveAs returns false although the page is written: an export leaves the document on its old
  // book. The chosen page.AB2 becomes page.htm, its extension replaced.
  wxTEST_DIALOG(EXPECT_FALSE(doc_->SaveAs()), ChooseSaveAs(chosen, 1));

  // The name follows the chosen type; no book copy is made.
  EXPECT_FALSE(std::filesystem::exists(chosen));
  EXPECT_EQ(doc_->GetFilename().utf8_string(), book_);
  const std::string page = ReadFileBytes(home_.Path("page.htm"));
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page.rfind("<HTML>\r\n<HEAD>\r\n", 0), 0u);
  EXPECT_NE(page.find("<TITLE>Address Book</TITLE>\r\n</HEAD>\r\n<BODY><PRE>\r\n"), std::string::npos);
  EXPECT_TRUE(page.ends_with("</PRE></BODY>\r\n</HTML>"));
  // In list order, marked-up characters escaped, unlisted records left out.
  const size_t cole = page.find("Cole"), ames = page.find("Ames &amp; Co");
  ASSERT_NE(cole, std::string::npos);
  ASSERT_NE(ames, std::string::npos);
  EXPECT_LT(cole, ames);
  EXPECT_EQ(page.find("Bell"), std::string::npos);
  EXPECT_EQ(page.find("Ames & Co"), std::string::npos);
}

TEST_F(SaveAsHtmlTest, TheBookTypeStillCopiesTheBook) {
  const std::string chosen = home_.Path("Copy.AB2");
  wxTEST_DIALOG(EXPECT_TRUE(doc_->SaveAs()), ChooseSaveAs(chosen, 0));
  EXPECT_TRUE(std::filesystem::exists(chosen));
  EXPECT_FALSE(std::filesystem::exists(home_.Path("Copy.htm")));
}

TEST_F(SaveAsHtmlTest, APageThatCannotBeWrittenIsReported) {
  view_.listed = {1};
  ShownMessage shown;
  wxTEST_DIALOG(EXPECT_FALSE(doc_->SaveAsHtml(home_.Path("missing/page.htm"))), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "Not a valid path or filename.  Unable to complete the export.");
  EXPECT_FALSE(std::filesystem::exists(home_.Path("missing")));
}

}  // namespace
