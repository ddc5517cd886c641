#pragma once

#include <wx/dialog.h>

#include <array>

#include "core/store/ABProgramSettings.h"

// The Settings dialog: the program options, the welcome-screen flag, the
// measurement unit and the five custom labels. OK refuses an empty label
// (message 72, the label's edit takes the focus) and puts or removes the
// reminder program's log-on entry by "Show Event Reminder on Windows Start
// Up", changed or not.
class CDlgSettings : public wxDialog {
 public:
  static constexpr int kId = 125;
  // Controls.
  static constexpr int kLastFirst = 1113, kSplash = 1114, kSaveDesktop = 1115, kWelcome = 1116;
  static constexpr int kRemindBirthdays = 1118, kRemindAnniversaries = 1119, kReminderAtStartup = 1120;
  static constexpr int kSmartDataEntry = 1154, kReminderAtLogin = 1543, kEnterAsTab = 1590, kRegisterEffect = 1597;
  static constexpr int kCustomField1 = 1000, kCustomField2 = 1001, kCustomPhone1 = 1002, kCustomPhone2 = 1003,
                       kCustomField3 = 1004;
  static constexpr int kMillimetre = 1035, kInches = 1036;
  static constexpr int kDefaults = 1604, kHelp = 1089;
  // The measurement choice.
  static constexpr int kChoiceMillimetre = 0, kChoiceInches = 1;

  explicit CDlgSettings(wxWindow* parent);

  // The values shown; the measurement choice follows "Metric Display".
  void SetValues(const ProgramOptions& options, bool welcome);
  // The values chosen (after OK).
  const ProgramOptions& GetOptions() const { return options_; }
  bool GetWelcome() const { return welcome_; }
  int GetMeasurement() const { return inches_ ? kChoiceInches : millimetre_ ? kChoiceMillimetre : -1; }

  bool TransferDataFromWindow() override;

 private:
  struct LabelEdit {
    int id;
    std::string ProgramOptions::*label;
  };
  // In the order an empty one is looked for.
  static const std::array<LabelEdit, 5> kLabelEdits;

  static size_t SlotOf(int id);
  void Build();
  void OnDefaults();
  void OnOK();

  ProgramOptions options_;
  bool welcome_ = false;
  bool millimetre_ = false;
  bool inches_ = false;
  std::array<wxString, 5> labels_;  // as kLabelEdits
};
