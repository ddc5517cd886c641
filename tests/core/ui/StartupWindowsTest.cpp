/*
 * Drives the splash window and the welcome, tip and survey dialogs with the events a user would
 * cause, then reads back what they report. The modal tests hand RunModal an action that runs
 * inside the dialog's own loop, and that action has to end the dialog or ShowModal does not
 * return. Choices and check box states are read from the dialog object after the loop, while it is
 * still on the stack. One test also passes the tip index through the frame fixture's configuration
 * store, from one showing to the next.
 */
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/weakref.h>

#include <algorithm>
#include <functional>

#include "core/record/CommandIds.h"
#include "core/store/ABConfigFile.h"
#include "core/ui/startup/DlgSurvey.h"
#include "core/ui/startup/DlgTipOfDay.h"
#include "core/ui/startup/DlgWelcome.h"
#include "core/ui/draw/BitmapResource.h"
#include "core/ui/draw/ScreenFont.h"
#include "core/ui/startup/SplashWnd.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "tests/core/ui/FrameFixture.h"
#include "tests/support/RecordingHelp.h"
#include "tests/support/WindowProbe.h"
#include "tests/support/gui/FocusWait.h"
#include "tests/support/gui/LaidOutByToolkit.h"

namespace {

// Runs the dialog modally and acts on it once it is up.
int RunModal(wxDialog& dialog, const std::function<void()>& act) {
  // CallAfter only queues the action; it has to be queued first because ShowModal blocks until the
  // dialog ends. The callers' lambdas can therefore capture locals by reference.
  dialog.CallAfter(act);
  return dialog.ShowModal();
}

// The click is handled before this returns, so a caller can check its effect on the next line. The
// id must belong to a child of the dialog, as the window found is used at once.
void Press(wxDialog& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

// The key goes to the dialog's own handler and not to the focused control, so the dialog decides
// what Enter means.
void PressEnter(wxDialog& dialog) {
  wxKeyEvent enter(wxEVT_CHAR_HOOK);
  enter.m_keyCode = WXK_RETURN;
  dialog.GetEventHandler()->ProcessEvent(enter);
}

wxCheckBox* Check(wxDialog& dialog, int id) { return static_cast<wxCheckBox*>(dialog.FindWindow(id)); }

// ---- Splash ---------------------------------------------------------------------

TEST(SplashWnd, ShowsItsPictureCentredAndEscapeClosesIt) {
  // The weak reference becomes null when the window is destroyed, which is how the end of the test
  // sees that Escape closed it.
  wxWeakRef<CSplashWnd> splash = new CSplashWnd;
  ASSERT_TRUE(splash->HasPicture());
  EXPECT_EQ(splash->GetClientSize(), wxSize(420, 260));
  splash->Show();
  ASSERT_TRUE(PumpUntilLaidOut(*splash));
  const wxRect screen = wxDisplay(splash.get()).GetGeometry();
  // A 420 by 260 window at (750, 410) has its centre at (960, 540), the middle of a 1920 by 1080
  // screen. The tolerance of two pixels leaves room for rounding, and the screen's own offset
  // counts where the display does not start at the origin.
  const wxPoint centre = splash->GetScreenRect().GetPosition() + splash->GetSize() / 2;
  EXPECT_NEAR(centre.x, screen.x + screen.width / 2, 2);
  EXPECT_NEAR(centre.y, screen.y + screen.height / 2, 2);

  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  splash->GetEventHandler()->ProcessEvent(escape);
  EXPECT_TRUE(PumpUntil([&] {
    // A closed top-level window is deleted later, during idle processing, so idle is run by hand
    // until the reference clears.
    wxTheApp->ProcessIdle();
    return !splash;
  }));
}

// What the screen shows of the window's client area.
wxImage OnScreen(const wxWindow& window) {
  // The pixels are read from the screen and not from the window, so an area not yet painted shows
  // up as a difference.
  const wxRect area(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize());
  wxBitmap shot(area.GetSize(), 24);
  wxMemoryDC memory(shot);
  wxScreenDC screen;
  memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
  // The bitmap is taken out of the memory DC before it is converted, as it should not be read
  // while still selected there.
  memory.SelectObject(wxNullBitmap);
  return shot.ConvertToImage();
}

TEST(SplashWnd, StandsPaintedOnTheScreenOnceShown) {
  wxWeakRef<CSplashWnd> splash = new CSplashWnd;
  splash->ShowPainted();
  // No event is taken between: the start-up goes on at once.
  const wxImage shown = OnScreen(*splash);
  wxBitmap picture;
  ASSERT_TRUE(LoadBitmapResource("SPLASHU", picture));
  const wxImage expected = picture.ConvertToImage();
  ASSERT_EQ(shown.GetSize(), expected.GetSize());
  // An image holds three bytes per pixel, so 420 by 260 gives 327600 bytes. The sizes are compared
  // first because std::equal would otherwise run past the end of a smaller image.
  const size_t bytes = static_cast<size_t>(expected.GetWidth()) * static_cast<size_t>(expected.GetHeight()) * 3;
  EXPECT_TRUE(std::equal(shown.GetData(), shown.GetData() + bytes, expected.GetData()));
  splash->Destroy();
}

// ---- Welcome ----------------------------------------------------------------------

TEST(DlgWelcome, NewAndOpenCloseWithTheirChoice) {
  struct Case {
    int button;
    int choice;
  } const cases[] = {{CDlgWelcome::kNewButton, CDlgWelcome::kChoiceNew},
                     {CDlgWelcome::kOpenButton, CDlgWelcome::kChoiceOpen}};
  for (const Case& c : cases) {
    // Each case gets a new dialog, so a choice left by the one before cannot make it pass.
    CDlgWelcome dialog(nullptr, true);
    EXPECT_EQ(RunModal(dialog, [&] { Press(dialog, c.button); }), wxID_OK);
    EXPECT_EQ(dialog.GetChoice(), c.choice);
    EXPECT_TRUE(dialog.GetShowAtStartup());
  }
}

TEST(DlgWelcome, ClosingTheWindowKeepsTheClearedCheckBox) {
  CDlgWelcome dialog(nullptr, true);
  const int result = RunModal(dialog, [&] {
    EXPECT_TRUE(Check(dialog, CDlgWelcome::kShowCheck)->GetValue());
    Check(dialog, CDlgWelcome::kShowCheck)->SetValue(false);
    dialog.Close();
  });
  // Cancelling gives no choice, yet the check box still counts, so a caller has to read
  // GetShowAtStartup whatever the result is.
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_EQ(dialog.GetChoice(), CDlgWelcome::kNoChoice);
  EXPECT_FALSE(dialog.GetShowAtStartup());
}

// Enter ends the dialog with wxID_OK even from the check box, where the choice stays kNoChoice. A
// caller cannot take wxID_OK alone to mean that a button was chosen.
TEST(DlgWelcome, EnterDecidesByTheFocusedButton) {
  struct Case {
    int focus;
    int choice;
  } const cases[] = {{CDlgWelcome::kOpenButton, CDlgWelcome::kChoiceOpen},
                     {CDlgWelcome::kNewButton, CDlgWelcome::kChoiceNew},
                     {CDlgWelcome::kShowCheck, CDlgWelcome::kNoChoice}};
  for (const Case& c : cases) {
    CDlgWelcome dialog(nullptr, false);
    bool focused = false;
    EXPECT_EQ(RunModal(dialog, [&] {
                dialog.FindWindow(c.focus)->SetFocus();
                // Focus may arrive only after further events, and Enter sent too early would be
                // decided by whatever held the focus before.
                focused = PumpUntilFocusOn(dialog.FindWindow(c.focus));
                PressEnter(dialog);
              }),
              wxID_OK);
    EXPECT_TRUE(focused) << c.focus;
    EXPECT_EQ(dialog.GetChoice(), c.choice) << c.focus;
  }
}

TEST(DlgWelcome, HelpOpensItsPageAndLeavesTheDialogOpen) {
  {
    CDlgWelcome dialog(nullptr, true);
    EXPECT_FALSE(dialog.FindWindow(CDlgWelcome::kHelpButton)->IsEnabled());  // no help layer
  }
  // Declared before the dialog, so it is in place when the dialog is built and is destroyed after
  // it.
  RecordingHelp help;
  CDlgWelcome dialog(nullptr, true);
  EXPECT_EQ(RunModal(dialog, [&] {
              Press(dialog, CDlgWelcome::kHelpButton);
              EXPECT_TRUE(dialog.IsModal());
              // Help leaves the modal loop running, so another button has to end it.
              Press(dialog, CDlgWelcome::kOpenButton);
            }),
            wxID_OK);
  EXPECT_EQ(help.contexts, std::vector<int>{0x2061A});
}

// ---- Tip of the Day -----------------------------------------------------------------

wxString TipString(int id) { return wxString::FromUTF8(StringTable::Find(id)); }

TEST(DlgTipOfDay, EveryTipHasItsString) {
  for (int id = kStrFirstTip; id <= kStrLastTip; ++id) EXPECT_NE(StringTable::Find(id), nullptr) << id;
}

TEST(DlgTipOfDay, TheNinetyNinthShowingIsTheFirstTipAgain) {
  int index = -1;
  EXPECT_EQ(index = CDlgTipOfDay::NextTipIndex(index), 0);
  // Index -1 stands before the first tip, and the first step gives 0. The 97 further steps reach
  // 97, from which the next one wraps to 0.
  for (int showing = 2; showing <= 98; ++showing) index = CDlgTipOfDay::NextTipIndex(index);
  EXPECT_EQ(index, 97);  // string 579, the last
  EXPECT_EQ(CDlgTipOfDay::NextTipIndex(index), 0);
}

TEST(DlgTipOfDay, AStoredIndexOutOfRangeStartsAtTheFirstTip) {
  // The accepted range is -1 to 97, so -2 and 98 are the nearest values outside it.
  for (int stored : {-2, -1000, INT32_MIN, 98, 5000}) EXPECT_EQ(CDlgTipOfDay::NextTipIndex(stored), 0) << stored;
}

TEST_F(FrameTest, TheTipMovesOnThroughRecordEight) {
  int index = -5, show = -5;
  EXPECT_FALSE(config_->GetTip(index, show));  // a first run starts before the first tip
  // The failed read supplies no start values, so the test sets them itself: before the first tip,
  // with the box checked.
  index = -1;
  show = 1;
  for (int expected : {482, 483}) {
    CDlgTipOfDay dialog(nullptr, index, show != 0, nullptr);
    EXPECT_EQ(RunModal(dialog, [&] {
                EXPECT_EQ(dialog.GetTipText(), TipString(expected));
                EXPECT_TRUE(Check(dialog, CDlgTipOfDay::kShowCheck)->GetValue());
                Press(dialog, wxID_OK);
              }),
              wxID_OK);
    // The dialog reports the tip it showed, not the next one; it moves on when it is given the
    // stored index. Here -1 shows string 482 and stores 0, then 0 shows 483 and stores 1.
    ASSERT_TRUE(config_->PutTip(dialog.GetTipIndex(), dialog.GetShowAtStartup()));
    ASSERT_TRUE(config_->GetTip(index, show));
    EXPECT_EQ(index, expected - 482);
    EXPECT_EQ(show, 1);
  }
}

TEST(DlgTipOfDay, NextTipAndTheCheckBoxAreReadBack) {
  // Index 96 makes the dialog open on 97, the last tip, so a single press of the button has to
  // wrap to the first.
  CDlgTipOfDay dialog(nullptr, 96, true, nullptr);
  RunModal(dialog, [&] {
    EXPECT_EQ(dialog.GetTipText(), TipString(579));
    Press(dialog, CDlgTipOfDay::kNextTipButton);
    EXPECT_EQ(dialog.GetTipText(), TipString(482));
    Check(dialog, CDlgTipOfDay::kShowCheck)->SetValue(false);
    Press(dialog, wxID_OK);
  });
  EXPECT_EQ(dialog.GetTipIndex(), 0);
  EXPECT_FALSE(dialog.GetShowAtStartup());
}

// The tip is drawn in the list font's face and weight, at no less than the
// dialog's own size (the list font's 8 points are too small to read here).
TEST(DlgTipOfDay, TheTipTextIsAtLeastTheDialogsSize) {
  const int ppi = ScreenPixelsPerInch();
  for (int points : {8, 20}) {
    SCOPED_TRACE(points);
    // A negative height in a LOGFONT is the character height in pixels. At 96 pixels per inch, 8
    // points give -768 / 72, cut to -10, so the font's real size can differ from the points asked
    // for and the check uses the font's own size.
    const wxFont list = FontFromLogFont(SansLogFont(-points * ppi / 72, wxFONTWEIGHT_BOLD, kProofQuality), ppi);
    CDlgTipOfDay dialog(nullptr, 0, true, &list);
    const wxFont shown = dialog.FindWindow(CDlgTipOfDay::kTipText)->GetFont();
    EXPECT_DOUBLE_EQ(shown.GetFractionalPointSize(),
                     std::max(list.GetFractionalPointSize(), dialog.GetFont().GetFractionalPointSize()));
    EXPECT_EQ(shown.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(shown.GetFaceName(), list.GetFaceName());
  }
}

// However the tip goes away, the cleared check box counts: the close box,
// Escape, or the program ending it (as a close of the main window does while
// the tip is up).
TEST(DlgTipOfDay, TheClearedCheckBoxCountsHoweverTheTipIsClosed) {
  const struct {
    const char* how;
    std::function<void(wxDialog&)> close;
  } cases[] = {
      {"close box", [](wxDialog& dialog) { dialog.Close(); }},
      {"Escape",
       [](wxDialog& dialog) {
         wxKeyEvent escape(wxEVT_CHAR_HOOK);
         escape.m_keyCode = WXK_ESCAPE;
         dialog.GetEventHandler()->ProcessEvent(escape);
       }},
      {"the program", [](wxDialog& dialog) { dialog.EndModal(wxID_CANCEL); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    CDlgTipOfDay dialog(nullptr, -1, true, nullptr);
    RunModal(dialog, [&] {
      Check(dialog, CDlgTipOfDay::kShowCheck)->SetValue(false);
      c.close(dialog);
    });
    EXPECT_FALSE(dialog.GetShowAtStartup());
  }
}

TEST(DlgTipOfDay, TheTextStandsOnThePictureInTheListFont) {
  const wxFont listFont(wxFontInfo(13).FaceName("Liberation Serif"));
  CDlgTipOfDay dialog(nullptr, -1, true, &listFont);
  RunModal(dialog, [&] {
    wxWindow* text = dialog.FindWindow(CDlgTipOfDay::kTipText);
    EXPECT_EQ(text->GetSize(), wxSize(370, 130));
    const wxSize client = dialog.GetClientSize();
    const int helpWidth = dialog.FindWindow(CDlgTipOfDay::kHelpButton)->GetSize().x;
    // Half the text's height of 130 is 65, which centres it vertically. Across, the width of the
    // Help button is taken off first: a client width of 500 and a button of 80 give (500 - 80) / 2
    // - 190 = 20.
    EXPECT_EQ(text->GetPosition(), wxPoint((client.x - helpWidth) / 2 - 190, client.y / 2 - 65));
    EXPECT_EQ(text->GetFont().GetFaceName(), "Liberation Serif");
    EXPECT_EQ(text->GetBackgroundColour(), *wxWHITE);
    dialog.EndModal(wxID_CANCEL);
  });
}

TEST(DlgTipOfDay, MoreTipsAndHelpOpenTheirPages) {
  RecordingHelp help;
  CDlgTipOfDay dialog(nullptr, -1, true, nullptr);
  RunModal(dialog, [&] {
    Press(dialog, CDlgTipOfDay::kMoreTipsButton);
    // Help is the dialogs' common Help command.
    const wxWindow* helpButton = dialog.FindWindow(WxCommandId(kCmdDialogHelp));
    EXPECT_EQ(helpButton ? helpButton->GetLabel() : wxString(), "&Help");
    Press(dialog, WxCommandId(kCmdDialogHelp));
    dialog.EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(help.files, std::vector<std::string>{"KELVOR.HLP"});
  // Both presses leave a context, in the order they were made, while only one of them records a
  // help file.
  EXPECT_EQ(help.contexts, (std::vector<int>{2087, 0x20106}));
}

// ---- Survey ------------------------------------------------------------------------

TEST(DlgSurvey, EachAnswerEndsWithItsId) {
  for (int id : {CDlgSurvey::kYes, CDlgSurvey::kNo, CDlgSurvey::kLater}) {
    CDlgSurvey dialog(nullptr);
    EXPECT_EQ(RunModal(dialog, [&] { Press(dialog, id); }), id);
  }
  CDlgSurvey dialog(nullptr);
  // Closing the window without an answer counts as kNo, so the caller sees the same result as for
  // that button and is not told to ask later.
  EXPECT_EQ(RunModal(dialog, [&] { dialog.Close(); }), CDlgSurvey::kNo);
}

}  // namespace
