/*
 * Looks at the reminder program's file, picks the cause that fits and shows it in a message box.
 * Each public Tell function examines the file anew when called, so the text reflects its state at
 * that moment.
 */
#include "comms/reminders/ReminderStoreNotice.h"

#include <wx/defs.h>

#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/StoreFileNotice.h"
#include "core/services/TableText.h"
#include "reminder/EventStore.h"
#include "resources/StringIds.h"

namespace ReminderStoreNotice {

namespace {

void Tell(const std::string& text) { theUtility.MessageBoxText(text, wxOK | wxICON_EXCLAMATION, kHelpNoContext); }

}  // namespace

std::string Path() { return CEventStore::DefaultPath(); }

StoreFinding Trouble() { return StoreFindings::Examine(Path()); }

bool RefuseIfReadOnly() {
  const StoreFinding trouble = Trouble();
  if (!StoreFindings::IsReadOnly(trouble)) return false;
  Tell(StoreFileNotice::Filled(kMsgReminderReadOnly, {Path(), StoreFindings::Cause(trouble)}));
  return true;
}

void TellNotStored() {
  // RefuseIfReadOnly has already shown its own message when it answers true, so the user sees
  // exactly one box.
  if (!RefuseIfReadOnly()) Tell(StoreFileNotice::Filled(kMsgReminderNotStored, {Path()}));
}

void TellDatesNotPushed(bool reached) {
  const StoreFinding trouble = Trouble();
  std::string cause;
  // Not having reached the program outranks the file's state: a read-only file is named only when
  // the program did answer.
  if (!reached)
    cause = TableText(kStrReminderNotReached);
  else if (StoreFindings::IsReadOnly(trouble))
    cause = StoreFileNotice::Filled(kStrReminderFileCause, {Path(), StoreFindings::Cause(trouble)});
  else
    cause = StoreFileNotice::Filled(kStrReminderNotWritten, {Path()});
  Tell(StoreFindings::Filled(TableText(kMsgDatesNotPushed), {cause}));
}

}  // namespace ReminderStoreNotice
