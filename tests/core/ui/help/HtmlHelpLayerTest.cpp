#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/display.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/ui/startup/DlgTipOfDay.h"
#include "core/ui/startup/DlgWelcome.h"
#include "core/ui/help/HtmlHelpLayer.h"
#include "entry/groups/DlgNewGroup.h"
#include "exchange/DlgNewBookFile.h"
#include "tests/support/EventPump.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowProbe.h"
#include "tests/support/gui/FocusWait.h"

namespace {

// The file name of the page a help window shows.
std::string ShownPage(wxHtmlHelpWindow* window) {
  return window ? window->GetHtmlWindow()->GetOpenedPage().AfterLast('/').utf8_string() : std::string();
}

// What a real F1 becomes: a char hook for the window with the focus.
void PressF1(wxWindow& window) {
  wxKeyEvent key(wxEVT_CHAR_HOOK);
  key.m_keyCode = WXK_F1;
  key.SetEventObject(&window);
  window.GetEventHandler()->ProcessEvent(key);
}

void Press(wxDialog& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

}  // namespace

class HtmlHelpLayerTest : public testing::Test {
 protected:
  void SetUp() override {
    layer_ = std::make_unique<CHtmlHelpLayer>(CHtmlHelpLayer::FindBook());
    ASSERT_TRUE(layer_->IsOpen());
    HelpLayer::Install(layer_.get());
  }
  void TearDown() override {
    theUtility.ClearHelpId();
    layer_.reset();
    Pump();
    EXPECT_EQ(HelpLayer::Installed(), nullptr);
  }

  // Runs the dialog modally and acts on it; the help page the action opens
  // (modal above the dialog) is read and closed, then the dialog is ended.
  // Returns the page shown, empty when none came.
  std::string PageOpenedIn(wxDialog& dialog, const std::function<void()>& act) {
    std::string shown;
    int ticks = 0;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      wxHtmlHelpWindow* window = layer_->GetShownWindow();
      auto* help = window ? dynamic_cast<wxDialog*>(wxGetTopLevelParent(window)) : nullptr;
      if (help && help->IsModal()) {
        shown = ShownPage(window);
        help->EndModal(wxID_OK);
      } else if (!shown.empty() || ++ticks > 100) {
        poll.Stop();
        dialog.EndModal(wxID_CANCEL);
      }
    });
    dialog.CallAfter([&] {
      poll.Start(20);
      act();
    });
    dialog.ShowModal();
    return shown;
  }

  // The dialogs shown find the program's folders (New Book's folder) here.
  TempHome home_;
  std::unique_ptr<CHtmlHelpLayer> layer_;
};

// The help window opens wide enough to show every line of its contents
// whole beside the page, and lies on the screen.
TEST_F(HtmlHelpLayerTest, TheContentsShowEveryLineWhole) {
  layer_->ShowContents();
  wxHtmlHelpWindow* window = layer_->GetShownWindow();
  ASSERT_NE(window, nullptr);
  wxTreeCtrl* tree = window->GetTreeCtrl();
  ASSERT_NE(tree, nullptr);
  tree->ExpandAll();
  std::vector<wxTreeItemId> lines;
  for (wxTreeItemId item = tree->GetFirstVisibleItem(); item.IsOk(); item = tree->GetNextVisible(item))
    lines.push_back(item);
  ASSERT_FALSE(lines.empty());
  // The tree places its lines once the window is on screen.
  wxRect first;
  ASSERT_TRUE(PumpUntil([&] { return tree->GetBoundingRect(lines.front(), first, true) && first.width > 0; }));
  const int visible = tree->GetClientSize().x;
  for (const wxTreeItemId& line : lines) {
    wxRect text;
    if (!tree->GetBoundingRect(line, text, true)) continue;
    EXPECT_LE(text.GetRight(), visible) << tree->GetItemText(line);
  }
  const wxRect screen = wxDisplay(layer_->GetFrame()).GetClientArea();
  EXPECT_TRUE(screen.Contains(layer_->GetFrame()->GetRect()));
}

// Outside modal dialogs the page opens in the help window beside the program.
TEST_F(HtmlHelpLayerTest, ContextsOpenTheirPagesAndUnknownOnesTheContents) {
  const struct {
    int context;
    const char* page;
  } cases[] = {
      {kHelpHowDial, "how-dial.htm"},
      {kHelpMainWindow, "main-window.htm"},
      {kHelpFileDialogs, "file-dialogs.htm"},
      {kHelpDialogBase + 0xFFFF, "contents.htm"},
      {kHelpNoContext, "contents.htm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    layer_->ShowContext(c.context);
    EXPECT_EQ(layer_->GetShownPage(), c.page);
    ASSERT_NE(layer_->GetFrame(), nullptr);
    EXPECT_TRUE(layer_->GetFrame()->IsShown());
    EXPECT_EQ(ShownPage(layer_->GetShownWindow()), c.page);
  }
  layer_->ShowFileContext("KELVOR.HLP", kHelpMoreTips);
  EXPECT_EQ(ShownPage(layer_->GetShownWindow()), "more-tips.htm");
  layer_->ShowContents();
  EXPECT_EQ(ShownPage(layer_->GetShownWindow()), "contents.htm");

  // F1 inside the help window leaves its page as it is.
  PressF1(*layer_->GetShownWindow()->GetHtmlWindow());
  EXPECT_EQ(ShownPage(layer_->GetShownWindow()), "contents.htm");
}

TEST_F(HtmlHelpLayerTest, F1OnADialogOpensItsPageAboveIt) {
  const struct {
    std::function<wxDialog*()> make;
    int focus;  // the control F1 is pressed in
    const char* page;
  } cases[] = {
      {[] { return new CDlgWelcome(nullptr, true); }, CDlgWelcome::kNewButton, "welcome.htm"},
      {[] { return new CDlgTipOfDay(nullptr, -1, true, nullptr); }, CDlgTipOfDay::kNextTipButton, "tip-of-the-day.htm"},
      {[] { return new CDlgNewBookFile(nullptr); }, CDlgNewBookFile::kIdName, "new-book.htm"},
      // New Group shares Group Setup's help.
      {[] { return new CDlgNewGroup(nullptr, "", false); }, CDlgNewGroup::kIdName, "group-setup.htm"},
      {[] {
         auto* dialog = new wxDialog(nullptr, wxID_ANY, "No help of its own");
         new wxButton(dialog, wxID_OK, "OK");
         return dialog;
       },
       wxID_OK, "contents.htm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    std::unique_ptr<wxDialog> dialog(c.make());
    EXPECT_EQ(PageOpenedIn(*dialog, [&] { PressF1(*dialog->FindWindow(c.focus)); }), c.page);
  }
}

// Help asked for in a text field and closed gives the field back as the user
// left it: the text is not selected whole, so the next key typed does not
// replace it.
TEST_F(HtmlHelpLayerTest, HelpClosedGivesTheFieldBackWithItsCaretAndSelection) {
  const struct {
    const char* name;
    long from, to;  // the selection when F1 is pressed; equal for a caret
  } cases[] = {
      {"caret at the end", 2, 2},
      {"caret inside", 1, 1},
      {"part selected", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDlgNewBookFile dialog(nullptr);
    auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CDlgNewBookFile::kIdName));
    ASSERT_NE(field, nullptr);
    long from = -1, to = -1;
    bool focusedAgain = false;
    const std::string page = PageOpenedIn(dialog, [&] {
      field->ChangeValue("Ab");
      field->SetFocus();
      if (!PumpUntilFocusOn(field)) return;
      field->SetSelection(c.from, c.to);
      PressF1(*field);
      focusedAgain = PumpUntilFocusOn(field);
      field->GetSelection(&from, &to);
    });
    EXPECT_EQ(page, "new-book.htm");
    EXPECT_TRUE(focusedAgain);
    EXPECT_EQ(field->GetValue(), "Ab");
    EXPECT_EQ(from, c.from);
    EXPECT_EQ(to, c.to);
  }
}

// A page shows as HTML, whatever type the system's MIME tables give ".htm"
// (some take it for XHTML): its text, not its tags, is in the window.
TEST_F(HtmlHelpLayerTest, PagesShowAsHtml) {
  layer_->ShowContext(kHelpMainWindow);
  ASSERT_NE(layer_->GetShownWindow(), nullptr);
  // The rendered text, its lines joined.
  std::string text = layer_->GetShownWindow()->GetHtmlWindow()->ToText().utf8_string();
  std::replace(text.begin(), text.end(), '\n', ' ');
  EXPECT_EQ(text.find("<h2>"), std::string::npos) << text;
  EXPECT_NE(text.find("The Address Book window"), std::string::npos) << text;
  // A click on a column heading opens the column's field menu.
  EXPECT_NE(text.find("Click a column heading (or right-click it) to choose the field that column shows"),
            std::string::npos) << text;
}

TEST_F(HtmlHelpLayerTest, HelpButtonsOpenTheirPages) {
  CDlgWelcome welcome(nullptr, true);
  EXPECT_TRUE(welcome.FindWindow(CDlgWelcome::kHelpButton)->IsEnabled());
  EXPECT_EQ(PageOpenedIn(welcome, [&] { Press(welcome, CDlgWelcome::kHelpButton); }), "welcome.htm");

  CDlgTipOfDay tip(nullptr, -1, true, nullptr);
  EXPECT_EQ(PageOpenedIn(tip, [&] { Press(tip, CDlgTipOfDay::kHelpButton); }), "tip-of-the-day.htm");
  EXPECT_EQ(PageOpenedIn(tip, [&] { Press(tip, CDlgTipOfDay::kMoreTipsButton); }), "more-tips.htm");
}

// While a message box or file dialog is up, its help id decides; F1 in the
// main window (no dialog) opens the main window's page.
TEST_F(HtmlHelpLayerTest, F1OutsideDialogsFollowsTheCurrentHelpId) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Address Book");
  auto* button = new wxButton(frame, wxID_ANY, "List");
  frame->Show();
  PressF1(*button);
  EXPECT_EQ(ShownPage(layer_->GetShownWindow()), "main-window.htm");

  theUtility.SetHelpId(kHelpOpenDialog);
  PressF1(*button);
  EXPECT_EQ(ShownPage(layer_->GetShownWindow()), "open-book.htm");

  // With a modifier F1 is an ordinary key.
  theUtility.SetHelpId(kHelpHowDial);
  wxKeyEvent shifted(wxEVT_CHAR_HOOK);
  shifted.m_keyCode = WXK_F1;
  shifted.SetShiftDown(true);
  shifted.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(shifted);
  EXPECT_EQ(ShownPage(layer_->GetShownWindow()), "open-book.htm");
  frame->Destroy();
}

// The key as the keyboard sends it, through the display.
TEST_F(HtmlHelpLayerTest, TheF1KeyOpensTheFocusedWindowsPage) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Address Book");
  auto* button = new wxButton(frame, wxID_ANY, "List");
  frame->Show();
  frame->Raise();
  button->SetFocus();
  ASSERT_TRUE(PumpUntilFocusOn(button));
  theUtility.SetHelpId(kHelpHowCallLog);
  wxUIActionSimulator().Char(WXK_F1);
  EXPECT_TRUE(PumpUntil([&] { return ShownPage(layer_->GetShownWindow()) == "how-call-log.htm"; }));
  frame->Destroy();
}

TEST_F(HtmlHelpLayerTest, TheF1KeyInAModalDialogOpensItsPageAboveIt) {
  CDlgWelcome welcome(nullptr, true);
  bool focused = false;
  const std::string page = PageOpenedIn(welcome, [&] {
    wxWindow* button = welcome.FindWindow(CDlgWelcome::kOpenButton);
    button->SetFocus();
    focused = PumpUntilFocusOn(button);
    if (focused) wxUIActionSimulator().Char(WXK_F1);
  });
  ASSERT_TRUE(focused);
  EXPECT_EQ(page, "welcome.htm");
}

TEST(HtmlHelpLayer, WithoutItsBookTheLayerIsNotOpen) {
  CHtmlHelpLayer missing("/nonexistent/kelvor.hhp");
  EXPECT_FALSE(missing.IsOpen());
  CHtmlHelpLayer none("");
  EXPECT_FALSE(none.IsOpen());
}
