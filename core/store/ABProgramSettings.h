#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The user's program options, in the order they are stored. Flags start at
// their defaults; the labels are Windows-1252 text of at most 19 characters,
// filled from the string table by CABProgramSettings::Load when the profile
// holds none.
struct ProgramOptions {
  bool lastFirst = true;               // "Last,First": names as last, first
  bool splash = true;                  // "Splash": splash window at start-up
  bool saveDesktop = true;             // "Save Desktop": reopen books at start-up
  std::string customField1;            // "Custom Field 1"
  std::string customField2;            // "Custom Field 2"
  std::string customField3;            // "Custom Field 3"
  bool smartDataEntry = true;          // "Smart Data Entry": completing lists
  std::string customPhone1;            // "Custom Phone 1"
  std::string customPhone2;            // "Custom Phone 2"
  bool metricDisplay = false;          // "Metric Display": millimetres
  bool enterAsTab = true;              // "Enter As Tab"
  bool reminderAtStartup = true;       // "ABReminder Startup": Event Reminder at start-up
  bool registerEffect = true;          // "Register Effect": shade every other row
  bool remindBirthdays = true;         // "Reminder Birthdays"
  bool remindAnniversaries = true;     // "Reminder Anniversaries"
  bool reminderAtLogin = false;        // "WinVeskal Startup": reminder program at log-in

  static constexpr size_t kLabelWidth = 19;

  bool operator==(const ProgramOptions&) const = default;
};

// The label stored under the option key ("Custom Field 1", ...), or nullptr
// for a key that names no label.
const std::string* FindLabelOption(const ProgramOptions& options, std::string_view key);

// Loads and saves the program options in the profile section "Program":
// flags as "Yes" or "No", labels as plain text.
class CABProgramSettings {
 public:
  CABProgramSettings();
  virtual ~CABProgramSettings() = default;

  // Writes every option; false when any write failed (all are attempted).
  virtual bool Save(const ProgramOptions& options);

  // Reads every option. A stored flag is on when it reads "Yes" in any letter
  // case and off for any other text; a missing or empty one leaves the flag
  // as it is. A stored label is taken (cut to 19 characters); a missing or
  // empty one gets its default from the string table. The name order is
  // handed on to theUtility.
  virtual void Load(ProgramOptions& options);

 private:
  std::string yes_;
  std::string no_;
};

// What taking the Settings dialog's values changed.
struct SettingsChanges {
  bool birthdaysChanged = false;
  bool anniversariesChanged = false;
  bool listRefresh = false;  // name order or row shading
  bool relabel = false;      // any of the five labels
};

// Takes the values chosen in the Settings dialog into the program's options
// (labels cut to 19 characters; the name order handed on to theUtility) and
// tells the open books: hint 7 after a label change, then hint 2 after a
// change of name order or row shading, and, when the birthday or anniversary
// reminder was switched on, every book's events go to the reminder program.
SettingsChanges StoreSettings(ProgramOptions& options, const ProgramOptions& chosen);
