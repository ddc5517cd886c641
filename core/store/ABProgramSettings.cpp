/*
 * Keeps the program's options in the profile and passes changes on to the open address books. One
 * table ties each profile key to a member of ProgramOptions, and loading, saving, comparing and
 * label lookup all walk it, so a new option needs just one more entry there. StoreSettings changes
 * the options in memory and tells the books; writing them to the profile takes a separate Save.
 */
#include "core/store/ABProgramSettings.h"


#include <strings.h>

#include "core/record/UpdateHints.h"
#include "core/services/ABUtility.h"
#include "core/record/Cp1252.h"
#include "core/services/OpenBooks.h"
#include "core/services/ReminderPush.h"
#include "core/services/UserPrompts.h"
#include "platform/Profile.h"
#include "resources/StringIds.h"

namespace {

const char kSection[] = "Program";

// One stored option: a flag or a label with its default string id.
struct OptionEntry {
  const char* key;
  // Exactly one of flag and label is set in an entry; the loops test one of them and take the
  // other as given.
  bool ProgramOptions::*flag;
  std::string ProgramOptions::*label;
  int defaultLabelId;
};

constexpr OptionEntry Flag(const char* key, bool ProgramOptions::*flag) { return {key, flag, nullptr, 0}; }
constexpr OptionEntry Label(const char* key, std::string ProgramOptions::*label, int id) { return {key, nullptr, label, id}; }

// In the order the options are stored.
const OptionEntry kOptions[] = {
    Flag("Last,First", &ProgramOptions::lastFirst),
    Flag("Splash", &ProgramOptions::splash),
    Flag("Save Desktop", &ProgramOptions::saveDesktop),
    Label("Custom Field 1", &ProgramOptions::customField1, kStrCustomField1Label),
    Label("Custom Field 2", &ProgramOptions::customField2, kStrCustomField2Label),
    Label("Custom Field 3", &ProgramOptions::customField3, kStrCustomField3Label),
    Flag("Smart Data Entry", &ProgramOptions::smartDataEntry),
    Label("Custom Phone 1", &ProgramOptions::customPhone1, kStrCustomPhone1Label),
    Label("Custom Phone 2", &ProgramOptions::customPhone2, kStrCustomPhone2Label),
    Flag("Metric Display", &ProgramOptions::metricDisplay),
    Flag("Enter As Tab", &ProgramOptions::enterAsTab),
    Flag("ABReminder Startup", &ProgramOptions::reminderAtStartup),
    Flag("Register Effect", &ProgramOptions::registerEffect),
    Flag("Reminder Birthdays", &ProgramOptions::remindBirthdays),
    Flag("Reminder Anniversaries", &ProgramOptions::remindAnniversaries),
    Flag("WinVeskal Startup", &ProgramOptions::reminderAtLogin),
};

// Option values are read as texts of at most this many characters.
constexpr size_t kValueWidth = 39;

// The text is one byte per character here (Windows-1252), so a cut by bytes cannot split a
// character.
std::string LabelCut(const std::string& text) { return text.substr(0, ProgramOptions::kLabelWidth); }

bool LabelsDiffer(const ProgramOptions& a, const ProgramOptions& b) {
  for (const OptionEntry& e : kOptions)
    if (e.label && a.*e.label != b.*e.label) return true;
  return false;
}

void TellOpenBooks(const SettingsChanges& changes, bool pushEvents) {
  OpenBooks* books = OpenBooks::Installed();
  if (!books) return;
  if (changes.relabel) books->UpdateAllBooks(kHintRepaint);
  if (changes.listRefresh) books->UpdateAllBooks(kHintNameOrder);
  ReminderPush* push = ReminderPush::Installed();
  // The event update needs both a reason to push and an installed ReminderPush; the repaints above
  // are done without either.
  if (!pushEvents || !push) return;
  BusyScope wait;
  for (wxView* view : books->AddressViews()) push->RunEventReminderUpdate(*view);
}

}  // namespace

// The pointer leads into options and lives no longer than it does. An unknown key gives null, and
// so does the key of a flag.
const std::string* FindLabelOption(const ProgramOptions& options, std::string_view key) {
  for (const OptionEntry& e : kOptions)
    if (e.label && key == e.key) return &(options.*e.label);
  return nullptr;
}

CABProgramSettings::CABProgramSettings() : yes_("Yes"), no_("No") {}

bool CABProgramSettings::Save(const ProgramOptions& options) {
  Profile& profile = Profile::Get();
  Profile::Batch batch(profile);
  bool allWritten = true;
  for (const OptionEntry& e : kOptions) {
    const std::string value = e.flag ? (options.*e.flag ? yes_ : no_) : Cp1252::ToUtf8(options.*e.label);
    // WriteString stands before allWritten so that it still runs after an earlier failure, and one
    // bad entry does not keep the rest from being written.
    allWritten = profile.WriteString(kSection, e.key, value) && allWritten;
  }
  return batch.Commit() && allWritten;
}

void CABProgramSettings::Load(ProgramOptions& options) {
  const Profile& profile = Profile::Get();
  for (const OptionEntry& e : kOptions) {
    const std::string value = Cp1252::FromUtf8(profile.GetString(kSection, e.key, "")).substr(0, kValueWidth);
    if (e.flag) {
      // An empty value keeps the flag the caller passed in, so defaults must be set before Load.
      // "YES" and "yes" both switch it on; any other text switches it off.
      if (!value.empty()) options.*e.flag = strcasecmp(value.c_str(), yes_.c_str()) == 0;
    } else if (!value.empty()) {
      // A stored label wins over the default text; if neither is available, the label stays as the
      // caller passed it.
      options.*e.label = LabelCut(value);
    } else if (std::string text; theUtility.LoadText(e.defaultLabelId, text)) {
      options.*e.label = LabelCut(text);
    }
  }
  theUtility.SetLastFirst(options.lastFirst);
}

SettingsChanges StoreSettings(ProgramOptions& options, const ProgramOptions& chosen) {
  SettingsChanges changes;
  // The differences are taken before options is overwritten below; afterwards there would be
  // nothing left to compare.
  changes.birthdaysChanged = options.remindBirthdays != chosen.remindBirthdays;
  changes.anniversariesChanged = options.remindAnniversaries != chosen.remindAnniversaries;
  changes.listRefresh = options.lastFirst != chosen.lastFirst || options.registerEffect != chosen.registerEffect;
  changes.relabel = LabelsDiffer(options, chosen);

  options = chosen;
  for (const OptionEntry& e : kOptions)
    if (e.label) options.*e.label = LabelCut(options.*e.label);
  // The name order is set before the books are told, so that their refresh already finds the new
  // one.
  theUtility.SetLastFirst(options.lastFirst);

  // Only a reminder kind that has just been switched on causes a push. Birthdays going from off to
  // on do; going from on to off they set birthdaysChanged but push nothing.
  const bool pushEvents = (changes.birthdaysChanged && options.remindBirthdays) ||
                          (changes.anniversariesChanged && options.remindAnniversaries);
  TellOpenBooks(changes, pushEvents);
  return changes;
}
