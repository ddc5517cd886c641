#include "comms/reminderui/ReminderPushService.h"

#include <wx/docview.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "browser/KelvorView.h"
#include "comms/reminderui/AddressDates.h"
#include "comms/reminderui/DlgEventReminder.h"
#include "comms/reminderui/DlgUpdateReminder.h"
#include "comms/reminderui/PushProgress.h"
#include "comms/reminders/BookEventSync.h"
#include "comms/reminders/QueuedSyncs.h"
#include "comms/reminders/ReminderDriver.h"
#include "comms/reminders/ReminderStoreNotice.h"
#include "core/document/KelvorDoc.h"
#include "core/record/AddrRec.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/services/StoreFileNotice.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/ABUndoDatabase.h"
#include "kordex/Kordex32.h"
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

// The sequence of the book's undo of a deletion; -1 when there is none to
// give back.
std::int64_t DeletionUndoSequence(const std::string& bookPath) {
  CABUndoDatabase undo;
  return undo.Begin(bookPath) ? undo.Sequence() : -1;
}

// Whether any address of the book's last deletion (its undo of that
// sequence) has a birthday or an anniversary; true when that cannot be read.
bool DeletedHadDates(const std::string& bookPath, std::int64_t undoSequence) {
  CABUndoDatabase undo;
  if (undoSequence < 0 || !undo.Begin(bookPath) || undo.Inspect().state != CABUndoDatabase::Found::State::kUsable)
    return true;
  bool dated = false;
  for (bool more = undo.FirstAddress(); more && !dated; more = undo.NextAddress())
    dated = !CRecordEvents::Of(*undo.GetCurrent(), {true, true}).empty();
  dated = dated || !undo.WalkEnded();
  undo.CloseFile();
  return dated;
}

// The pushed events of the book (events, as read) whose addresses are gone
// from it are removed in one call and taken out of events, what the user
// gave them kept in left. The addresses given back (ids) and those the
// view lists are there; any other address of an event is looked up in the
// book, once.
void TakeLeftEvents(const ReminderBook& book, CReminderDriver& driver, const std::vector<int32_t>& ids,
                    std::vector<CReminderDriver::BookEvent>& events, CRemovedEvents& left) {
  std::set<int32_t> there(ids.begin(), ids.end());
  if (book.view)
    for (const int32_t id : book.view->GetListedRecordIds()) there.insert(id);
  std::map<int32_t, bool> gone;
  AddrRecBuffer record;
  std::set<std::int32_t> keys;
  std::vector<RemovedEvent> removed;
  for (const CReminderDriver::BookEvent& event : events) {
    const std::int32_t id = CBookEventSync::RecordIdOf(event.reminder);
    if (id < 0 || there.count(id) || !CBookEventSync::IsPushedTime(event.date) ||
        !CRecordEvents::IsPushedOccasion(event.occasion))
      continue;
    auto known = gone.find(id);
    if (known == gone.end())
      known =
          gone.emplace(id, !book.db->LoadRecordInto(id, &record.rec) && book.db->GetLastResult() == kordex::kNotFound)
              .first;
    if (!known->second) continue;
    keys.insert(event.key);
    removed.push_back(CRemovedEvents::Of(event));
  }
  std::vector<std::int32_t> noneStored;
  if (keys.empty() || !driver.ChangeEvents({keys.begin(), keys.end()}, {}, noneStored)) return;
  events.erase(std::remove_if(events.begin(), events.end(),
                              [&keys](const CReminderDriver::BookEvent& event) { return keys.count(event.key) > 0; }),
               events.end());
  left.Keep(book.path, 0, std::move(removed));
}

// The file of what a book's last deletion kept of its events: beside the
// deletion's undo book, named as it is.
std::string KeptEventsFileOf(const std::string& bookPath) {
  static constexpr const char* kKeptEventsExtension = ".UNR";
  std::string undoPath;
  if (!CABUndoDatabase::UndoPathFor(bookPath, undoPath)) return {};
  return undoPath.substr(0, undoPath.size() - std::strlen(CABUndoDatabase::kExtension)) + kKeptEventsExtension;
}

constexpr StoreFileTexts kKeptEventsTexts{kMsgKeptEventsSetAside, kMsgKeptEventsSetAside};

// A push, or a removal of deleted addresses' dates, that the user
// cancelled: how many of the addresses it left (message) of how many.
void TellCancelled(StringId message, std::size_t left, std::size_t total) {
  theUtility.MessageBoxText(StoreFileNotice::Filled(message, {std::to_string(left), std::to_string(total)}),
                            wxOK | wxICON_INFORMATION, message);
}

}  // namespace

CReminderPushService::CReminderPushService(const ProgramOptions& options)
    : options_(options),
      removed_(&KeptEventsFileOf),
      edits_(CBookEditNotice::Subscribe([this](CABDatabase& db, const BookEdit& edit) { OnBookEdit(db, edit); })) {}

// The syncs still queued go before the program ends, and what they sent
// with them.
CReminderPushService::~CReminderPushService() {
  CQueuedSyncs::RunAll();
  CReminderDriver::FlushSent();
}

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
  CAddressDates dates(*book.db, {options_.remindBirthdays, options_.remindAnniversaries});
  PushMany(book, driver, ids, cancelled, dates, nullptr);
}

void CReminderPushService::PushMany(const ReminderBook& book, CReminderDriver& driver, const std::vector<int32_t>& ids,
                                    const std::function<bool()>& cancelled, CAddressDates& dates,
                                    GivenBack* back) const {
  const bool batched = driver.BeginEventBatch();
  std::size_t done = 0;
  const bool pushed = PushEach(book, driver, ids, cancelled, dates, back, done);
  // Told once for the whole push: the addresses after a refused one would
  // fail alike.
  if ((batched && !driver.EndEventBatch()) || !pushed)
    ReminderStoreNotice::TellDatesNotPushed(true);
  else if (done < ids.size())
    TellCancelled(kMsgPushCancelled, done, ids.size());
}

bool CReminderPushService::PushEach(const ReminderBook& book, CReminderDriver& driver, const std::vector<int32_t>& ids,
                                    const std::function<bool()>& cancelled, CAddressDates& dates, GivenBack* back,
                                    std::size_t& done) const {
  CBookEventSync sync(driver, book.path);
  // Many addresses, or addresses given back: the book's events are read in
  // one call; those left of the book's gone addresses go to the addresses
  // given back.
  if (ids.size() > 1 || back) {
    std::vector<CReminderDriver::BookEvent> events;
    if (!driver.GetBookEvents(book.path, -1, events)) return false;
    if (back) TakeLeftEvents(book, driver, ids, events, back->left);
    sync.UseBook(events);
  }
  // What the addresses given back take back goes onto their events once
  // the sync has handed those over.
  std::vector<std::pair<int32_t, const std::vector<RecordEvent>*>> toGiveBack;
  const auto giveBack = [&] { return sync.Flush() && (!back || GiveBack(*back, sync, driver, toGiveBack)); };
  for (; done < ids.size(); ++done) {
    if (cancelled()) return giveBack();
    const int32_t id = ids[done];
    const std::vector<RecordEvent>* events = dates.Of(id);
    if (!events) continue;
    EnsureCardLists(book, *events);
    if (!sync.Sync(id, *events)) return false;
    if (back) toGiveBack.emplace_back(id, events);
  }
  return giveBack();
}

bool CReminderPushService::GiveBack(
    GivenBack& back, const CBookEventSync& sync, CReminderDriver& driver,
    const std::vector<std::pair<int32_t, const std::vector<RecordEvent>*>>& addresses) const {
  bool found = true;
  std::vector<CReminderDriver::GivenEvent> given;
  for (const auto& [id, events] : addresses)
    for (const RecordEvent& event : *events) {
      RemovedEvent removed;
      if (!removed_.Take(back.removedFrom, event, removed) && !back.left.Take({}, event, removed)) continue;
      const std::int32_t key = sync.PushedKey(id, event);
      found = key > 0 && found;
      if (key > 0) given.push_back(CRemovedEvents::Given(key, removed));
    }
  return (given.empty() || driver.GiveBackEvents(given)) && found;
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

// Addresses given back take back the events a deletion removed: after an
// Undo those of the book's deletion it undid; pasted or otherwise added
// ones those of any book whose deletion can still be undone (a Cut). Those
// given back in one go take the events left of the book's gone addresses as
// well (a program that ended between a deletion and the removal of its
// events), so that no date gets a second event.
void CReminderPushService::SyncEdited(const ReminderBook& book, const BookEdit& edit) const {
  const bool added = edit.kind == BookEdit::Kind::kAdded;
  const bool restored = edit.kind == BookEdit::Kind::kRestored;
  // What the book's deletion kept may have been kept by an earlier run.
  if (added || restored) {
    std::string file;
    const CStoreOpener::Outcome found = removed_.Recall(book.path, file);
    StoreFileNotice::Tell(file, found, kKeptEventsTexts);
  }
  if (added) removed_.Prune(&DeletionUndoSequence);
  GivenBack back{restored ? book.path : std::string(), {}};
  // Addresses added or given back without a date leave the reminder program
  // alone: an import of addresses without dates neither starts it nor says
  // it could not be reached. Each address is read once, for this and for
  // its push.
  CAddressDates dates(*book.db, {options_.remindBirthdays, options_.remindAnniversaries});
  if ((added || restored) && !dates.AnyDated(edit.ids)) {
    if (restored) removed_.Prune(&DeletionUndoSequence);
    return;
  }
  // Addresses the edit did not hand over are read from the book.
  if (edit.ids.size() != 1 || !edit.after) {
    CReminderDriver driver;
    CPushProgress progress(book.view ? book.view->GetFrame() : nullptr);
    if (ConnectForPush(driver, true))
      PushMany(book, driver, edit.ids, [&progress] { return progress.Cancelled(); }, dates,
               added || restored ? &back : nullptr);
  } else {
    SyncOne(book, edit, added && !removed_.IsEmpty() ? &back : nullptr);
  }
  // An Undo that gave back the whole deletion ends what was kept of it.
  if (restored) removed_.Prune(&DeletionUndoSequence);
  removed_.Save();
}

// A changed address's dates go once the window's thread is idle: the user
// waits for the row painted again, not for the reminder program. A new
// address's go at once, as the Add sheet's OK is told of a failure. What the
// sync needs of the book (its card lists) is done now, while the book is
// surely open; the queued part needs only the book's path and the dates.
void CReminderPushService::SyncOne(const ReminderBook& book, const BookEdit& edit, GivenBack* back) const {
  const CRecordEvents::Choice choice{options_.remindBirthdays, options_.remindAnniversaries};
  std::vector<RecordEvent> events = CRecordEvents::Of(*edit.after, choice);
  std::vector<RecordEvent> was = edit.before ? CRecordEvents::Of(*edit.before, choice) : std::vector<RecordEvent>();
  EnsureCardLists(book, events);
  const int32_t id = edit.ids.front();
  if (back || edit.kind != BookEdit::Kind::kChanged) {
    PushOne(book.path, id, events, was, back);
    return;
  }
  CQueuedSyncs::Queue([this, path = book.path, id, events = std::move(events), was = std::move(was)] {
    PushOne(path, id, events, was, nullptr);
  });
}

void CReminderPushService::PushOne(const std::string& bookPath, int32_t id, const std::vector<RecordEvent>& events,
                                   const std::vector<RecordEvent>& was, GivenBack* back) const {
  CReminderDriver driver;
  if (!ConnectForPush(driver, !events.empty() || !was.empty())) return;
  // The reminder program writes its file while the user goes on; a write
  // that failed, or a batch it could not begin, is told when the end's
  // answer comes.
  driver.BeginEventBatchUnanswered();
  CBookEventSync sync(driver, bookPath);
  const bool pushed = sync.Sync(id, events, was) && (!back || GiveBack(*back, sync, driver, {{id, &events}}));
  if (!pushed) ReminderStoreNotice::TellDatesNotPushed(true);
  driver.EndEventBatchLater([pushed] {
    if (pushed) ReminderStoreNotice::TellDatesNotPushed(true);
  });
}

// The events of the addresses, if they had any, stay in the reminder
// program when it cannot be reached: the user is told. What the user gave
// each removed event is read with it (for many addresses, with the book's
// events in one call), and kept with the deletion's undo; a deletion that
// cannot be undone keeps nothing, and ends what an earlier one kept. A
// removal that takes over half a second shows its progress, and Cancel
// leaves the rest of the deleted addresses' events where they are.
void CReminderPushService::ForgetDeleted(const ReminderBook& book, const std::vector<int32_t>& ids) const {
  const std::int64_t undoSequence = DeletionUndoSequence(book.path);
  std::vector<RemovedEvent> removed;
  if (!DeletedHadDates(book.path, undoSequence)) {
    removed_.Keep(book.path, undoSequence, {});
    return;
  }
  CReminderDriver driver;
  if (!ConnectForPush(driver, true)) {
    removed_.Keep(book.path, undoSequence, {});
    return;
  }
  CPushProgress progress(book.view ? book.view->GetFrame() : nullptr);
  const bool batched = driver.BeginEventBatch();
  std::size_t done = 0;
  bool forgotten = true;
  {
    CBookEventSync sync(driver, book.path);
    forgotten = ids.size() <= 1 || sync.ReadBook();
    for (; forgotten && done < ids.size() && !progress.Cancelled(); ++done) {
      std::vector<CReminderDriver::BookEvent> own;
      forgotten = sync.OwnEvents(ids[done], own) && sync.Sync(ids[done], {});
      if (undoSequence >= 0)
        for (const CReminderDriver::BookEvent& event : own) removed.push_back(CRemovedEvents::Of(event));
    }
    forgotten = sync.Flush() && forgotten;
  }
  removed_.Keep(book.path, undoSequence, std::move(removed));
  if ((batched && !driver.EndEventBatch()) || !forgotten)
    ReminderStoreNotice::TellDatesNotPushed(true);
  else if (done < ids.size())
    TellCancelled(kMsgForgetCancelled, ids.size() - done, ids.size());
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
