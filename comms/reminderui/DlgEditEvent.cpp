#include "comms/reminderui/DlgEditEvent.h"

#include "comms/reminderui/DlgEventReminder.h"
#include "comms/reminders/BookEventSync.h"
#include "comms/reminders/RecipientText.h"
#include "comms/reminders/ReminderStoreNotice.h"
#include "core/services/HelpIds.h"

namespace {

const CDlgCardEvent::Layout kEditLayout = {
    "Edit Event", "Sa&ve", {1569, 1570, 1571, 1573}, 1533, 1572, 1575, 1113, 1577, 1578, 1008, 1576,
    kHelpEditCardEvent,
};

}  // namespace

CDlgEditEvent::CDlgEditEvent(CDlgEventReminder& reminder, std::int32_t key)
    : CDlgCardEvent(reminder, kEditLayout), key_(key) {
  CReminderDriver& driver = reminder_.Driver();
  values_.choice = driver.LoadChoice(key);
  const std::string text = driver.LoadReminder(key);
  if (values_.choice == kSelected) {
    values_.recipients = text;
    values_.count = CRecipientText::Count(text);
  }
  if (values_.choice == kGroup) values_.group = text.substr(0, text.size() - (!text.empty() && text.back() == '\r'));
  values_.occasion = driver.LoadOccasion(key);
  values_.tracker = driver.LoadCardTracker(key) != 0;
  values_.yearly = driver.LoadReoccurs(key) != 0;
  if (driver.LoadDate(key, loadedDate_)) values_.date = CDlgEventReminder::DateText(loadedDate_);
  values_.note = driver.LoadNote(key);
  loaded_ = values_;
  ShowValues();
  // A birthday of one person, or an event for everybody or nobody, is for
  // no group: the list names none (its occasion names its card list).
  if (values_.choice != kGroup) ShowNoGroup();
  Bind(wxEVT_BUTTON, &CDlgEditEvent::OnSave, this, wxID_OK);
}

void CDlgEditEvent::StampTime(ReminderDate::LocalTime& date) const {
  const bool sameFor = values_.choice == loaded_.choice &&
                       (values_.choice != kSelected || values_.recipients == loaded_.recipients) &&
                       (values_.choice != kGroup || values_.group == loaded_.group);
  if (!sameFor || values_.occasion != loaded_.occasion || values_.yearly != loaded_.yearly ||
      values_.tracker != loaded_.tracker || !CBookEventSync::IsSameDay(date, loadedDate_))
    return;
  date.hour = loadedDate_.hour;
  date.minute = loadedDate_.minute;
  date.second = loadedDate_.second;
}

void CDlgEditEvent::OnSave(wxCommandEvent&) {
  TakeValues();
  CReminderDriver& driver = reminder_.Driver();
  if (!driver.LoadEvent(key_) || !FillEvent(false)) return;
  // An event the reminder program did not take leaves the dialog open with
  // what was typed, and its row as it was.
  if (driver.StoreEvent() <= 0) {
    ReminderStoreNotice::TellNotStored();
    return;
  }
  Close();
  reminder_.RemoveEventRow(key_);
  reminder_.InsertEventRow(key_, driver.GetPositionFromKey(key_));
}
