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

FileTrouble Trouble() { return FileTroubles::Diagnose(Path()); }

bool RefuseIfReadOnly() {
  const FileTrouble trouble = Trouble();
  if (!FileTroubles::IsReadOnly(trouble)) return false;
  Tell(StoreFileNotice::Filled(kMsgReminderReadOnly, {Path(), FileTroubles::Cause(trouble)}));
  return true;
}

void TellNotStored() {
  if (!RefuseIfReadOnly()) Tell(StoreFileNotice::Filled(kMsgReminderNotStored, {Path()}));
}

void TellDatesNotPushed(bool reached) {
  const FileTrouble trouble = Trouble();
  std::string cause;
  if (!reached)
    cause = TableText(kStrReminderNotReached);
  else if (FileTroubles::IsReadOnly(trouble))
    cause = StoreFileNotice::Filled(kStrReminderFileCause, {Path(), FileTroubles::Cause(trouble)});
  else
    cause = StoreFileNotice::Filled(kStrReminderNotWritten, {Path()});
  Tell(FileTroubles::Filled(TableText(kMsgDatesNotPushed), {cause}));
}

}  // namespace ReminderStoreNotice
