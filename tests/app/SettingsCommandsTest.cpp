#include <wx/checkbox.h>
#include <wx/event.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "core/record/CommandIds.h"
#include "core/ui/frame/MainFrame.h"
#include "entry/controls/CCMeasureEdit.h"
#include "entry/settings/DlgSettings.h"
#include "entry/settings/DlgAddressPreview.h"
#include "entry/settings/DlgStartWizIntro.h"
#include "entry/settings/DlgToolbars.h"
#include "entry/settings/OptionsWizard.h"
#include "browser/KelvorView.h"
#include "platform/Profile.h"
#include "tests/app/AppFixture.h"
#include "tests/support/books/FixtureBooks.h"

class SettingsCommandsTest : public AppTest {};

// The Settings command shows the program's values (the unit from "Metric
// Display", the welcome flag) and takes the chosen ones after OK.
TEST_F(SettingsCommandsTest, SettingsShowsAndTakesTheProgramValues) {
  SetStartupWindows(false, false, false);
  ASSERT_TRUE(Start());
  const bool welcome = app_->GetWelcomeShow();
  bool inchesShown = false, welcomeShown = !welcome;
  ModalScript script;
  script.Then(CDlgSettings::kId, [&](wxDialog& dialog) {
    inchesShown = static_cast<wxRadioButton*>(dialog.FindWindow(CDlgSettings::kInches))->GetValue();
    welcomeShown = static_cast<wxCheckBox*>(dialog.FindWindow(CDlgSettings::kWelcome))->GetValue();
    static_cast<wxRadioButton*>(dialog.FindWindow(CDlgSettings::kMillimetre))->SetValue(true);
    static_cast<wxCheckBox*>(dialog.FindWindow(CDlgSettings::kWelcome))->SetValue(!welcome);
    static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgSettings::kCustomField1))->ChangeValue("Spouse's job");
    Press(dialog, wxID_OK);
  });
  Choose(kCmdSettings);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(inchesShown);
  EXPECT_EQ(welcomeShown, welcome);
  EXPECT_TRUE(app_->GetOptions().metricDisplay);
  EXPECT_TRUE(CCMeasureEdit::IsMetricDisplay());
  EXPECT_EQ(app_->GetOptions().customField1, "Spouse's job");
  EXPECT_EQ(app_->GetWelcomeShow(), !welcome);
  Stop();
  CCMeasureEdit::SetMetricDisplay(false);
}

// The Toolbars command hides the bar after OK with "Standard" cleared.
TEST_F(SettingsCommandsTest, ToolbarsHidesTheBar) {
  SetStartupWindows(false, false, false);
  ASSERT_TRUE(Start());
  ASSERT_TRUE(app_->GetMainFrame()->GetToolBar()->IsShown());
  ModalScript script;
  script.Then(CDlgToolbars::kId, [](wxDialog& dialog) {
    auto* standard = static_cast<wxCheckBox*>(dialog.FindWindow(CDlgToolbars::kStandard));
    standard->SetValue(false);
    Press(dialog, wxID_OK);
  });
  Choose(kCmdToolbars);
  EXPECT_TRUE(script.Done());
  CMainFrame* frame = app_->GetMainFrame();
  EXPECT_FALSE(frame->GetToolBar() && frame->GetToolBar()->IsShown());
  Stop();
}

// With a book open, the view runs Address Preview (the chosen layout becomes
// the view's preview mode) and the Options Wizard's question (which keeps
// its check box for the next start).
TEST_F(SettingsCommandsTest, TheViewRunsAddressPreviewAndTheWizardsQuestion) {
  SetStartupWindows(false, false, false);
  ASSERT_TRUE(Start());
  // A book opened from its file: a new book would be followed by Add Address.
  const std::string book = home_.Path("Full.AB2");
  FixtureBooks::CopyFullBookTo(book);
  ASSERT_NE(app_->OpenDocumentFile(book), nullptr);
  ModalScript script;
  script.Then(CDlgAddressPreview::kId,
            [](wxDialog& dialog) {
              static_cast<wxRadioButton*>(dialog.FindWindow(CDlgAddressPreview::kLayouts[1].radio))->SetValue(true);
              Press(dialog, wxID_OK);
            })
      .Then(CDlgStartWizIntro::kId, [](wxDialog& dialog) {
        static_cast<wxCheckBox*>(dialog.FindWindow(CDlgStartWizIntro::kShowAtStartup))->SetValue(true);
        Press(dialog, wxID_CANCEL);
      });
  ASSERT_EQ(app_->CountOpenDocuments(), 1);
  Choose(kCmdAddressPreview);
  EXPECT_EQ(CKelvorView::GetPreviewMode(), 5);  // organisation
  Choose(kCmdOptionsWizard);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(Profile::Get().GetInt(COptionsWizard::kSection, COptionsWizard::kShowKey, 0), 1);
  Choose(kCmdPreviewStandard);  // the mode is shared by every book: back to the first
  Stop();
}
