#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/services/ABUtility.h"
#include "core/services/WindowText.h"
#include "exchange/BookBrowseHelp.h"
#include "exchange/DlgNewBookFile.h"
#include "platform/ProgramFolders.h"
#include "resources/StringIds.h"
#include "tests/exchange/ui/PickFilePath.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/RecordingHelp.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowProbe.h"
#include "tests/support/gui/FocusWait.h"

namespace {

class DlgNewBookFileTest : public ::testing::Test {
 protected:
  // The folder is made first, because OK accepts only a folder that exists.
  void SetUp() override {
    std::filesystem::create_directories(home_.Path("books"));
    Open();
  }
  void TearDown() override { dialog_->Destroy(); }

  // A fresh dialog, shown as the document shows it.
  void Open() {
    // Tests call Open again for each case: an accepted dialog is already hidden, and a refused one
    // keeps its texts. wxWidgets frees the old window, so it is not deleted here.
    if (dialog_) dialog_->Destroy();
    dialog_ = new CDlgNewBookFile(nullptr);
    dialog_->Show();
  }

  wxTextCtrl* Edit(int id) { return dynamic_cast<wxTextCtrl*>(dialog_->FindWindow(id)); }
  wxTextCtrl* NameEdit() { return Edit(CDlgNewBookFile::kIdName); }
  wxTextCtrl* FolderEdit() { return Edit(CDlgNewBookFile::kIdFolder); }

  // The texts are UTF-8, which matters for the accented name among the accepted cases.
  void Type(const std::string& name, const std::string& folder) {
    NameEdit()->ChangeValue(wxString::FromUTF8(name));
    FolderEdit()->ChangeValue(wxString::FromUTF8(folder));
  }

  // Sends the button event straight to the button's handlers and returns when they are done, so a
  // message box or file dialog they open must be expected around this call.
  void Press(int id) {
    wxWindow* button = dialog_->FindWindow(id);
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
  }

  // OK and Cancel close the dialog; the path is set only by an accepted OK.
  bool Accepted() const { return !dialog_->IsShown() && !dialog_->GetPath().empty(); }

  // Presses OK expecting a refusal; what the refusal showed.
  ShownMessage PressOkRefused() {
    ShownMessage shown;
    wxTEST_DIALOG(Press(wxID_OK), ExpectMessageBox(shown));
    // A refusal must leave no path behind and must keep the dialog open for a correction.
    EXPECT_FALSE(Accepted());
    EXPECT_TRUE(dialog_->IsShown());
    return shown;
  }

  // The refused edit has the focus and its whole text selected.
  void ExpectRefusedEdit(wxTextCtrl* edit) {
    long from = 0, to = 0;
    edit->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, edit->GetLastPosition());
    EXPECT_FOCUS_ON(edit);
  }

  TempHome home_;
  CDlgNewBookFile* dialog_ = nullptr;
};

TEST_F(DlgNewBookFileTest, StartsWithTheDefaultNameInTheProgramFolder) {
  EXPECT_EQ(dialog_->GetTitle(), "New Address Book");
  EXPECT_EQ(dialog_->GetId(), CDlgNewBookFile::kIdDialog);
  EXPECT_EQ(NameEdit()->GetValue(), "KELVOR.AB2");
  EXPECT_EQ(FolderEdit()->GetValue().utf8_string(), ProgramFolders::DataDir());
  auto* instruction = dynamic_cast<wxStaticText*>(dialog_->FindWindow(CDlgNewBookFile::kIdInstruction));
  ASSERT_NE(instruction, nullptr);
  wxString shown = instruction->GetLabel();
  // The label may be wrapped into lines to fit the dialog, so the breaks become blanks again
  // before the comparison.
  shown.Replace("\n", " ");
  EXPECT_EQ(shown, WindowTableText(kStrNewBookInstruction));
  // The location is a folder: this system has no drives.
  EXPECT_EQ(shown.utf8_string(),
            "To make a new Address Book, type a name in Name box. If you want to change where the file will be "
            "stored, type the folder in the Directory Location box. Choose the OK button to create a new Address "
            "Book.");
  EXPECT_EQ(dialog_->FindWindow(CDlgNewBookFile::kIdBrowse)->GetLabel(), "&Browse");
  // Nothing was refused yet; the same state is wanted at the start, so that typing replaces the
  // proposed name.
  ExpectRefusedEdit(NameEdit());
}

TEST_F(DlgNewBookFileTest, ProposesAWildcardNameWhenTheDefaultBookExists) {
  // DataDir ends in a slash, so the name is simply appended. The file has to exist before Open,
  // since the name is proposed when the dialog is made.
  std::ofstream(ProgramFolders::DataDir() + "KELVOR.AB2") << "book";
  Open();
  EXPECT_EQ(NameEdit()->GetValue(), "*.AB2");
  // The wildcard is not a name: OK refuses it until the user types one.
  const ShownMessage shown = PressOkRefused();
  EXPECT_EQ(shown.message, WindowTableText(kMsgBadBookName));
}

TEST_F(DlgNewBookFileTest, EditsHoldAtMost260Characters) {
  for (wxTextCtrl* edit : {NameEdit(), FolderEdit()}) {
    edit->ChangeValue(wxString(260, 'a'));
    EXPECT_EQ(edit->GetValue().length(), 260u);
    // One character over the limit must not get in; whether the edit cuts the text or rejects it
    // is left open.
    edit->ChangeValue(wxString(261, 'a'));
    EXPECT_LE(edit->GetValue().length(), 260u);
  }
}

// The extension is added unless the name already ends in it in either case: "Family.ab2" stays,
// while "family.txt" becomes "family.txt.AB2". Outer blanks go and inner ones stay. Names such as
// "con" and "LPT1", which Windows reserves for devices, are ordinary names here. The folder gets
// exactly one slash, whether or not it was typed with one.
TEST_F(DlgNewBookFileTest, AcceptedNamesGetTheBookExtensionAndTheFolderASlash) {
  const std::string books = home_.Path("books");
  struct Case {
    const char* typed;
    const char* folder;
    const char* fileName;
  } cases[] = {
      {"family", "books", "family.AB2"},
      {"family.txt", "books/", "family.txt.AB2"},
      {"Family.ab2", "books", "Family.ab2"},
      {"FAMILY.AB2", "books", "FAMILY.AB2"},
      {"  two words  ", "books", "two words.AB2"},
      {"family.", "books", "family..AB2"},
      {"con", "books", "con.AB2"},
      {"LPT1", "books", "LPT1.AB2"},
      {"Caf\xc3\xa9", "books", "Caf\xc3\xa9.AB2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Open();
    Type(c.typed, home_.Path(c.folder));
    Press(wxID_OK);
    EXPECT_TRUE(Accepted());
    EXPECT_EQ(dialog_->GetFileName(), c.fileName);
    EXPECT_EQ(dialog_->GetFolder(), books + "/");
    EXPECT_EQ(dialog_->GetPath(), books + "/" + c.fileName);
  }
}

TEST_F(DlgNewBookFileTest, RefusesBadNamesInTheNameEdit) {
  for (const char* name : {"", "   ", "*.AB2", "a?b", "a\"b", "a<b", "a>b", "a:b", "a\\b", "a/b", "a|b"}) {
    SCOPED_TRACE(name);
    Open();
    // The folder is valid, so only the name can cause the refusal.
    Type(name, home_.Path("books"));
    const ShownMessage shown = PressOkRefused();
    EXPECT_EQ(shown.message, WindowTableText(kMsgBadBookName));
    EXPECT_EQ(shown.helpId, kMsgBadBookName);
    ExpectRefusedEdit(NameEdit());
  }
}

TEST_F(DlgNewBookFileTest, RefusesFoldersThatDoNotExistInTheFolderEdit) {
  // An existing path that is not a folder has to be refused as well.
  std::ofstream(home_.Path("plain-file")) << "x";
  // Apart from the empty text, the missing folder and the plain file, this covers a doubled slash
  // after an existing folder and a reserved character inside the name.
  for (const std::string& folder : {std::string(), home_.Path("missing/"), home_.Path("plain-file"),
                                    home_.Path("books//"), home_.Path("bo|oks")}) {
    SCOPED_TRACE(folder);
    Open();
    Type("family", folder);
    const ShownMessage shown = PressOkRefused();
    EXPECT_EQ(shown.message, WindowTableText(kMsgBadFolder));
    EXPECT_EQ(shown.helpId, kMsgBadFolder);
    ExpectRefusedEdit(FolderEdit());
  }
}

// Folder plus name plus one must stay below 260: an existing folder of 200
// characters takes a name of 58 (with ".AB2") but not one of 59.
TEST_F(DlgNewBookFileTest, RefusesAPathThatReachesTheMaximumLength) {
  std::string folder = home_.Root();
  // Pads the root with a run of letters and a closing slash to exactly 200 characters.
  folder += std::string(200 - folder.size() - 1, 'd') + "/";
  ASSERT_EQ(folder.size(), 200u);
  std::filesystem::create_directories(folder);

  // 54 letters and ".AB2" make 58, so the path has 258 characters, and 258 + 1 is still below 260.
  Type(std::string(54, 'n'), folder);
  Press(wxID_OK);
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(dialog_->GetPath().size(), 258u);

  Open();
  // One letter more gives 259, and 259 + 1 reaches 260. The name edit is marked, not the folder,
  // since the folder alone is acceptable.
  Type(std::string(55, 'n'), folder);
  const ShownMessage shown = PressOkRefused();
  EXPECT_EQ(shown.message, WindowTableText(kMsgPathTooLong));
  EXPECT_EQ(shown.helpId, kMsgPathTooLong);
  ExpectRefusedEdit(NameEdit());
}

TEST_F(DlgNewBookFileTest, BrowseFillsTheEditsFromTheChosenFile) {
  const std::string chosen = home_.Path("books/Old Book.ab2");
  std::ofstream(chosen) << "book";
  Type("family", home_.Path("books/"));
  OfferedFile offered;
  wxTEST_DIALOG(Press(CDlgNewBookFile::kIdBrowse), PickFilePath(chosen, offered));

  // The typed name is offered as it stands, without the extension that OK would add.
  EXPECT_EQ(offered.fileName, "family");
  EXPECT_EQ(offered.directory.utf8_string(), home_.Path("books/"));
  // Both spellings of the extension are listed because file names on this system can differ by
  // case.
  EXPECT_EQ(offered.wildcard, "Address Books (*.AB2)|*.AB2;*.ab2|All Files (*.*)|*.*");
  EXPECT_EQ(offered.helpId, CDlgNewBookFile::kHelpBrowse);
  // The help id is set only while the file dialog is open and is back at -1 afterwards.
  EXPECT_EQ(theUtility.GetHelpId(), -1);
  EXPECT_EQ(NameEdit()->GetValue(), "Old Book.ab2");
  EXPECT_EQ(FolderEdit()->GetValue().utf8_string(), home_.Path("books/"));
  ExpectRefusedEdit(NameEdit());

  // The chosen file keeps its name: OK gives its path back.
  Press(wxID_OK);
  EXPECT_TRUE(Accepted());
  EXPECT_EQ(dialog_->GetPath(), chosen);
}

TEST_F(DlgNewBookFileTest, BrowseTakesANewNameWithTheBookExtension) {
  Type("family", home_.Path("books/"));
  OfferedFile offered;
  // The chosen file does not exist; its name gets the extension already on return from Browse, not
  // first at OK.
  wxTEST_DIALOG(Press(CDlgNewBookFile::kIdBrowse), PickFilePath(home_.Path("books/Newbook"), offered));
  EXPECT_EQ(NameEdit()->GetValue(), "Newbook.AB2");
  EXPECT_EQ(FolderEdit()->GetValue().utf8_string(), home_.Path("books/"));
}

TEST_F(DlgNewBookFileTest, BrowseOffersTheWildcardWhenTheNameIsNotValid) {
  // Browse does not refuse an invalid name as OK does; it opens with the wildcard in its place.
  Type("a?b", home_.Path("books/"));
  std::ofstream(home_.Path("books/x.AB2")) << "book";
  OfferedFile offered;
  wxTEST_DIALOG(Press(CDlgNewBookFile::kIdBrowse), PickFilePath(home_.Path("books/x.AB2"), offered));
  EXPECT_EQ(offered.fileName, "*.AB2");
}

// The Browse dialog's Help button, pressed in a real file dialog, opens the
// file dialogs' help topic; without help there is no button.
TEST(BookBrowseHelp, HelpOpensTheFileDialogTopic) {
  {
    CBookBrowseHelp hook;
    wxFileDialog dialog(nullptr, wxFileSelectorPromptStr, wxString(), wxString(), "*", wxFD_OPEN);
    dialog.SetCustomizeHook(hook);
    // Queued before ShowModal, so it runs inside the dialog's own event loop and closes the
    // dialog; without it ShowModal would not return.
    wxTheApp->CallAfter([&] { dialog.EndModal(wxID_CANCEL); });
    dialog.ShowModal();
    EXPECT_EQ(hook.GetHelpButton(), nullptr);
  }
  // From here on help is present, which is what makes the button appear in the second dialog.
  RecordingHelp help;
  CBookBrowseHelp hook;
  wxFileDialog dialog(nullptr, wxFileSelectorPromptStr, wxString(), wxString(), "*", wxFD_OPEN);
  dialog.SetCustomizeHook(hook);
  wxTheApp->CallAfter([&] {
    // The button is reachable only while the dialog is up. If it is missing, the dialog still
    // closes and the check after ShowModal reports it.
    if (wxFileDialogButton* button = hook.GetHelpButton()) {
      wxCommandEvent press(wxEVT_BUTTON);
      button->ProcessEvent(press);
    }
    dialog.EndModal(wxID_CANCEL);
  });
  dialog.ShowModal();
  EXPECT_NE(hook.GetHelpButton(), nullptr);
  // Comparing with a list of one element also shows that the topic was opened only once.
  EXPECT_EQ(help.contexts, std::vector<int>{CBookBrowseHelp::kHelpTopic});
}

// Both edits hold acceptable texts, so the empty path is due to Cancel alone.
TEST_F(DlgNewBookFileTest, CancelLeavesNothingChosen) {
  Type("family", home_.Path("books"));
  Press(wxID_CANCEL);
  EXPECT_FALSE(dialog_->IsShown());
  EXPECT_EQ(dialog_->GetPath(), "");
}

}  // namespace
