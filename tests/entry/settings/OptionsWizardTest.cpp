#include <gtest/gtest.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/record/AddrRec.h"
#include "core/record/CommandIds.h"
#include "core/record/UpdateHints.h"
#include "core/services/OpenBooks.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/KelvorDocData.h"
#include "entry/cardlists/DlgChangeCardLists.h"
#include "entry/cardlists/DlgShowCardList.h"
#include "entry/settings/DlgStartWizIntro.h"
#include "entry/settings/OptionsWizard.h"
#include "entry/columns/ColPropPage.h"
#include "entry/settings/StartWizColumnPage.h"
#include "entry/settings/StartWizFinish.h"
#include "entry/settings/StartWizLabelPage.h"
#include "entry/settings/StartWizPg3.h"
#include "entry/settings/StartWizPg4.h"
#include "entry/settings/StartWizPg6.h"
#include "entry/settings/StartWizPg7.h"
#include "entry/settings/StartWizSheet.h"
#include "platform/Profile.h"
#include "reminder/AutostartEntry.h"
#include "resources/StringTable.h"
#include "tests/entry/groups/EnterGroupName.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/TempHome.h"

namespace {

// The hints the open books were sent.
class RecordingBooks : public OpenBooks {
 public:
  RecordingBooks() { Install(this); }
  ~RecordingBooks() override { Install(nullptr); }
  void UpdateAllBooks(int hint) override { hints.push_back(hint); }
  std::vector<wxView*> AddressViews() override { return {}; }
  std::vector<int> hints;
};

// The view's side: which commands reached it.
class RecordingView : public wxEvtHandler {
 public:
  RecordingView() {
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { commands.push_back(e.GetId()); });
  }
  std::vector<int> commands;
};

void Click(wxWindow& parent, int id, wxEventType type = wxEVT_BUTTON) {
  wxWindow* control = parent.FindWindow(id);
  wxCommandEvent click(type, id);
  click.SetEventObject(control);
  click.SetInt(1);
  control->GetEventHandler()->ProcessEvent(click);
}

// The wizard's own Next (or Finish) button.
void Next(wxWizard& wizard) { Click(wizard, wxID_FORWARD); }

void Choose(wxWindow& page, int list, const char* text) {
  auto* choice = static_cast<wxChoice*>(page.FindWindow(list));
  choice->SetStringSelection(wxString::FromUTF8(text));
}

std::string StoredListName(CABDatabase& db, int list) {
  const char* name = db.GetCardListTable()->lists[list].name;
  return std::string(name, strnlen(name, sizeof db.GetCardListTable()->lists[list].name));
}

// Shows the dialog as the user sees it, presses the button and tells whether
// the dialog closed.
bool ClosedByPressing(wxDialog& dialog, int button) {
  dialog.Show();
  Click(dialog, button);
  return !dialog.IsShown();
}

// Ends every modal dialog (a message box too) at once, noting its title.
class RefuseDialogs : public wxModalDialogHook {
 public:
  RefuseDialogs() { Register(); }
  ~RefuseDialogs() override { Unregister(); }
  std::vector<std::string> titles;

 protected:
  int Enter(wxDialog* dialog) override {
    titles.push_back(dialog->GetTitle().utf8_string());
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

// Answers the wizard's question with the check box set as given.
class AnswerIntro : public wxExpectModalBase<CDlgStartWizIntro, AnswerIntro> {
 public:
  AnswerIntro(bool show, int answer) : show_(show), answer_(answer) {}

 protected:
  int OnInvoked(CDlgStartWizIntro* intro) const override {
    static_cast<wxCheckBox*>(intro->FindWindow(CDlgStartWizIntro::kShowAtStartup))->SetValue(show_);
    return answer_;
  }

 private:
  bool show_;
  int answer_;
};

// Ends the wizard's sheet at once with the answer (Finish or Cancel).
class EndSheet : public wxExpectModalBase<CStartWizSheet, EndSheet> {
 public:
  explicit EndSheet(int answer) : answer_(answer) {}

 protected:
  int OnInvoked(CStartWizSheet*) const override { return answer_; }

 private:
  int answer_;
};

class OptionsWizardTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.CreateFile(home_.Path("wizard.ab2")));
    // A list the user named elsewhere.
    std::strcpy(db_.GetCardListTable()->lists[2].name, "Golf Club");
    ASSERT_TRUE(db_.WriteCardLists());
    options_.customField1 = "Custom #1";
    options_.customField2 = "Custom #2";
    options_.customField3 = "Custom #3";
    options_.customPhone1 = "Custom Phone #1";
    options_.customPhone2 = "Custom Phone #2";
  }
  void TearDown() override { db_.CloseFile(); }

  TempHome home_;
  CABAddressDatabase db_;
  ProgramOptions options_;
  bool welcome_ = true;
  RecordingBooks books_;
  RecordingView view_;
};

// A walk through every step: the pages show the program's values, a
// duplicate card-list name keeps the user on its step, and Finish writes the
// card lists, the preview layout, the labels and options, the log-on entry
// and the hints.
TEST_F(OptionsWizardTest, WalkThroughAndFinish) {
  COptionsWizard wizard(nullptr, &db_, &view_, 4, options_, welcome_);  // mode 4: events
  CKelvorDocData data(options_);
  data.SetDatabase(&db_);
  wizard.SetDocumentData(&data);
  CStartWizSheet sheet(nullptr, &db_, true);
  wizard.Prepare(sheet);
  CColPropPage& columns = sheet.Columns().Columns();
  EXPECT_EQ(columns.GetItemCount(), data.GetLastColumn());
  EXPECT_EQ(columns.FindWindow(CColPropPage::kIdStep)->GetLabel(), "(Step 5 of 7)");
  std::vector<int> ordered;
  EXPECT_EQ(sheet.Preview().GetKind(), 5);
  EXPECT_EQ(static_cast<wxChoice*>(sheet.CardLists().FindWindow(1002))->GetStringSelection(), "Golf Club");
  EXPECT_EQ(static_cast<wxChoice*>(sheet.CardLists().FindWindow(1000))->GetStringSelection(), "Card List #1");

  std::vector<wxWizardPage*> shown;
  ShownMessage duplicate;
  sheet.CallAfter([&] {
    shown.push_back(sheet.GetCurrentPage());
    static_cast<wxTextCtrl*>(sheet.FindWindow(1316))->ChangeValue("  Hobby  ");
    Next(sheet);
    shown.push_back(sheet.GetCurrentPage());
    static_cast<wxTextCtrl*>(sheet.FindWindow(1314))->ChangeValue("Cabin");
    Next(sheet);
    shown.push_back(sheet.GetCurrentPage());
    wxTEST_DIALOG(Click(sheet.Groups(), CStartWizPg3::kNew), EnterGroupName("Bowling"));
    Next(sheet);
    shown.push_back(sheet.GetCurrentPage());
    static_cast<wxCheckBox*>(sheet.FindWindow(CStartWizPg4::kLastFirst))->SetValue(false);
    static_cast<wxCheckBox*>(sheet.FindWindow(CStartWizPg4::kReminderAtLogin))->SetValue(true);
    Next(sheet);
    shown.push_back(sheet.GetCurrentPage());
    columns.GetList()->SetSelection(0);
    columns.MoveDown();
    for (int item = 0; item < columns.GetItemCount(); ++item) ordered.push_back(columns.FieldAt(item));
    Next(sheet);
    shown.push_back(sheet.GetCurrentPage());
    static_cast<wxRadioButton*>(sheet.FindWindow(1261))->SetValue(true);
    Click(sheet.Preview(), 1261, wxEVT_RADIOBUTTON);
    Next(sheet);
    shown.push_back(sheet.GetCurrentPage());
    Choose(sheet.CardLists(), 1000, "Christmas ");
    Choose(sheet.CardLists(), 1001, "Christmas ");
    wxTEST_DIALOG(Next(sheet), ExpectMessageBox(duplicate));
    shown.push_back(sheet.GetCurrentPage());
    Choose(sheet.CardLists(), 1000, "Card List #1");
    Next(sheet);
    shown.push_back(sheet.GetCurrentPage());
    Next(sheet);  // Finish
  });
  ASSERT_EQ(sheet.DoModal(), wxID_OK);
  const std::vector<wxWizardPage*> expected = {&sheet.Fields(),    &sheet.Phones(),  &sheet.Groups(),
                                               &sheet.Options(),   &sheet.Columns(), &sheet.Preview(),
                                               &sheet.CardLists(), &sheet.CardLists(), &sheet.Finish()};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(duplicate.message, "There is a duplicate list name.  Please change one of the names.");
  EXPECT_GE(db_.FindGroup("Bowling"), 0);

  const int32_t firstColumn = data.GetColumnField(1);
  wizard.Apply(sheet);
  ASSERT_EQ(data.GetLastColumn(), static_cast<int>(ordered.size()));
  for (size_t column = 1; column <= ordered.size(); ++column)
    EXPECT_EQ(data.GetColumnField(static_cast<int>(column)), ordered[column - 1]) << column;
  EXPECT_EQ(data.GetColumnField(2), firstColumn);
  ASSERT_TRUE(db_.ReadCardLists());
  EXPECT_EQ(StoredListName(db_, 0), "Card List #1");
  EXPECT_EQ(StoredListName(db_, 1), "Christmas");
  EXPECT_EQ(StoredListName(db_, 2), "Golf Club");
  EXPECT_EQ(view_.commands, std::vector<int>{WxCommandId(kCmdPreviewOrganization)});
  EXPECT_EQ(options_.customField2, "Hobby");
  EXPECT_EQ(options_.customPhone2, "Cabin");
  EXPECT_FALSE(options_.lastFirst);
  EXPECT_TRUE(options_.reminderAtLogin);
  EXPECT_TRUE(wxFileExists(wxString::FromUTF8(AutostartEntry::Path())));
  EXPECT_EQ(books_.hints, (std::vector<int>{kHintNameOrder, kHintRepaint}));
}

// The wizard offers the occasions with the typographic apostrophe, the
// card-list dialogs with the plain one: a name chosen in either stands in
// the other, and is kept as it was stored.
TEST_F(OptionsWizardTest, CardListNamesStandWithEitherApostrophe) {
  COptionsWizard wizard(nullptr, &db_, &view_, 1, options_, welcome_);
  {
    CStartWizSheet sheet(nullptr, &db_, true);
    wizard.Prepare(sheet);
    sheet.CallAfter([&] {
      while (sheet.GetCurrentPage() != &sheet.CardLists()) Next(sheet);
      Choose(sheet.CardLists(), 1000, "Boss\u2019s Day ");
      Choose(sheet.CardLists(), 1001, "Mother\u2019s Day ");
      Choose(sheet.CardLists(), 1002, "Father\u2019s Day ");
      Next(sheet);
      Next(sheet);  // Finish
    });
    ASSERT_EQ(sheet.DoModal(), wxID_OK);
    wizard.Apply(sheet);
  }
  ASSERT_EQ(StoredListName(db_, 0), "Boss\x92s Day");

  CKelvorDocData data(options_);
  data.SetDatabase(&db_);
  RefuseDialogs refused;
  {
    CDlgShowCardList show(nullptr, data);
    EXPECT_TRUE(ClosedByPressing(show, wxID_OK));
  }
  {
    CDlgChangeCardLists lists(nullptr, data);
    for (const auto& [list, name] : {std::pair{0, "Boss's Day"}, {1, "Mother's Day"}, {2, "Father's Day"}})
      EXPECT_EQ(static_cast<wxChoice*>(lists.FindWindow(1000 + list))->GetStringSelection(), name);
    Choose(lists, 1003, "Valentine's Day");
    EXPECT_TRUE(ClosedByPressing(lists, wxID_OK));
    EXPECT_FALSE(lists.IsListChanged(0));
    EXPECT_TRUE(lists.IsListChanged(3));
  }
  EXPECT_TRUE(refused.titles.empty()) << refused.titles.front();
  ASSERT_TRUE(db_.ReadCardLists());
  EXPECT_EQ(StoredListName(db_, 0), "Boss\x92s Day");
  EXPECT_EQ(StoredListName(db_, 3), "Valentine's Day");

  // Back in the wizard the plain name is the wizard's own item.
  CStartWizSheet again(nullptr, &db_, true);
  wizard.Prepare(again);
  const auto* fourth = static_cast<wxChoice*>(again.CardLists().FindWindow(1003));
  EXPECT_EQ(fourth->GetStringSelection(), wxString::FromUTF8("Valentine\u2019s Day "));
  EXPECT_EQ(fourth->GetCount(), 31u);
}

// Cancel keeps a group added on the way but changes no option or list.
TEST_F(OptionsWizardTest, CancelKeepsTheGroupsOnly) {
  CStartWizSheet sheet(nullptr, &db_, true);
  COptionsWizard(nullptr, &db_, &view_, 1, options_, welcome_).Prepare(sheet);
  sheet.CallAfter([&] {
    Next(sheet);
    Next(sheet);
    wxTEST_DIALOG(Click(sheet.Groups(), CStartWizPg3::kNew), EnterGroupName("Chess"));
    Click(sheet, wxID_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), wxID_CANCEL);
  EXPECT_GE(db_.FindGroup("Chess"), 0);
  EXPECT_TRUE(books_.hints.empty());
  EXPECT_EQ(StoredListName(db_, 2), "Golf Club");
}

// A group name that differs only in letter case is refused.
TEST_F(OptionsWizardTest, GroupNamesDifferingInCaseAreRefused) {
  ASSERT_TRUE(db_.AddGroup("Family"));
  CStartWizSheet sheet(nullptr, &db_, true);
  ShownMessage shown;
  wxTEST_DIALOG(sheet.Groups().OnNew(), EnterGroupName("FAMILY"), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "This group already exists.");
}

// Left and Right move round Help, Cancel and Next; elsewhere they do not.
TEST_F(OptionsWizardTest, ArrowKeysMoveRoundTheWizardButtons) {
  CStartWizSheet sheet(nullptr, &db_, true);
  std::vector<int> focused;
  sheet.CallAfter([&] {
    const auto press = [&](int key) {
      wxKeyEvent event(wxEVT_CHAR_HOOK);
      event.m_keyCode = key;
      sheet.GetEventHandler()->ProcessEvent(event);
      wxWindow* focus = wxWindow::FindFocus();
      focused.push_back(focus ? focus->GetId() : wxID_NONE);
    };
    sheet.FindWindow(wxID_HELP)->SetFocus();
    press(WXK_LEFT);
    press(WXK_LEFT);
    sheet.FindWindow(wxID_CANCEL)->SetFocus();
    press(WXK_RIGHT);
    press(WXK_RIGHT);
    sheet.FindWindow(1315)->SetFocus();
    press(WXK_LEFT);
    sheet.EndModal(wxID_CANCEL);
  });
  sheet.DoModal();
  EXPECT_EQ(focused, (std::vector<int>{wxID_CANCEL, wxID_FORWARD, wxID_HELP, wxID_CANCEL, 1315}));
}

// "No" with the check box cleared: the wizard is not offered at the next
// start, and nothing runs.
TEST_F(OptionsWizardTest, NoStoresTheStartUpChoice) {
  COptionsWizard wizard(nullptr, &db_, &view_, 1, options_, welcome_);
  bool ran = true;
  wxTEST_DIALOG(ran = wizard.Run(), AnswerIntro(false, wxID_CANCEL));
  EXPECT_FALSE(ran);
  EXPECT_EQ(Profile::Get().GetInt(COptionsWizard::kSection, COptionsWizard::kShowKey, 1), 0);
}

// Finishing the wizard answers its start-up question: it is not asked at the
// next start even with its check box left on. No and Cancel keep the box.
TEST_F(OptionsWizardTest, AFinishedWizardIsNotAskedAtTheNextStart) {
  const struct {
    const char* how;
    int intro, sheet;  // the answers; no sheet after No
    int next;          // the start-up question's value afterwards
  } cases[] = {
      {"Finish", wxID_OK, wxID_OK, 0},
      {"Cancel", wxID_OK, wxID_CANCEL, 1},
      {"No", wxID_CANCEL, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Profile::Get().WriteInt(COptionsWizard::kSection, COptionsWizard::kShowKey, 1);
    COptionsWizard wizard(nullptr, &db_, &view_, 1, options_, welcome_);
    bool finished = false;
    if (c.sheet) {
      wxTEST_DIALOG(finished = wizard.Run(), AnswerIntro(true, c.intro), EndSheet(c.sheet));
    } else {
      wxTEST_DIALOG(finished = wizard.Run(), AnswerIntro(true, c.intro));
    }
    EXPECT_EQ(finished, c.next == 0);
    EXPECT_EQ(Profile::Get().GetInt(COptionsWizard::kSection, COptionsWizard::kShowKey, 1), c.next);
  }
}

// Answers the wizard's question with Yes and cancels its sheet, noting the
// title of each and the texts of the question.
class NoteWizardNames : public wxModalDialogHook {
 public:
  NoteWizardNames() { Register(); }
  ~NoteWizardNames() override { Unregister(); }
  std::vector<std::string> titles;
  std::vector<std::string> questionTexts;

 protected:
  int Enter(wxDialog* dialog) override {
    titles.push_back(dialog->GetTitle().utf8_string());
    if (!dynamic_cast<CDlgStartWizIntro*>(dialog)) return wxID_CANCEL;
    for (wxWindow* child : dialog->GetChildren())
      if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxCheckBox*>(child))
        questionTexts.push_back(child->GetLabel().utf8_string());
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

// The wizard goes by the name its menu item gives it: the question before
// it, its check box and the wizard's own window all say it, and no other.
TEST_F(OptionsWizardTest, TheQuestionAndTheWizardGoByTheMenusName) {
  const std::string prompt = StringTable::Find(kCmdOptionsWizard);
  const std::string name = prompt.substr(prompt.find('\n') + 1);
  ASSERT_EQ(name, "Options Wizard");
  COptionsWizard wizard(nullptr, &db_, &view_, 1, options_, welcome_);
  NoteWizardNames noted;
  EXPECT_FALSE(wizard.Run());
  EXPECT_EQ(noted.titles, (std::vector<std::string>{name, name}));
  ASSERT_FALSE(noted.questionTexts.empty());
  for (const std::string& text : noted.questionTexts) {
    EXPECT_EQ(text.find("Start Up Wizard"), std::string::npos) << text;
    if (text.find("Wizard") != std::string::npos) {
      EXPECT_NE(text.find(name), std::string::npos) << text;
    }
  }
}

// Enter answers the question with Yes (on the check box it would turn the
// box over).
TEST(DlgStartWizIntro, YesIsTheDefaultButton) {
  CDlgStartWizIntro intro(nullptr, true);
  EXPECT_EQ(intro.GetDefaultItem(), intro.FindWindow(wxID_OK));
}

// Every step but the column order shows its side picture at the left; the
// column order shows the Address Browser's columns picture.
TEST_F(OptionsWizardTest, EachStepShowsItsSidePicture) {
  CStartWizSheet sheet(nullptr, &db_, true);
  constexpr int kPicture = 1317;
  wxWindow* const pages[] = {&sheet.Fields(),  &sheet.Phones(),    &sheet.Groups(), &sheet.Options(),
                             &sheet.Preview(), &sheet.CardLists(), &sheet.Finish()};
  for (wxWindow* page : pages) {
    auto* picture = dynamic_cast<wxStaticBitmap*>(page->FindWindow(kPicture));
    ASSERT_NE(picture, nullptr) << page->GetId();
    EXPECT_EQ(picture->GetBitmap().GetSize(), wxSize(135, 284)) << page->GetId();
  }
  auto* columns = dynamic_cast<wxStaticBitmap*>(sheet.Columns().Columns().FindWindow(CColPropPage::kIdPicture));
  ASSERT_NE(columns, nullptr);
  EXPECT_TRUE(columns->GetBitmap().IsOk());
}

}  // namespace
