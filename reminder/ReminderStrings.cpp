/*
 * Maps each id to its fixed English text through one table that Text searches from the top. The
 * strings are handed out as they stand: filling in the %s places is left to the caller, and the
 * pointers stay valid for the whole run.
 */
#include "reminder/ReminderStrings.h"

namespace ReminderStrings {

namespace {

struct Entry {
  Id id;
  const char* text;
};

// The ids have gaps, such as 117 to 121 and 128 to 1000, so entries are found by id and not by
// position, and their order is free. An id added to the enum without an entry here still compiles
// and gets the fallback text. The number and order of the %s places are part of a text:
// kFileMovedAside takes three strings, kFileNotMoved and kFileReadOnly two, kMonthsSetAside one.
constexpr Entry kTexts[] = {
    {kOleInitFailed,
     "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
    {kEaster, "Easter"},
    {kMartinLutherKingDay, "Martin L. King Jr. Day"},
    {kPresidentsDay, "President's Day"},
    {kSecretariesDay, "Secretaries Day"},
    {kMothersDay, "Mother's Day"},
    {kMemorialDay, "Memorial Day"},
    {kFathersDay, "Father's Day"},
    {kLaborDay, "Labor Day"},
    {kColumbusDay, "Columbus Day"},
    {kThanksgiving, "Thanksgiving"},
    {kChristmas, "Christmas"},
    {kNewYears, "New Years"},
    {kStPatricksDay, "St. Patrick's Day"},
    {kJuly4th, "July 4th"},
    {kHalloween, "Halloween"},
    {kVeteransDay, "Veteran's Day"},
    {kValentinesDay, "Valentine's Day"},
    {kGrandparentsDay, "Grandparent's Day"},
    {kBossesDay, "Boss's Day"},
    {kKwanzaa, "Kwanzaa"},
    {kSweetestDay, "Sweetest Day"},
    {kNoEvents,
     "There are no holidays or events listed in your Event Reminder.  To add events, open the Event Reminder "
     "from within Address Book and press the add new button."},
    {kNoEventsDue,
     "There are no holidays or events within the next seven days.  To see future events, open the Event "
     "Reminder from within Address Book."},
    {kProgramName, "Tesselt"},
    {kDialogCaption, "Event Reminder"},
    {kDialogExplanation,
     "These are events/holidays that are past due or happening within the next 7 days.  To remove a past due "
     "reminder, open Address Book to the Event Reminder, highlight the past due event, and mark it sent or "
     "delete it."},
    {kStartFailed,
     "Failed to start Address Book!\nkelvor and tesselt must\nreside in the same directory or\n"
     "kelvor must be in the search PATH variable!"},
    {kFileMovedAside,
     "The reminder file %s %s.  It was kept as\n%s\nand a new reminder file was started."},
    {kNoSessionBus, "The reminder server needs the session bus, and there is none."},
    {kMonthsSetAside,
     "Some events in the reminder file could not be read.  They were kept in\n%s\nand the other events are "
     "listed as before."},
    {kFileNotMoved, "The reminder file %s %s.  It could not be moved aside, so it is left as it is and not used."},
    {kFileReadOnly, "The reminder file %s %s.  Its events are shown, and changes to them are not kept."},
};

}  // namespace

const char* Text(Id id) {
  for (const Entry& entry : kTexts)
    if (entry.id == id) return entry.text;
  // Reached when no entry matches, so the result is never null.
  return "Unable to complete operation.";
}

}  // namespace ReminderStrings
