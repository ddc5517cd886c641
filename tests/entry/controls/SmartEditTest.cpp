#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <string>

#include "core/store/ABProgramSettings.h"
#include "core/services/ABUtility.h"
#include "core/services/IntlTimeFormat.h"
#include "entry/controls/ArrayMatch.h"
#include "entry/controls/SmartEdit.h"
#include "entry/lists/SmartEntryLists.h"
#include "entry/controls/SmartFormatedEdit.h"
#include "platform/Profile.h"
#include "tests/entry/controls/EntryWindowFixture.h"
#include "tests/support/EventPump.h"
#include "tests/support/TempHome.h"

namespace {

using L = CSmartEntryLists;

// A freshly seeded book's lists and a page with a city edit (completing from
// the city/state pairs, with the state edit as its companion), a state edit
// (two-letter code), a title edit and an e-mail edit without a list.
class SmartEditTest : public EntryWindowTest {
 protected:
  void SetUp() override {
    EntryWindowTest::SetUp();
    ASSERT_EQ(lists_.SeedDefaults(), 0);
    city_ = new CSmartEdit(frame_, 7);
    state_ = new CSmartFormatedEdit(frame_, 8);
    state_->SetFormat(CSmartFormatedEdit::kFormatCode);
    title_ = new CSmartEdit(frame_, 2);
    email_ = new CSmartEdit(frame_, 89);
    Bind(ProgramOptions());
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* edit : {static_cast<wxWindow*>(city_), static_cast<wxWindow*>(state_), static_cast<wxWindow*>(title_),
                           static_cast<wxWindow*>(email_)})
      column->Add(edit, 0, wxEXPAND);
    frame_->SetSizer(column);
    frame_->Layout();
  }

  // Binds the edits as a page does, taking the "Smart Data Entry" option.
  void Bind(const ProgramOptions& options) {
    cityMatch_.SetPairList(&lists_.GetPairList());
    cityMatch_.SetCompanion(state_);
    city_->SetMatch(&cityMatch_, options);
    stateMatch_.SetList(&lists_.GetList(L::kStates));
    state_->SetMatch(&stateMatch_, options);
    titleMatch_.SetList(&lists_.GetList(L::kTitles));
    title_->SetMatch(&titleMatch_, options);
    email_->SetMatch(nullptr, options);
  }

  // Types one character as the keyboard does: the key goes down, then the
  // character event comes; what the edit lets pass the native control takes
  // (replacing the selection; Backspace erases it or the character before
  // the caret); then what the edit queued for after the character runs.
  static void Type(CSmartEdit* edit, wxChar c) {
    const int keyCode = c < 128 ? static_cast<int>(c) : static_cast<int>(WXK_NONE);  // others: Unicode only
    if (!Send(edit, wxEVT_KEY_DOWN, keyCode, c) && !Send(edit, wxEVT_CHAR, keyCode, c)) {
      long from = 0, to = 0;
      edit->GetSelection(&from, &to);
      if (c != WXK_BACK)
        edit->WriteText(wxString(c));
      else if (from != to)
        edit->Remove(from, to);
      else if (from > 0)
        edit->Remove(from - 1, from);
    }
    wxTheApp->ProcessPendingEvents();
  }
  static void Type(CSmartEdit* edit, const char* text) {
    for (const char* p = text; *p; ++p) Type(edit, static_cast<wxChar>(*p));
  }

  // Presses a key that types no character (arrows, Delete); true when the
  // edit used it up.
  static bool SendKey(wxWindow* edit, int key, int modifiers = wxMOD_NONE) {
    return Send(edit, wxEVT_KEY_DOWN, key, WXK_NONE, modifiers);
  }

  static bool Send(wxWindow* edit, wxEventType type, int keyCode, wxChar c, int modifiers = wxMOD_NONE) {
    wxKeyEvent event(type);
    event.m_keyCode = keyCode;
    event.m_uniChar = c;
    event.m_shiftDown = modifiers & wxMOD_SHIFT;
    event.m_controlDown = modifiers & wxMOD_CONTROL;
    event.SetEventObject(edit);
    return edit->GetEventHandler()->ProcessEvent(event);
  }

  // The selected part of an edit as (from, to).
  static std::pair<long, long> Selection(wxTextCtrl* edit) {
    long from = 0, to = 0;
    edit->GetSelection(&from, &to);
    return {from, to};
  }
  using Sel = std::pair<long, long>;

  L lists_;
  CArrayMatch cityMatch_, stateMatch_, titleMatch_;
  CSmartEdit* city_ = nullptr;
  CSmartFormatedEdit* state_ = nullptr;
  CSmartEdit* title_ = nullptr;
  CSmartEdit* email_ = nullptr;
};

TEST_F(SmartEditTest, TypingCompletesTheCityAndFillsItsState) {
  EXPECT_TRUE(city_->IsCompletionOn());
  Type(city_, 'n');
  EXPECT_EQ(city_->GetValue(), "nashville");  // the typed n kept as typed
  EXPECT_EQ(Selection(city_), Sel(1, 9));
  EXPECT_EQ(state_->GetValue(), "TN");

  Type(city_, 'e');  // replaces the selection
  EXPECT_EQ(city_->GetValue(), "new Orleans");
  EXPECT_EQ(Selection(city_), Sel(2, 11));
  EXPECT_EQ(state_->GetValue(), "LA");

  Type(city_, 'x');  // no city: nothing added, the state emptied
  EXPECT_EQ(city_->GetValue(), "nex");
  EXPECT_EQ(Selection(city_), Sel(3, 3));
  EXPECT_EQ(state_->GetValue(), "");
}

TEST_F(SmartEditTest, KeepsTheLettersAsTyped) {
  Type(city_, "NAS");
  EXPECT_EQ(city_->GetValue(), "NAShville");
  EXPECT_EQ(Selection(city_), Sel(3, 9));
  Type(title_, "mR");
  EXPECT_EQ(title_->GetValue(), "mR.");
}

TEST_F(SmartEditTest, ANewStateOfAKnownCityIsCompletedFromThen) {
  lists_.GetPairList().Add("Boston", "NY");
  Type(city_, "bos");
  EXPECT_EQ(city_->GetValue(), "boston");
  EXPECT_EQ(Selection(city_), Sel(3, 6));
  EXPECT_EQ(state_->GetValue(), "NY");
}

TEST_F(SmartEditTest, TypingInsideTheTextCompletesNothing) {
  city_->ChangeValue("Nw");
  state_->ChangeValue("ZZ");
  city_->SetInsertionPoint(1);
  Type(city_, 'e');
  EXPECT_EQ(city_->GetValue(), "New");
  EXPECT_EQ(Selection(city_), Sel(2, 2));
  EXPECT_EQ(state_->GetValue(), "ZZ");
}

TEST_F(SmartEditTest, BackspaceEmptiesTheStateWithOrWithoutCompletion) {
  Type(city_, 'n');
  ASSERT_EQ(state_->GetValue(), "TN");
  Type(city_, WXK_BACK);
  EXPECT_EQ(city_->GetValue(), "n");  // the selection went, nothing completed again
  EXPECT_EQ(state_->GetValue(), "");

  ProgramOptions off;
  off.smartDataEntry = false;
  Bind(off);
  EXPECT_FALSE(city_->IsCompletionOn());
  state_->ChangeValue("TN");
  Type(city_, WXK_BACK);
  EXPECT_EQ(city_->GetValue(), "");
  EXPECT_EQ(state_->GetValue(), "");
}

TEST_F(SmartEditTest, CompletionOffLeavesTypingAndArrowsToTheEdit) {
  ProgramOptions off;
  off.smartDataEntry = false;
  Bind(off);
  Type(city_, "ne");
  EXPECT_EQ(city_->GetValue(), "ne");
  EXPECT_EQ(state_->GetValue(), "");
  EXPECT_FALSE(SendKey(title_, WXK_DOWN));
  EXPECT_EQ(title_->GetValue(), "");
}

TEST_F(SmartEditTest, UpAndDownStepThroughTheList) {
  struct Case {
    const char* before;
    int key;
    const char* after;
  } cases[] = {
      {"", WXK_UP, ""},          // nothing before an empty text
      {"", WXK_DOWN, "Dr."},     // Dr. Mr. Mrs. Ms.
      {"Dr.", WXK_DOWN, "Mr."},
      {"mrs.", WXK_DOWN, "Ms."},
      {"Ms.", WXK_DOWN, "Ms."},  // the last entry again
      {"Ms.", WXK_UP, "Mrs."},
      {"Dr.", WXK_UP, "Dr."},    // the first entry again
      {"Mo", WXK_UP, "Mr."},     // not in the list: the entry after it
  };
  for (const Case& c : cases) {
    title_->ChangeValue(c.before);
    EXPECT_TRUE(SendKey(title_, c.key)) << c.before;  // used up
    EXPECT_EQ(title_->GetValue(), c.after) << c.before;
    if (*c.after) {
      EXPECT_EQ(Selection(title_), Sel(0, static_cast<long>(std::string(c.after).size()))) << c.before;
    }
  }

  title_->ChangeValue("Dr.");
  EXPECT_FALSE(SendKey(title_, WXK_DOWN, wxMOD_SHIFT));  // with Shift the edit has it
  EXPECT_EQ(title_->GetValue(), "Dr.");
}

TEST_F(SmartEditTest, StepsThroughCitiesWithTheirStates) {
  city_->ChangeValue("Nashville");
  SendKey(city_, WXK_DOWN);
  EXPECT_EQ(city_->GetValue(), "New Orleans");
  EXPECT_EQ(state_->GetValue(), "LA");
  SendKey(city_, WXK_UP);
  EXPECT_EQ(city_->GetValue(), "Nashville");
  EXPECT_EQ(state_->GetValue(), "TN");

  EXPECT_FALSE(SendKey(city_, WXK_DELETE));  // on to the edit, which deletes
  EXPECT_EQ(state_->GetValue(), "");
}

TEST_F(SmartEditTest, DownWithoutTextsKeepsTheTypedText) {
  email_->ChangeValue("me@example.com");
  EXPECT_TRUE(SendKey(email_, WXK_DOWN));
  EXPECT_EQ(email_->GetValue(), "me@example.com");

  CArrayMatch emptyMatch;
  emptyMatch.SetList(&lists_.GetList(L::kFirstNames));  // only its empty entries
  CSmartEdit first(frame_, 0);
  first.SetMatch(&emptyMatch, ProgramOptions());
  Type(&first, "Al");
  EXPECT_EQ(first.GetValue(), "Al");
  SendKey(&first, WXK_DOWN);
  SendKey(&first, WXK_UP);
  EXPECT_EQ(first.GetValue(), "Al");
}

TEST_F(SmartEditTest, IgnoresCharactersThatWindows1252CannotHold) {
  Type(city_, static_cast<wxChar>(0x4E2D));  // a CJK character
  Type(city_, static_cast<wxChar>(0x0411));  // Cyrillic Be
  EXPECT_EQ(city_->GetValue(), "");
  Type(city_, static_cast<wxChar>(0x20AC));  // the euro sign is at 0x80
  Type(city_, static_cast<wxChar>(0x00E9));  // é
  EXPECT_EQ(city_->GetValue(), wxString::FromUTF8("\xE2\x82\xAC\xC3\xA9"));
  EXPECT_EQ(city_->GetText1252(), "\x80\xE9");
}

// The formatting edit rewrites its text when it loses the focus.
class SmartFormatedEditTest : public EntryWindowTest {
 protected:
  void SetUp() override {
    EntryWindowTest::SetUp();
    UseMonthFirstDates();
    edit_ = new CSmartFormatedEdit(frame_, 9);
  }
  // The text after typing text and leaving the edit.
  std::string Left(CSmartFormatedEdit::Format format, const char* text) {
    edit_->SetFormat(format);
    edit_->SetText1252(text);
    wxFocusEvent event(wxEVT_KILL_FOCUS, edit_->GetId());
    event.SetEventObject(edit_);
    edit_->GetEventHandler()->ProcessEvent(event);
    return edit_->GetText1252();
  }

  static int ThisYear() { return wxDateTime::Now().GetYear(); }

  TempHome home_;
  CSmartFormatedEdit* edit_ = nullptr;
};

TEST_F(SmartFormatedEditTest, RewritesByItsKindOnLeaving) {
  using E = CSmartFormatedEdit;
  const std::string christmas = "12/25/" + std::to_string(ThisYear());
  struct Case {
    E::Format format;
    std::string typed;
    std::string shown;
  } cases[] = {
      {E::kFormatNone, "ny", "ny"},
      {E::kFormatCode, "ny", "NY"},
      {E::kFormatCode, "\xE9\xFF", "\xC9\x9F"},  // éÿ
      {E::kFormatCode, "n", "n"},
      {E::kFormatCode, "nyc", "nyc"},
      {E::kFormatPhone, "5551234567", "(555) 123-4567"},
      {E::kFormatPhone, "1-555-123-4567", "(555) 123-4567"},
      {E::kFormatPhone, "call me", "call me"},
      // Only the first 99 characters are rewritten; nothing after them is lost.
      {E::kFormatPhone, "1 - 555 - 123 - 4567 " + std::string(78, 'x') + "TAIL",
       "(555) 123-4567 " + std::string(78, 'x') + "TAIL"},
      {E::kFormatZip, "123456789", "12345-6789"},
      {E::kFormatZip, "12345", "12345"},
      {E::kFormatDate, "12/25", christmas},
      {E::kFormatDate, "2/3/2004", "2/3/2004"},
      {E::kFormatDate, "02/03/04", "2/3/2004"},
      {E::kFormatDate, "next week", "next week"},
      {E::kFormatDate, "13/45", "13/45"},
      {E::kFormatDate, "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Left(c.format, c.typed.c_str()), c.shown) << c.typed;
}

TEST_F(SmartFormatedEditTest, PagesReformatBeforeSaving) {
  edit_->SetFormat(CSmartFormatedEdit::kFormatZip);
  edit_->ChangeValue("98765 4321");
  edit_->Reformat();
  EXPECT_EQ(edit_->GetValue(), "98765-4321");
}

// Real keystrokes through the windowing system, where the native control
// takes each character before the completion runs.
TEST_F(SmartEditTest, CompletesRealKeystrokes) {
  city_->SetFocus();
  ASSERT_TRUE(PumpUntilFocusOn(city_));
  wxUIActionSimulator sim;
  sim.Text("ne");
  PumpUntil([this] { return city_->GetValue() == "new Orleans" && state_->GetValue() == "LA"; });
  EXPECT_EQ(city_->GetValue(), "new Orleans");
  EXPECT_EQ(Selection(city_), Sel(2, 11));
  EXPECT_EQ(state_->GetValue(), "LA");

  sim.Char(WXK_BACK);
  PumpUntil([this] { return city_->GetValue() == "ne" && state_->GetValue().empty(); });
  EXPECT_EQ(city_->GetValue(), "ne");
  EXPECT_EQ(state_->GetValue(), "");

  // Leaving the state edit for another edit puts its code in upper case.
  state_->SetFocus();
  PumpUntil([this] { return wxWindow::FindFocus() == state_; });
  state_->ChangeValue("ny");
  title_->SetFocus();
  PumpUntil([this] { return state_->GetValue() == "NY"; });
  EXPECT_EQ(state_->GetValue(), "NY");
}

}  // namespace
