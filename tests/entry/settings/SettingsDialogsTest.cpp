/*
 * Drives the settings, toolbars and address preview dialogs as a user would, and checks the values
 * they hand back and their effects outside the dialog. Each scripted run goes through RunModal,
 * which queues the actions and then enters the modal loop; the actions change controls, send the
 * matching events and finally close the dialog. Results are read from the dialog object after the
 * loop has ended, while it still exists. One test goes further and runs the toolbars dialog from
 * the main window's command, through the hook the frame offers.
 */
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/docview.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <functional>
#include <string>

#include "core/record/CommandIds.h"
#include "core/services/ABUtility.h"
#include "core/ui/frame/MainFrame.h"
#include "entry/settings/DlgAddressPreview.h"
#include "entry/settings/DlgSettings.h"
#include "entry/settings/DlgToolbars.h"
#include "reminder/AutostartEntry.h"
#include "resources/StringIds.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/TempHome.h"

namespace {

// The actions are queued first because ShowModal() blocks until the dialog ends. They must
// therefore close the dialog themselves, by an accepted OK or by EndModal(), or the call does not
// return.
int RunModal(wxDialog& dialog, const std::function<void()>& act) {
  dialog.CallAfter(act);
  return dialog.ShowModal();
}

// The event is handled before this returns, including anything the dialog does as it travels up
// from the button. An id that is not in the dialog is not allowed for.
void Press(wxWindow& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

// Sets a check box as a click does, telling its handlers.
void SetCheck(wxWindow& dialog, int id, bool on) {
  auto* box = static_cast<wxCheckBox*>(dialog.FindWindow(id));
  // SetValue() sends no event, so without the one built below, handlers that enable or disable
  // other controls would not run.
  box->SetValue(on);
  wxCommandEvent click(wxEVT_CHECKBOX, id);
  click.SetEventObject(box);
  click.SetInt(on);
  box->GetEventHandler()->ProcessEvent(click);
}

bool Checked(wxWindow& dialog, int id) { return static_cast<wxCheckBox*>(dialog.FindWindow(id))->GetValue(); }

// Replaces the text without sending a text event, so the dialog has to pick the new value up from
// the control.
void Type(wxWindow& dialog, int id, const char* text) {
  static_cast<wxTextCtrl*>(dialog.FindWindow(id))->ChangeValue(text);
}

bool EntryExists() { return wxFileExists(wxString::FromUTF8(AutostartEntry::Path())); }

// The labels differ from the standard ones, so a test can tell whether they were carried over or
// reset. The remaining options keep their initial values.
ProgramOptions Options() {
  ProgramOptions options;
  options.customField1 = "Spouse's job";
  options.customField2 = "Club";
  options.customField3 = "Pet";
  options.customPhone1 = "Boat";
  options.customPhone2 = "Cabin";
  return options;
}

// The home is created anew for each test, so a log-on entry written by one does not decide the
// outcome of another.
class SettingsDialogTest : public testing::Test {
 protected:
  TempHome home_;
};

// OK takes every option and label (trimmed) and puts the log-on entry for
// the reminder program.
TEST_F(SettingsDialogTest, OkStoresOptionsAndLabelsAndPutsTheLogOnEntry) {
  CDlgSettings dialog(nullptr);
  dialog.SetValues(Options(), false);
  // The options start with inches, so choosing millimetres below is a real change.
  EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(CDlgSettings::kInches))->GetValue());
  EXPECT_EQ(static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgSettings::kCustomField1))->GetValue(), "Spouse's job");
  const int result = RunModal(dialog, [&] {
    SetCheck(dialog, CDlgSettings::kLastFirst, false);
    SetCheck(dialog, CDlgSettings::kWelcome, true);
    SetCheck(dialog, CDlgSettings::kReminderAtLogin, true);
    static_cast<wxRadioButton*>(dialog.FindWindow(CDlgSettings::kMillimetre))->SetValue(true);
    Type(dialog, CDlgSettings::kCustomPhone2, "  Lake house ");
    Press(dialog, wxID_OK);
  });
  EXPECT_EQ(result, wxID_OK);
  // Starts from the same values the dialog was given and changes just the four edited ones.
  // Comparing the whole struct thus also catches an option that was altered by accident.
  ProgramOptions expected = Options();
  expected.lastFirst = false;
  expected.reminderAtLogin = true;
  expected.metricDisplay = true;
  // Only the outer blanks go: "  Lake house " becomes "Lake house", with the inner one kept.
  expected.customPhone2 = "Lake house";
  EXPECT_EQ(dialog.GetOptions(), expected);
  // The welcome choice is not part of ProgramOptions and has its own getter.
  EXPECT_TRUE(dialog.GetWelcome());
  EXPECT_EQ(dialog.GetMeasurement(), CDlgSettings::kChoiceMillimetre);
  EXPECT_TRUE(EntryExists());
}

// A label of blanks is empty: message 72, its edit takes the focus and the
// dialog stays up. The phone labels are looked at first.
TEST_F(SettingsDialogTest, EmptyLabelKeepsTheDialogOpen) {
  CDlgSettings dialog(nullptr);
  dialog.SetValues(Options(), false);
  ShownMessage shown;
  bool stillShown = false;
  wxWindow* focused = nullptr;
  RunModal(dialog, [&] {
    // Both labels are invalid, the first empty and the second blank. Focus on the second one
    // therefore shows the checking order, since either could have been reported.
    Type(dialog, CDlgSettings::kCustomField1, "");
    Type(dialog, CDlgSettings::kCustomPhone2, "   ");
    // The message box opens inside the press, so the hook that answers it has to be in place
    // around that call.
    wxTEST_DIALOG(Press(dialog, wxID_OK), ExpectMessageBox(shown));
    // State and focus are taken while the dialog is up; after the modal loop both would have
    // changed.
    stillShown = dialog.IsModal();
    focused = wxWindow::FindFocus();
    // The refused OK leaves the dialog open, so it is closed here to let RunModal() return.
    dialog.EndModal(wxID_CANCEL);
  });
  EXPECT_TRUE(stillShown);
  EXPECT_EQ(shown.message, "Please enter a label for the custom field.");
  EXPECT_EQ(shown.helpId, kMsgEmptyCustomLabel);
  EXPECT_EQ(focused, dialog.FindWindow(CDlgSettings::kCustomPhone2));
  // A refused OK must not touch the log-on entry either.
  EXPECT_FALSE(EntryExists());
}

// Defaults: every check on but the log-on one, inches, the standard labels;
// OK then removes an existing log-on entry.
TEST_F(SettingsDialogTest, DefaultsRestoreTheOptionsAndOkRemovesTheEntry) {
  // Puts an entry in place first, so its absence at the end proves a removal.
  ASSERT_TRUE(AutostartEntry::Write("/usr/bin/tesselt"));
  CDlgSettings dialog(nullptr);
  ProgramOptions off = Options();
  // Each option is set to the opposite of its default, so one that the Defaults button forgets
  // shows up in the comparison.
  off.lastFirst = off.splash = off.saveDesktop = off.smartDataEntry = off.enterAsTab = false;
  off.reminderAtStartup = off.registerEffect = off.remindBirthdays = off.remindAnniversaries = false;
  off.metricDisplay = off.reminderAtLogin = true;
  dialog.SetValues(off, false);
  const int result = RunModal(dialog, [&] {
    Press(dialog, CDlgSettings::kDefaults);
    Press(dialog, wxID_OK);
  });
  EXPECT_EQ(result, wxID_OK);
  ProgramOptions expected;
  // The two arrays run in parallel: position i pairs an option's label with its standard text,
  // fields first and then phones.
  std::string* labels[] = {&expected.customField1, &expected.customField2, &expected.customField3,
                           &expected.customPhone1, &expected.customPhone2};
  const char* texts[] = {"Custom #1", "Custom #2", "Custom #3", "Custom Phone #1", "Custom Phone #2"};
  for (size_t i = 0; i < 5; ++i) *labels[i] = texts[i];
  EXPECT_EQ(dialog.GetOptions(), expected);
  EXPECT_TRUE(dialog.GetWelcome());
  EXPECT_FALSE(EntryExists());
}

// ---- Toolbars ---------------------------------------------------------------------

TEST(DlgToolbars, ClearingStandardDisablesTheLookWithoutChangingIt) {
  // Large buttons starts at 0 and the rest at 1, so the checks after OK would notice if its value
  // were mixed up with another.
  CDlgToolbars dialog(nullptr, ToolbarValues{1, 1, 0, 1, 1});
  for (int id : {CDlgToolbars::kColorButtons, CDlgToolbars::kLargeButtons, CDlgToolbars::kToolTips})
    EXPECT_TRUE(dialog.FindWindow(id)->IsEnabled());
  const int result = RunModal(dialog, [&] {
    // The look boxes react to this box's event, so they are already disabled when the next lines
    // run.
    SetCheck(dialog, CDlgToolbars::kStandard, false);
    for (int id : {CDlgToolbars::kColorButtons, CDlgToolbars::kLargeButtons, CDlgToolbars::kToolTips})
      EXPECT_FALSE(dialog.FindWindow(id)->IsEnabled());
    // Disabled boxes keep their ticks, and OK returns them unchanged: only visible goes from 1 to
    // 0.
    EXPECT_TRUE(Checked(dialog, CDlgToolbars::kColorButtons));
    EXPECT_FALSE(Checked(dialog, CDlgToolbars::kLargeButtons));
    Press(dialog, wxID_OK);
  });
  EXPECT_EQ(result, wxID_OK);
  const ToolbarValues& values = dialog.GetValues();
  EXPECT_EQ(values.visible, 0);
  EXPECT_EQ(values.colorButtons, 1);
  EXPECT_EQ(values.largeButtons, 0);
  EXPECT_EQ(values.toolTips, 1);
  EXPECT_EQ(values.standardSet, 1);
}

// The main window's Toolbars command runs the dialog through its hook and
// hides the bar after OK with "Standard" cleared.
TEST(DlgToolbars, TheToolbarsCommandChangesTheBar) {
  TempHome home;
  wxDocManager manager;
  CMainFrame* frame = CMainFrame::Create(&manager, nullptr, "Address Book");
  ASSERT_NE(frame, nullptr);
  CMainFrame::Hooks hooks;
  // Stands in for the program's own hook: the frame passes its current values, gets the edited
  // ones back through the reference and learns from the result whether OK was pressed.
  hooks.runToolbarsDialog = [](wxWindow* parent, ToolbarValues& values) {
    CDlgToolbars dialog(parent, values);
    const int result = RunModal(dialog, [&] {
      SetCheck(dialog, CDlgToolbars::kStandard, false);
      Press(dialog, wxID_OK);
    });
    values = dialog.GetValues();
    return result == wxID_OK;
  };
  frame->SetHooks(std::move(hooks));
  frame->Show();
  // The bar must be showing beforehand, or finding it hidden later would prove nothing.
  ASSERT_TRUE(frame->GetToolBar() && frame->GetToolBar()->IsShown());
  wxCommandEvent command(wxEVT_MENU, WxCommandId(kCmdToolbars));
  // Runs the hook and its modal dialog to the end before returning, so the bar can be checked
  // right after.
  frame->ProcessWindowEvent(command);
  // Holds both when the bar is hidden and when the frame no longer has one.
  EXPECT_FALSE(frame->GetToolBar() && frame->GetToolBar()->IsShown());
  EXPECT_EQ(frame->GetToolbarSettings().visible, 0);
  // Deletes at once, where Destroy() would wait for idle time, so the frame is gone before the
  // document manager on the stack.
  delete frame;
}

// ---- Address Preview ------------------------------------------------------------------

wxString Label(wxWindow& dialog, int id) { return dialog.FindWindow(id)->GetLabel(); }

TEST(DlgAddressPreview, SamplesFollowTheNameOrderAndTheChosenLayout) {
  // This dialog is not shown: the constructor already fills in the sample labels for the given
  // layout and name order.
  CDlgAddressPreview lastFirst(nullptr, 0, true);
  EXPECT_EQ(Label(lastFirst, CDlgAddressPreview::kNameLine), "Last Name, First Name");
  EXPECT_TRUE(Label(lastFirst, CDlgAddressPreview::kBody).StartsWith("Spouse Last Name, First Name\nPrimary Address Line 1"));

  CDlgAddressPreview firstLast(nullptr, 5, false);
  EXPECT_EQ(Label(firstLast, CDlgAddressPreview::kNameLine), "First Name, Last Name");
  EXPECT_TRUE(Label(firstLast, CDlgAddressPreview::kBody).StartsWith("Birthday: Date"));
  const int result = RunModal(firstLast, [&] {
    auto* organisation = static_cast<wxRadioButton*>(firstLast.FindWindow(1261));
    organisation->SetValue(true);
    // Selecting the radio button in code sends no event, and the sample text changes in answer to
    // one, so the click is sent by hand.
    wxCommandEvent click(wxEVT_RADIOBUTTON, 1261);
    click.SetEventObject(organisation);
    organisation->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(Label(firstLast, CDlgAddressPreview::kBody).StartsWith("Job Title - Organization"));
    Press(firstLast, wxID_OK);
  });
  EXPECT_EQ(result, wxID_OK);
  // The button with id 1261 corresponds to layout 1, replacing the 5 passed to the constructor.
  EXPECT_EQ(firstLast.GetLayout(), 1);
}

}  // namespace
