/*
 * Builds two boxed groups of check boxes from tables and ties each box to a flag through a
 * validator. SetValues copies the flags in and pushes them to the boxes; the validators bring the
 * boxes' state back when the window's data is transferred out. Until then GetOptions and
 * GetWelcome return the earlier values.
 */
#include "entry/settings/StartWizPg4.h"

#include <wx/checkbox.h>
#include <wx/valgen.h>

#include "core/services/HelpIds.h"
#include "entry/settings/OptionCheck.h"

namespace {

// A check without a program option shows the welcome-screen flag.
constexpr OptionCheck kWizardProgramChecks[] = {
    {CStartWizPg4::kSplash, "&Display Splash Screen on Start Up", &ProgramOptions::splash},
    {CStartWizPg4::kWelcome, "Display &Welcome Screen on Start Up", nullptr},
    {CStartWizPg4::kRegisterEffect, "S&hade Every Other Record", &ProgramOptions::registerEffect},
    {CStartWizPg4::kLastFirst, "&Show name as Last, First", &ProgramOptions::lastFirst},
    {CStartWizPg4::kEnterAsTab, "Use Enter as &Tab", &ProgramOptions::enterAsTab},
    {CStartWizPg4::kSmartDataEntry, "Use Smart Data &Entry", &ProgramOptions::smartDataEntry},
    {CStartWizPg4::kSaveDesktop, "Sa&ve Desktop on Exit", &ProgramOptions::saveDesktop},
};
constexpr OptionCheck kWizardReminderChecks[] = {
    {CStartWizPg4::kRemindBirthdays, "Re&mind all Birthdays", &ProgramOptions::remindBirthdays},
    {CStartWizPg4::kRemindAnniversaries, "Remind all &Anniversaries", &ProgramOptions::remindAnniversaries},
    {CStartWizPg4::kReminderAtStartup, "Show Event &Reminder on program Start Up", &ProgramOptions::reminderAtStartup},
    {CStartWizPg4::kReminderAtLogin, "Show Event Reminder when you &log in", &ProgramOptions::reminderAtLogin},
};

}  // namespace

CStartWizPg4::CStartWizPg4(wxWizard* parent)
    : CStartWizPage(parent, kId, 4, "What options would you like?", kHelpWizardOptions) {
  // Generic because the two tables are arrays of different lengths.
  const auto addGroup = [this](const wxString& caption, const auto& checks) {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, caption);
    // The check box clones the validator, and the clone keeps the address of the flag. The row of
    // kSplash points to options_.splash; that of kWelcome has a null flag and points to welcome_.
    for (const OptionCheck& c : checks)
      group->Add(new wxCheckBox(this, c.id, c.text, wxDefaultPosition, wxDefaultSize, 0,
                                wxGenericValidator(c.flag ? &(options_.*c.flag) : &welcome_)), 0, wxALL, 2);
    Body()->Add(group, 0, wxEXPAND | wxBOTTOM, 4);
  };
  addGroup("Program Options ", kWizardProgramChecks);
  addGroup("Reminder Options", kWizardReminderChecks);
}

// The whole structure is copied, so GetOptions also returns the members without a check box, as
// they were given here.
void CStartWizPg4::SetValues(const ProgramOptions& options, bool welcome) {
  options_ = options;
  welcome_ = welcome;
  TransferDataToWindow();
}
