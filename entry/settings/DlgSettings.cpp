/*
 * Shows the program settings and collects the user's choices in members that validators tie to the
 * controls. SetValues copies the caller's options into those members and then into the controls;
 * OnDefaults does the same with the default values. OnOK goes the other way, through
 * TransferDataFromWindow, checks the labels, sets the reminder's log-on entry and closes the
 * dialog. Defaults and a refused OK also write to options_, so callers should read the results
 * only when the dialog ended with OK.
 */
#include "entry/settings/DlgSettings.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "core/services/WindowText.h"
#include "entry/settings/OptionCheck.h"
#include "entry/settings/ReminderStartupShortcut.h"
#include "resources/StringIds.h"

// labels_ uses the same indices as this table, so a new label needs a row here, a row in
// kLabelCaptions and a larger size for both arrays.
const std::array<CDlgSettings::LabelEdit, 5> CDlgSettings::kLabelEdits = {{
    {kCustomPhone1, &ProgramOptions::customPhone1},
    {kCustomPhone2, &ProgramOptions::customPhone2},
    {kCustomField1, &ProgramOptions::customField1},
    {kCustomField2, &ProgramOptions::customField2},
    {kCustomField3, &ProgramOptions::customField3},
}};

namespace {

// Each row gives both a check box in Build and a default in OnDefaults, which turns on every flag
// listed here.
constexpr OptionCheck kProgramChecks[] = {
    {CDlgSettings::kLastFirst, "&Show name as Last, First", &ProgramOptions::lastFirst},
    {CDlgSettings::kSplash, "&Display Splash Screen on Start Up", &ProgramOptions::splash},
    {CDlgSettings::kSaveDesktop, "Sa&ve Desktop on Exit", &ProgramOptions::saveDesktop},
    {CDlgSettings::kSmartDataEntry, "Use Smart Data &Entry", &ProgramOptions::smartDataEntry},
    {CDlgSettings::kEnterAsTab, "Use E&nter as Tab", &ProgramOptions::enterAsTab},
    {CDlgSettings::kRegisterEffect, "Shade Ever&y Other Record", &ProgramOptions::registerEffect},
};
// OnDefaults turns these on as well, except the row with kReminderAtLogin, which it recognises by
// its id.
constexpr OptionCheck kReminderChecks[] = {
    {CDlgSettings::kRemindBirthdays, "Remind all &Birthdays", &ProgramOptions::remindBirthdays},
    {CDlgSettings::kRemindAnniversaries, "Remind all &Anniversaries", &ProgramOptions::remindAnniversaries},
    {CDlgSettings::kReminderAtStartup, "Show Event &Reminder on program Start Up", &ProgramOptions::reminderAtStartup},
    {CDlgSettings::kReminderAtLogin, "Show Event Reminder when you &log in", &ProgramOptions::reminderAtLogin},
};

// One row of the label grid: the edit's id, the caption beside it and the string id of the text
// that Defaults puts in.
struct LabelCaption {
  int id;
  const char* caption;
  int defaultText;
};
// The rows are in screen order, fields before phones, which differs from kLabelEdits; SlotOf
// translates between the two.
constexpr LabelCaption kLabelCaptions[] = {
    {CDlgSettings::kCustomField1, "Custom Field 1:", kStrCustomField1Label},
    {CDlgSettings::kCustomField2, "Custom Field 2:", kStrCustomField2Label},
    {CDlgSettings::kCustomField3, "Custom Field 3:", kStrCustomField3Label},
    {CDlgSettings::kCustomPhone1, "Custom Phone 1:", kStrCustomPhone1Label},
    {CDlgSettings::kCustomPhone2, "Custom Phone 2:", kStrCustomPhone2Label},
};

}  // namespace

// Gives the index in kLabelEdits and labels_ for an edit's id: kCustomField1 gives 2, as the two
// phones come first. The search ends only on a match, so the id must be in the table.
size_t CDlgSettings::SlotOf(int id) {
  size_t slot = 0;
  while (kLabelEdits[slot].id != id) ++slot;
  return slot;
}

CDlgSettings::CDlgSettings(wxWindow* parent) : wxDialog(parent, kId, "Settings") {
  // These flags start cleared; SetValues later replaces the whole of options_.
  options_.lastFirst = options_.saveDesktop = options_.smartDataEntry = options_.registerEffect = false;
  options_.reminderAtStartup = options_.reminderAtLogin = false;
  Build();
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDefaults(); }, kDefaults);
  // This handler does not skip the event, so wxDialog's own OK handling does not run and OnOK must
  // do the transfer and end the dialog itself.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpSettings);
  }, kHelp);
}

void CDlgSettings::Build() {
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  auto* program = new wxStaticBoxSizer(wxVERTICAL, this, "Program Options");
  // The validators keep the addresses of members of this dialog, so later assignments to options_
  // must change it in place, as SetValues does.
  for (const OptionCheck& c : kProgramChecks)
    program->Add(new wxCheckBox(this, c.id, c.text, wxDefaultPosition, wxDefaultSize, 0,
                                wxGenericValidator(&(options_.*c.flag))), 0, wxALL, 3);
  // Added apart from the table because welcome_ is not a member of ProgramOptions.
  program->Add(new wxCheckBox(this, kWelcome, "Display &Welcome Screen on Start Up", wxDefaultPosition,
                              wxDefaultSize, 0, wxGenericValidator(&welcome_)), 0, wxALL, 3);
  auto* units = new wxStaticBoxSizer(wxHORIZONTAL, this, "Measurement");
  // Each unit button has its own bool; wxRB_GROUP here makes the two exclude each other.
  units->Add(new wxRadioButton(this, kMillimetre, "&Millimeter", wxDefaultPosition, wxDefaultSize, wxRB_GROUP,
                               wxGenericValidator(&millimetre_)), 0, wxALL, 3);
  units->Add(new wxRadioButton(this, kInches, "&Inches", wxDefaultPosition, wxDefaultSize, 0,
                               wxGenericValidator(&inches_)), 0, wxALL, 3);
  program->Add(units, 0, wxEXPAND | wxALL, 3);
  columns->Add(program, 1, wxEXPAND | wxALL, 5);

  auto* right = new wxBoxSizer(wxVERTICAL);
  auto* labels = new wxStaticBoxSizer(wxVERTICAL, this, "Custom Labels");
  auto* grid = new wxFlexGridSizer(2, 4, 6);
  for (const LabelCaption& c : kLabelCaptions) {
    auto* edit = new wxTextCtrl(this, c.id, wxEmptyString, wxDefaultPosition, wxSize(160, -1), 0,
                                wxGenericValidator(&labels_[SlotOf(c.id)]));
    edit->SetMaxLength(ProgramOptions::kLabelWidth);
    grid->Add(new wxStaticText(this, wxID_ANY, c.caption), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(edit);
  }
  labels->Add(grid, 0, wxALL, 3);
  right->Add(labels, 0, wxEXPAND | wxALL, 5);
  auto* reminders = new wxStaticBoxSizer(wxVERTICAL, this, "Reminder Options");
  for (const OptionCheck& c : kReminderChecks)
    reminders->Add(new wxCheckBox(this, c.id, c.text, wxDefaultPosition, wxDefaultSize, 0,
                                  wxGenericValidator(&(options_.*c.flag))), 0, wxALL, 3);
  right->Add(reminders, 0, wxEXPAND | wxALL, 5);
  columns->Add(right, 1, wxEXPAND);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 4);
  buttons->Add(new wxButton(this, kDefaults, "De&faults"), 0, wxALL, 4);
  buttons->Add(new wxButton(this, kHelp, "&Help"), 0, wxALL, 4);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(columns, 1, wxEXPAND | wxALL, 5);
  top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
  SetSizerAndFit(top);
  CentreOnParent();
}

// The two unit flags are set as opposites so that one button is always chosen. Nothing shows until
// the final transfer copies the members into the controls.
void CDlgSettings::SetValues(const ProgramOptions& options, bool welcome) {
  options_ = options;
  welcome_ = welcome;
  millimetre_ = options.metricDisplay;
  inches_ = !options.metricDisplay;
  for (size_t i = 0; i < kLabelEdits.size(); ++i) labels_[i] = WindowText(options.*kLabelEdits[i].label);
  TransferDataToWindow();
}

// Changes only the members and the controls: the log-on entry waits for OK, and so does
// options_.metricDisplay, which TransferDataFromWindow derives from the unit button.
void CDlgSettings::OnDefaults() {
  TransferDataFromWindow();
  for (const OptionCheck& c : kProgramChecks) options_.*c.flag = true;
  for (const OptionCheck& c : kReminderChecks) options_.*c.flag = c.id != kReminderAtLogin;
  welcome_ = true;
  millimetre_ = false;
  inches_ = true;
  for (const LabelCaption& c : kLabelCaptions) {
    std::string text;
    theUtility.LoadText(c.defaultText, text);
    labels_[SlotOf(c.id)] = WindowText(text);
  }
  TransferDataToWindow();
}

// The labels are taken trimmed; the metric flag follows the unit chosen.
bool CDlgSettings::TransferDataFromWindow() {
  if (!wxDialog::TransferDataFromWindow()) return false;
  options_.metricDisplay = millimetre_;
  for (size_t i = 0; i < kLabelEdits.size(); ++i) {
    // The cut comes after the conversion to Windows-1252, where a character takes one byte; in
    // UTF-8 an accented letter takes two and would use up the width sooner.
    std::string label = Cp1252::FromUtf8(labels_[i].utf8_string()).substr(0, ProgramOptions::kLabelWidth);
    // A label of blanks becomes empty here and is then refused by OnOK. labels_ keeps the
    // untrimmed text, so the edit still shows what was typed.
    CABUtility::TrimString(label);
    options_.*kLabelEdits[i].label = label;
  }
  return true;
}

void CDlgSettings::OnOK() {
  TransferDataFromWindow();
  // Stops at the first empty label in table order. If Custom Phone 2 and Custom Field 1 are both
  // empty, the focus goes to Custom Phone 2, and the other is reported at the next OK.
  for (const LabelEdit& edit : kLabelEdits)
    if ((options_.*edit.label).empty()) {
      theUtility.MessageBoxId(kMsgEmptyCustomLabel, wxOK | wxICON_EXCLAMATION, kMsgEmptyCustomLabel);
      auto* control = static_cast<wxTextCtrl*>(FindWindow(edit.id));
      control->SetFocus();
      control->SelectAll();
      return;
    }
  // Placed after the label check so that a refused OK leaves the log-on entry as it was.
  SetReminderStartupShortcut(options_.reminderAtLogin);
  EndModal(wxID_OK);
}
