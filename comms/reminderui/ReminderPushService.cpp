#include "comms/reminderui/ReminderPushService.h"

#include <wx/docview.h>

#include <algorithm>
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

CReminderPushService::CReminderPushService(const ProgramOptions& options)
    : options_(options),
      edits_(CBookEditNotice::Subscribe([this](CABDatabase& db, const BookEdit& edit) { OnBookEdit(db, edit); })) {}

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

bool CReminderPushService::BookOf(const CABDatabase& db, ReminderBook& book) {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (!manager) return false;
  for (wxDocument* document : manager->GetDocumentsVector()) {
    auto* doc = dynamic_cast<CKelvorDoc*>(document);
    if (doc && doc->GetDatabase() == &db && doc->GetFirstView()) return BookOf(*doc->GetFirstView(), book);
  }
  return false;
}

void CReminderPushService::PushRecords(const ReminderBook& book, CReminderDriver& driver,
                                       const std::vector<int32_t>& ids, const std::function<bool()>& cancelled) const {
  const bool batched = driver.BeginEventBatch();
  const bool pushed = PushEach(book, driver, ids, cancelled);
  // Told once for the whole push: the addresses after a refused one would
  // fail alike.
  if ((batched && !driver.EndEventBatch()) || !pushed) ReminderStoreNotice::TellDatesNotPushed(true);
}

bool CReminderPushService::PushEach(const ReminderBook& book, CReminderDriver& driver, const std::vector<int32_t>& ids,
                                    const std::function<bool()>& cancelled) const {
  CBookEventSync sync(driver, book.path);
  // Many addresses: the book's events are read in one call.
  if (ids.size() > 1 && !sync.ReadBook()) return false;
  AddrRecBuffer record;
  for (int32_t id : ids) {
    if (cancelled()) return sync.Flush();
    if (!book.db->LoadRecordInto(id, &record.rec)) continue;
    const std::vector<RecordEvent> events =
        CRecordEvents::Of(record.rec, {options_.remindBirthdays, options_.remindAnniversaries});
    EnsureCardLists(book, events);
    if (!sync.Sync(id, events)) return false;
  }
  return sync.Flush();
}

// Only the installed service follows the edits, of the books open in
// windows, as the reminder options allow; card marks alone give no dates.
void CReminderPushService::OnBookEdit(CABDatabase& db, const BookEdit& edit) const {
  if (ReminderPush::Installed() != this || edit.kind == BookEdit::Kind::kMarked) return;
  if (!options_.remindBirthdays && !options_.remindAnniversaries) return;
  ReminderBook book;
  if (!BookOf(db, book)) return;
  if (edit.kind == BookEdit::Kind::kDeleted)
    ForgetDeleted(book, edit.ids);
  else
    SyncEdited(book, edit);
}

void CReminderPushService::SyncEdited(const ReminderBook& book, const BookEdit& edit) const {
  // Addresses the edit did not hand over are read from the book.
  if (edit.ids.size() != 1 || !edit.after) {
    CReminderDriver driver;
    if (ConnectForPush(driver, true)) PushRecords(book, driver, edit.ids, [] { return false; });
    return;
  }
  const CRecordEvents::Choice choice{options_.remindBirthdays, options_.remindAnniversaries};
  const std::vector<RecordEvent> events = CRecordEvents::Of(*edit.after, choice);
  const std::vector<RecordEvent> was = edit.before ? CRecordEvents::Of(*edit.before, choice) : std::vector<RecordEvent>();
  CReminderDriver driver;
  if (!ConnectForPush(driver, !events.empty() || !was.empty())) return;
  EnsureCardLists(book, events);
  // The reminder program writes its file while the user goes on; a write
  // that failed is told when its answer comes.
  const bool batched = driver.BeginEventBatch();
  const bool pushed = CBookEventSync(driver, book.path).Sync(edit.ids.front(), events, was);
  if (!pushed) ReminderStoreNotice::TellDatesNotPushed(true);
  if (batched) driver.EndEventBatchLater([pushed] {
    if (pushed) ReminderStoreNotice::TellDatesNotPushed(true);
  });
}

// The events of the addresses, if they had any, stay in the reminder
// program when it cannot be reached: the user is told.
void CReminderPushService::ForgetDeleted(const ReminderBook& book, const std::vector<int32_t>& ids) const {
  CReminderDriver driver;
  if (!ConnectForPush(driver, true)) return;
  CBookEventSync sync(driver, book.path);
  const bool batched = driver.BeginEventBatch();
  const bool forgotten =
      std::all_of(ids.begin(), ids.end(), [&sync](const int32_t id) { return sync.Sync(id, {}); });
  if ((batched && !driver.EndEventBatch()) || !forgotten) ReminderStoreNotice::TellDatesNotPushed(true);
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
