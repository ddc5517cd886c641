/*
 * Tests the password dialog in two ways: directly, by filling its edits and sending it button
 * events, and through an address database whose password requests bring the dialog up. The direct
 * tests keep one dialog at a time in the fixture and read its state right after each press. The
 * database tests line up a scripted answer for each dialog they expect; each answer appends the
 * caption and prompt it saw to a list in the fixture, and the tests then check that list for
 * count, order and wording.
 */
#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "core/store/ABAddressDatabase.h"
#include "core/ui/ABPasswordDialog.h"
#include "core/ui/ABPasswordPrompt.h"
#include "core/services/ABUtility.h"
#include "kordex/Kordex32.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/TempHome.h"

namespace {

using Kind = CABPasswordDialog::Kind;

// Gives null both when no window has the id and when that window is not a text control, so callers
// can also use it to ask whether an edit exists.
wxTextCtrl* EditOf(wxWindow* dialog, int id) { return dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id)); }

// Types the text into the edit one character at a time, as the keyboard does.
void Type(wxTextCtrl* edit, const char* utf8) {
  // Each append is a change of its own, so a thirteenth character arrives when twelve are already
  // in the edit, which a single SetValue would not bring about.
  for (const wxUniChar c : wxString::FromUTF8(utf8)) edit->AppendText(wxString(c));
}

// A label as one line: the dialog wraps its texts to its width.
wxString Flat(wxString text) {
  text.Replace("\n", " ");
  return text;
}

void Press(wxWindow* dialog, int id) {
  // The event goes straight to the dialog's handler, with no real click or event loop. The handler
  // has finished when this returns, so the caller can check the dialog at once.
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(dialog->FindWindow(id));
  dialog->GetEventHandler()->ProcessEvent(event);
}

// What a password dialog showed when it came up.
struct Asked {
  wxString caption;
  wxString prompt;
};

// Answers the next password dialog: types the text into its edits (both,
// in the new-password form) and presses the button.
class AnswerPassword : public wxExpectModalBase<CABPasswordDialog, AnswerPassword> {
 public:
  AnswerPassword(const wxString& typed, std::vector<Asked>& asked, int button = wxID_OK)
      : typed_(typed), asked_(&asked), button_(button) {}

 protected:
  int OnInvoked(CABPasswordDialog* dialog) const override {
    asked_->push_back({dialog->GetTitle(), Flat(dialog->FindWindow(CABPasswordDialog::kIdPrompt)->GetLabel())});
    // The asking form has no confirm edit; the lookup then gives null and only the password edit
    // is filled.
    for (int id : {CABPasswordDialog::kIdPassword, CABPasswordDialog::kIdConfirm})
      if (wxTextCtrl* edit = EditOf(dialog, id)) edit->SetValue(typed_);
    // The modal hook of wxWidgets takes this id as the result of ShowModal, so no button event is
    // sent here.
    return button_;
  }

 private:
  wxString typed_;
  // A pointer, because OnInvoked is const yet has to append to the test's own list. That list must
  // outlive the expectation.
  std::vector<Asked>* asked_;
  int button_;
};

class ABPasswordDialogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (dialog_) dialog_->Destroy();
  }
  CABPasswordDialog* Open(Kind kind) {
    // A test may open several dialogs in a row; the earlier one goes first, so TearDown has at
    // most one left to destroy.
    if (dialog_) dialog_->Destroy();
    dialog_ = new CABPasswordDialog(nullptr, kind, "/books/Family.AB2");
    // Shown without a modal loop, so the test keeps control and can read IsShown as the sign that
    // a button closed the dialog.
    dialog_->Show();
    return dialog_;
  }
  wxTextCtrl* Edit(int id) { return EditOf(dialog_, id); }

  CABPasswordDialog* dialog_ = nullptr;
};

TEST_F(ABPasswordDialogTest, OkGivesTheTypedPasswordMasked) {
  Open(Kind::kAsk);
  EXPECT_EQ(dialog_->GetTitle(), "Password");
  EXPECT_EQ(Flat(dialog_->FindWindow(CABPasswordDialog::kIdPrompt)->GetLabel()),
            "Enter the password for /books/Family.AB2:");
  EXPECT_EQ(Edit(CABPasswordDialog::kIdConfirm), nullptr);
  EXPECT_TRUE(Edit(CABPasswordDialog::kIdPassword)->HasFlag(wxTE_PASSWORD));
  Edit(CABPasswordDialog::kIdPassword)->SetValue("open sesame");
  Press(dialog_, wxID_OK);
  EXPECT_FALSE(dialog_->IsShown());
  // Closing only hides the dialog; it is destroyed in TearDown, so the password can still be read
  // here.
  EXPECT_EQ(dialog_->GetPassword(), "open sesame");
}

TEST_F(ABPasswordDialogTest, CancelCancels) {
  Open(Kind::kAsk);
  Edit(CABPasswordDialog::kIdPassword)->SetValue("typed");
  Press(dialog_, wxID_CANCEL);
  EXPECT_FALSE(dialog_->IsShown());
}

TEST_F(ABPasswordDialogTest, TakesTwelveWindows1252CharactersAtMost) {
  // The limit counts characters, not UTF-8 bytes: thirteen é typed are 26 bytes in UTF-8, and
  // twelve of them stay. The password comes out with one Windows-1252 byte per character, so
  // "café€" gives five bytes, ending in E9 and 80.
  struct Case {
    const char* typedUtf8;
    const char* shownUtf8;
    const char* password1252;
  } cases[] = {
      {"abcdefghijklmnop", "abcdefghijkl", "abcdefghijkl"},
      // é and € are Windows-1252 characters; the Chinese one is dropped.
      {"caf\xc3\xa9\xe4\xb8\xad\xe2\x82\xac", "caf\xc3\xa9\xe2\x82\xac", "caf\xe9\x80"},
      {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
       "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
       "\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typedUtf8);
    Open(Kind::kAsk);
    Type(Edit(CABPasswordDialog::kIdPassword), c.typedUtf8);
    EXPECT_EQ(Edit(CABPasswordDialog::kIdPassword)->GetValue(), wxString::FromUTF8(c.shownUtf8));
    EXPECT_EQ(dialog_->GetPassword(), c.password1252);
  }
}

TEST_F(ABPasswordDialogTest, ANewPasswordMustBeTypedTwiceAlike) {
  Open(Kind::kNew);
  EXPECT_EQ(dialog_->GetTitle(), "New Password");
  Edit(CABPasswordDialog::kIdPassword)->SetValue("secret");
  Edit(CABPasswordDialog::kIdConfirm)->SetValue("secert");
  ShownMessage shown;
  // The message box is modal and would hold up the test without an expectation to answer it.
  // wxTEST_DIALOG also fails the test if no box comes up.
  wxTEST_DIALOG(Press(dialog_, wxID_OK), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "The two passwords are not the same. Please type the new password again.");
  EXPECT_TRUE(dialog_->IsShown());

  // Only the second edit is corrected, so the accepted password also shows that the first edit
  // kept its text through the refusal.
  Edit(CABPasswordDialog::kIdConfirm)->SetValue("secret");
  Press(dialog_, wxID_OK);
  EXPECT_FALSE(dialog_->IsShown());
  EXPECT_EQ(dialog_->GetPassword(), "secret");
}

// The prompt answers the engine: a book gets a password through the
// database object's Password command and asks for it at the next open.
class ABPasswordPromptTest : public ::testing::Test {
 protected:
  // Leaves a closed book on disk whose password is "café", made by a database object of its own,
  // so that db_ starts with a session but no file and no password known from before.
  void SetUp() override {
    path_ = home_.Path("Family.AB2");
    CABAddressDatabase db;
    ASSERT_TRUE(db.StartSession(true));
    ASSERT_TRUE(db.CreateFile(path_));
    wxTEST_DIALOG(EXPECT_TRUE(db.ChangePassword()), AnswerPassword(wxString::FromUTF8("caf\xc3\xa9"), asked_));
    EXPECT_EQ(db.GetPassword(), "caf\xe9");
    db.CloseFile();
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].caption, "New Password");
    EXPECT_EQ(asked_[0].prompt,
              "Enter the new password for " + wxString::FromUTF8(path_) + ". Leave it empty to remove the password.");
    // The request made while setting the password is dropped, so each test counts its own dialogs
    // from zero.
    asked_.clear();
    ASSERT_TRUE(db_.StartSession(true));
  }
  void TearDown() override { db_.CloseFile(); }

  TempHome home_;
  // No test refers to it by name; it is there to answer the engine's requests. Declared before
  // db_, it is destroyed after it.
  CABPasswordPrompt prompt_;
  std::string path_;
  std::vector<Asked> asked_;
  CABAddressDatabase db_;
};

TEST_F(ABPasswordPromptTest, OpeningAsksUntilThePasswordIsRight) {
  bool opened = false;
  // The expectations are used up in order: "cafe" is refused and brings the second dialog, which
  // gets the accented form.
  wxTEST_DIALOG(opened = db_.OpenFile(path_, ""), AnswerPassword("cafe", asked_),
                AnswerPassword(wxString::FromUTF8("caf\xc3\xa9"), asked_));
  EXPECT_TRUE(opened);
  EXPECT_EQ(db_.GetPassword(), "caf\xe9");
  ASSERT_EQ(asked_.size(), 2u);
  EXPECT_EQ(asked_[0].caption, "Password");
  EXPECT_EQ(asked_[0].prompt, "Enter the password for " + wxString::FromUTF8(path_) + ":");
  EXPECT_EQ(asked_[1].prompt,
            "The password is not correct. Enter the password for " + wxString::FromUTF8(path_) + ":");
}

TEST_F(ABPasswordPromptTest, CancellingLeavesTheBookClosed) {
  // Starts as the opposite of the expected result, so the check cannot pass without the open
  // having assigned it.
  bool opened = true;
  wxTEST_DIALOG(opened = db_.OpenFile(path_, ""), AnswerPassword("", asked_, wxID_CANCEL));
  EXPECT_FALSE(opened);
  EXPECT_FALSE(db_.IsOpen());
  EXPECT_EQ(db_.GetLastResult(), kordex::kCancelled);
}

TEST_F(ABPasswordPromptTest, AnEmptyNewPasswordRemovesTheProtection) {
  // The right password goes in with the call, so no dialog is expected here.
  ASSERT_TRUE(db_.OpenFile(path_, "caf\xe9"));
  wxTEST_DIALOG(EXPECT_TRUE(db_.ChangePassword()), AnswerPassword("", asked_));
  db_.CloseFile();
  // Had the protection stayed, this open would ask (and be cancelled).
  wxTEST_DIALOG(EXPECT_TRUE(db_.OpenFile(path_, "")), AnswerPassword("", asked_, wxID_CANCEL).Optional());
  // The one entry comes from the password change; the optional answer to the second open was not
  // used.
  EXPECT_EQ(asked_.size(), 1u);
}

}  // namespace
