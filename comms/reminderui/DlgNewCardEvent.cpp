/*
 * Starts the shared card-event dialog with the values of a new event and, on OK, stores the event
 * through the Event Reminder's own connection before giving the list its row.
 */
#include "comms/reminderui/DlgNewCardEvent.h"

#include "comms/reminderui/CardOccasions.h"
#include "comms/reminderui/DlgEventReminder.h"
#include "comms/reminders/ReminderStoreNotice.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"

namespace {

const CDlgCardEvent::Layout kNewLayout = {
    "New Card Event", "Add E&vent", {1563, 1564, 1565, 1566}, 1554, 1555, 1557, 1558, 1567, 1560, 1561, 1562,
    kHelpNewCardEvent,
};

}  // namespace

CDlgNewCardEvent::CDlgNewCardEvent(CDlgEventReminder& reminder) : CDlgCardEvent(reminder, kNewLayout) {
  values_.occasion = kDefaultOccasion;
  CABUtility::TodayText(values_.date);
  // Puts values_ into the controls, so the defaults have to be set before this.
  ShowValues();
  Bind(wxEVT_BUTTON, &CDlgNewCardEvent::OnOK, this, wxID_OK);
}

int CDlgNewCardEvent::ShowModal() { return reminder_.Book().db ? CDlgCardEvent::ShowModal() : wxID_CANCEL; }

void CDlgNewCardEvent::OnOK(wxCommandEvent&) {
  TakeValues();
  // When FillEvent refuses the values, nothing is stored and the dialog stays open.
  if (!FillEvent(true)) return;
  CReminderDriver& driver = reminder_.Driver();
  // An event the reminder program did not take leaves the dialog open with
  // what was typed.
  const std::int32_t key = driver.StoreEvent();
  if (key <= 0) {
    ReminderStoreNotice::TellNotStored();
    return;
  }
  Close();
  // The position can only be asked once the event is stored, as it is looked up by the new key.
  reminder_.InsertEventRow(key, driver.GetPositionFromKey(key));
}
