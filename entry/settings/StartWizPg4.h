#pragma once

#include "core/store/ABProgramSettings.h"
#include "entry/settings/StartWizPage.h"

// Step 4 of the Options Wizard: eleven program and reminder options.
class CStartWizPg4 : public CStartWizPage {
 public:
  static constexpr int kId = 1601;
  static constexpr int kSplash = 1114, kWelcome = 1116, kRegisterEffect = 1597, kLastFirst = 1113, kEnterAsTab = 1590,
                       kSmartDataEntry = 1154, kSaveDesktop = 1115, kRemindBirthdays = 1118,
                       kRemindAnniversaries = 1119, kReminderAtStartup = 1120, kReminderAtLogin = 1543;

  explicit CStartWizPg4(wxWizard* parent);

  // The flags of the options (the labels are left alone) and the
  // welcome-screen flag.
  void SetValues(const ProgramOptions& options, bool welcome);
  const ProgramOptions& GetOptions() const { return options_; }
  bool GetWelcome() const { return welcome_; }

 private:
  ProgramOptions options_;
  bool welcome_ = false;
};
