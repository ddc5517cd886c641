#include "comms/reminderui/ReminderPushService.h"

#include <wx/docview.h>

#include <set>

#include "browser/KelvorView.h"
#include "comms/reminderui/DlgEventReminder.h"
#include "comms/reminderui/DlgUpdateReminder.h"
#include "comms/reminders/BookEventSync.h"
#include "comms/reminders/ReminderDriver.h"
#include "comms/reminders/ReminderStoreNotice.h"
#include "core/document/KelvorDoc.h"
#include "core/record/AddrRec.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "resources/StringIds.h"

namespace {

// Each occasion pushed has a card list of its name in the book; when all ten
// are taken the user is told and the events are stored all the same.
void EnsureCardLists(const ReminderBook& book, const std::vector<RecordEvent>& events) {
  std::set<std::string> occasions;
  for (const RecordEvent& event : events) occasions.insert(event.occasion);
  for (const std::string& occasion : occasions)
    if (!book.EnsureCardList(occasion))
      theUtility.MessageBoxId(kMsgCardListsFull, wxOK | wxICON_EXCLAMATION, kMsgCardListsFull);
}

// Connects for a push. A reminder program that the bus could not start is
// told of when there are dates to push; without a session bus reminders are
// off and nothing is said.
bool ConnectForPush(CReminderDriver& driver, bool datesToPush) {
  const CReminderDriver::ConnectResult result = driver.Connect();
  if (result == CReminderDriver::ConnectResult::kNotCreated && datesToPush)
    ReminderStoreNotice::TellDatesNotPushed(false);
  return result == CReminderDriver::ConnectResult::kConnected;
}

}  // namespace

bool CReminderPushService::BookOf(wxView& view, ReminderBook& book) {
  auto* doc = dynamic_cast<CKelvorDoc*>(view.GetDocument());
  if (!doc || !doc->GetDatabase()) return false;
  book.db = doc->GetDatabase();
  book.data = &doc->GetData();
  book.path = doc->GetFilename().utf8_string();
  book.findCardList = [doc](const std::string& name, bool claim) { return doc->FindCardList(name, claim); };
  book.view = dynamic_cast<CKelvorView*>(&view);
  return true;
}

void CReminderPushService::PushRecords(const ReminderBook& book, CReminderDriver& driver,
                                       const std::vector<int32_t>& ids, const std::function<bool()>& cancelled) const {
  CBookEventSync sync(driver, book.path);
  AddrRecBuffer record;
  for (int32_t id : ids) {
    if (cancelled()) return;
    if (!book.db->LoadRecordInto(id, &record.rec)) continue;
    const std::vector<RecordEvent> events =
        CRecordEvents::Of(record.rec, {options_.remindBirthdays, options_.remindAnniversaries});
    EnsureCardLists(book, events);
    if (!sync.Sync(id, events)) {
      // Told once for the whole push: the addresses after it would fail
      // alike.
      ReminderStoreNotice::TellDatesNotPushed(true);
      return;
    }
  }
}

void CReminderPushService::SyncRecordEvents(wxView& view, const AddrRec& record, const AddrRec* before) {
  ReminderBook book;
  if (!BookOf(view, book)) return;
  const CRecordEvents::Choice choice{options_.remindBirthdays, options_.remindAnniversaries};
  const std::vector<RecordEvent> events = CRecordEvents::Of(record, choice);
  const std::vector<RecordEvent> was = before ? CRecordEvents::Of(*before, choice) : std::vector<RecordEvent>();
  CReminderDriver driver;
  if (!ConnectForPush(driver, !events.empty() || !was.empty())) return;
  EnsureCardLists(book, events);
  if (!CBookEventSync(driver, book.path).Sync(record.id, events, was)) ReminderStoreNotice::TellDatesNotPushed(true);
}

void CReminderPushService::SyncStoredRecords(wxView& view, const std::vector<int32_t>& ids) {
  ReminderBook book;
  if (!BookOf(view, book)) return;
  CReminderDriver driver;
  if (!ConnectForPush(driver, !ids.empty() && (options_.remindBirthdays || options_.remindAnniversaries))) return;
  PushRecords(book, driver, ids, [] { return false; });
}

void CReminderPushService::ForgetRecordEvents(wxView& view, const std::vector<int32_t>& ids) {
  ReminderBook book;
  if (!BookOf(view, book)) return;
  // The events of the addresses, if they had any, stay in the reminder
  // program when it cannot be reached: the user is told.
  CReminderDriver driver;
  if (!ConnectForPush(driver, true)) return;
  CBookEventSync sync(driver, book.path);
  for (const int32_t id : ids) {
    if (!sync.Sync(id, {})) {
      ReminderStoreNotice::TellDatesNotPushed(true);
      return;
    }
  }
}

void CReminderPushService::RunEventReminderUpdate(wxView& view) {
  ReminderBook book;
  auto* listing = dynamic_cast<CKelvorView*>(&view);
  if (!BookOf(view, book) || !listing) return;
  CDlgUpdateReminder dialog(listing->GetFrame(), [this, book, ids = listing->GetListedRecordIds()](
                                                     CReminderDriver& driver, const std::function<bool()>& cancelled) {
    PushRecords(book, driver, ids, cancelled);
  });
  dialog.ShowModal();
}

void CReminderPushService::RunEventReminder(wxWindow* parent, wxView& view, bool& showAtStartup, bool atStartup) {
  ReminderBook book;
  if (!BookOf(view, book)) return;
  CDlgEventReminder dialog(parent, book, showAtStartup);
  if (dialog.Run(atStartup) != CDlgEventReminder::kNoReminder) showAtStartup = dialog.GetShowAtStartup();
}
