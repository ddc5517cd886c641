/*
 * Keeps the state behind the automation calls and passes the work on to the event store. Three
 * events are held apart: current_ is edited by the Set methods and stored by StoreEvent, lookup_
 * receives what a Load method finds by key, and iteration_ holds the event GetNextEvent reached.
 * While iterating_ is set, the Load methods other than LoadEvent read iteration_ whatever key they
 * get. GetEventsFor must come before GetNextEvent, and LoadEvent ends the iteration. The bulk
 * calls at the end reuse the single ones inside one batch, so they can overwrite current_ as well.
 */
#include "reminder/ReminderAutomation.h"

#include <charconv>

#include "reminder/EventStore.h"
#include "reminder/ReminderDate.h"

CReminderAutomation::CReminderAutomation(CEventStore* store, std::function<void()> onLastClose)
    : store_(store), onLastClose_(std::move(onLastClose)) {}

// Needs a store. The result refers to a member that a later lookup or iteration step overwrites,
// so callers take what they need from it at once.
const CKelvorEventReminder& CReminderAutomation::Answer(std::int32_t key) {
  if (!iterating_) store_->FindEventByKey(lookup_, key);
  return iterating_ ? iteration_ : lookup_;
}

AutomationValue CReminderAutomation::TextOrEmpty(const std::string& text) {
  if (text.empty()) return std::monostate{};
  return text;
}

std::string CReminderAutomation::TextOf(const AutomationValue& value, std::size_t limit) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? text->substr(0, limit) : std::string();
}

void CReminderAutomation::ClearEvent() { current_.Clear(); }

// Two RegisterActive calls need two Close calls: the first leaves 1, the second reaches 0 and runs
// the callback. A further Close goes to -1 and runs it again.
void CReminderAutomation::Close() {
  if (--lockCount_ <= 0 && onLastClose_) onLastClose_();
}

// An unknown key is no failure: nothing is removed and the answer is still true while the storage
// stands.
bool CReminderAutomation::DeleteEvent(std::int32_t key) {
  if (!store_ || !store_->HasStorage() || store_->IsReadOnly()) return false;
  CKelvorEventReminder loaded;
  if (store_->FindEventByKey(loaded, key)) store_->RemoveEvent(key, &loaded);
  // A write that failed released the storage: the event was not removed.
  return store_->HasStorage();
}

std::int32_t CReminderAutomation::GetDisplayMonth() const { return store_ ? store_->Settings().displayMonths : 0; }

std::int32_t CReminderAutomation::GetKeepMonth() const { return store_ ? store_->Settings().keepMonths : 0; }

std::int32_t CReminderAutomation::GetKeyFromPosition(std::int32_t position) const {
  return store_ ? store_->KeyAtPosition(position) : 0;
}

std::int32_t CReminderAutomation::GetNumberofEvents() const {
  return store_ ? static_cast<std::int32_t>(store_->Events().size()) : 0;
}

std::int32_t CReminderAutomation::LoadCardTracker(std::int32_t key) { return store_ ? Answer(key).cardTracker : 0; }

std::int32_t CReminderAutomation::LoadChoice(std::int32_t key) { return store_ ? Answer(key).choice : 0; }

AutomationValue CReminderAutomation::LoadDataBaseName(std::int32_t key) {
  if (!store_) return std::monostate{};
  return Answer(key).databaseName;
}

AutomationValue CReminderAutomation::LoadDate(std::int32_t key) {
  if (!store_) return std::monostate{};
  const CKelvorEventReminder& event = Answer(key);
  if (!CEventStore::IsValidEvent(event)) return std::monostate{};
  return ReminderDate::ToAutomationDate({event.year, event.month, event.day, event.hour, event.minute, 0});
}

// Leaves the iteration even when the key is not found, so later Load calls go by key again.
bool CReminderAutomation::LoadEvent(std::int32_t key) {
  iterating_ = false;
  return store_ && store_->FindEventByKey(current_, key);
}

AutomationValue CReminderAutomation::LoadNote(std::int32_t key) {
  if (!store_) return std::monostate{};
  return TextOrEmpty(Answer(key).note);
}

AutomationValue CReminderAutomation::LoadOccasion(std::int32_t key) {
  if (!store_) return std::monostate{};
  // During an iteration an empty occasion stays a text; only a lookup by key turns it into an
  // empty value.
  if (iterating_) return iteration_.occasion;
  return TextOrEmpty(Answer(key).occasion);
}

std::int32_t CReminderAutomation::LoadRange(std::int32_t key) { return store_ ? Answer(key).range : 0; }

AutomationValue CReminderAutomation::LoadReminder(std::int32_t key) {
  if (!store_) return std::monostate{};
  return TextOrEmpty(Answer(key).reminder);
}

std::int32_t CReminderAutomation::LoadReoccurs(std::int32_t key) { return store_ ? Answer(key).reoccurs : 0; }

std::int32_t CReminderAutomation::LoadSent(std::int32_t key) { return store_ ? Answer(key).sent : 0; }

bool CReminderAutomation::PutKeepMonths(std::int16_t months) { return store_ && store_->SetKeepMonths(months); }

bool CReminderAutomation::PutDisplayMonths(std::int16_t months) {
  return store_ && store_->SetDisplayMonths(months);
}

// The lock is counted even when the answer is false, so the caller owes a Close either way.
bool CReminderAutomation::RegisterActive() {
  ++lockCount_;
  return registered_;
}

// The cast keeps the low 8 bits, so 257 is stored as 1; SetChoice, SetReoccurs and SetSent do the
// same.
void CReminderAutomation::SetCardTracker(std::int16_t value) { current_.cardTracker = static_cast<std::uint8_t>(value); }

void CReminderAutomation::SetChoice(std::int16_t value) { current_.choice = static_cast<std::uint8_t>(value); }

bool CReminderAutomation::SetDate(const AutomationValue& value) {
  const auto* number = std::get_if<double>(&value);
  ReminderDate::LocalTime time;
  if (!number || !ReminderDate::FromAutomationDate(*number, time)) return false;
  current_.year = static_cast<std::int16_t>(time.year);
  current_.month = static_cast<std::uint8_t>(time.month);
  current_.day = static_cast<std::uint8_t>(time.day);
  current_.hour = static_cast<std::uint8_t>(time.hour);
  current_.minute = static_cast<std::uint8_t>(time.minute);
  return true;
}

// A value that is not a text empties the note and still answers true; the other text setters work
// the same way.
bool CReminderAutomation::SetNote(const AutomationValue& value) {
  current_.note = TextOf(value, CKelvorEventReminder::kMaxNote);
  return true;
}

bool CReminderAutomation::SetOccasion(const AutomationValue& value) {
  current_.occasion = TextOf(value, CKelvorEventReminder::kMaxOccasion);
  return true;
}

bool CReminderAutomation::SetRange(std::int16_t value) {
  current_.range = static_cast<std::uint16_t>(value);
  return true;
}

bool CReminderAutomation::SetDatabaseName(const AutomationValue& value) {
  current_.databaseName = TextOf(value, CKelvorEventReminder::kMaxDatabaseName);
  return true;
}

bool CReminderAutomation::SetReminder(const AutomationValue& value) {
  current_.reminder = TextOf(value, CKelvorEventReminder::kMaxReminder);
  return true;
}

void CReminderAutomation::SetReoccurs(std::int16_t value) { current_.reoccurs = static_cast<std::uint8_t>(value); }

void CReminderAutomation::SetSent(std::int16_t value) { current_.sent = static_cast<std::uint8_t>(value); }

bool CReminderAutomation::StoreNumberofPeople(std::int32_t count) {
  current_.numberOfPeople = static_cast<std::uint16_t>(count);
  return true;
}

std::int32_t CReminderAutomation::GetPositionFromKey(std::int32_t key) const {
  return store_ ? store_->PositionFromKey(key) : -1;
}

std::int32_t CReminderAutomation::StoreEvent() { return store_ ? store_->StoreEvent(&current_, false) : -1; }

std::int16_t CReminderAutomation::LoadOverdue(std::int32_t key) { return store_ ? Answer(key).daysUntil : 0; }

std::int32_t CReminderAutomation::IsStoredEvent() const { return store_ && store_->FindEvent(current_) >= 0 ? 1 : 0; }

// Sets the starting point to 1 January of the year but does not switch the Load methods over; that
// happens at the first event GetNextEvent finds.
void CReminderAutomation::GetEventsFor(std::int32_t year) {
  iterationYear_ = year;
  iterationMonth_ = 1;
  iterationDay_ = 1;
  if (store_) store_->ResetIteration();
}

std::int32_t CReminderAutomation::GetNextEvent() {
  // Cleared first, so that when no event is left the Load methods go back to answering by key.
  iterating_ = false;
  if (!store_ || !iterationYear_ || !iterationMonth_ || !iterationDay_) return 0;
  if (!store_->NextEventFor(iteration_, iterationYear_, iterationMonth_, iterationDay_)) return 0;
  iterating_ = true;
  return 1;
}

std::int32_t CReminderAutomation::GetEventKey() const { return static_cast<std::int32_t>(iteration_.key); }

std::int32_t CReminderAutomation::DeleteStoredEvent() { return store_ ? store_->RemoveMatchingEvent(current_) : 0; }

// The result holds pointers, not copies, so it must be read before the store's events change.
std::vector<const CKelvorEventReminder*> CReminderAutomation::BookEvents(const std::string& book,
                                                                          std::int32_t record) const {
  std::vector<const CKelvorEventReminder*> found;
  if (!store_) return found;
  for (const CKelvorEventReminder& event : store_->Events()) {
    if (event.databaseName != book || !CEventStore::IsValidEvent(event)) continue;
    if (record < 0 || RecordIdOf(event.reminder) == record) found.push_back(&event);
  }
  return found;
}

std::int32_t CReminderAutomation::RecordIdOf(const std::string& reminder) {
  const std::size_t first = reminder.find('\r');
  // For "Ann\r42\r" the size is 7 and the first return stands at 3, so the id is the 2 characters
  // from 4. "Ann\r\r" and "Ann\r" have no room for an id and give -1.
  if (first == std::string::npos || reminder.back() != '\r' || first + 2 > reminder.size() - 1) return -1;
  const std::string id = reminder.substr(first + 1, reminder.size() - first - 2);
  std::int32_t value = -1;
  // The number must fill the whole id. With a second name and id, "42\rBob\r43" stops after 42, so
  // a text for two addresses gives -1, as does a number too large.
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  return error == std::errc() && end == id.data() + id.size() ? value : -1;
}

bool CReminderAutomation::BeginBatch() {
  if (!store_ || !store_->HasStorage()) return false;
  store_->BeginClientBatch();
  return true;
}

bool CReminderAutomation::EndBatch() { return store_ && store_->EndClientBatch(); }

CReminderAutomation::ChangeResult CReminderAutomation::ChangeEvents(const std::vector<std::int32_t>& deleted,
                                                                    const std::vector<EventFields>& stored) {
  ChangeResult result;
  const bool inBatch = store_ && store_->InClientBatch();
  // A batch is opened here only when none is open yet; otherwise the file is written at the later
  // EndBatch and taken says nothing about that write.
  if (!inBatch && !BeginBatch()) {
    result.keys.assign(stored.size(), -1);
    return result;
  }
  result.taken = true;
  // DeleteEvent stands left of the && so that the remaining keys are still tried after a failure.
  // A store that fails does not clear taken; it shows as -1 among the keys.
  for (const std::int32_t key : deleted) result.taken = DeleteEvent(key) && result.taken;
  for (const EventFields& fields : stored) result.keys.push_back(StoreFields(fields));
  if (!inBatch) result.taken = EndBatch() && result.taken;
  return result;
}

bool CReminderAutomation::GiveBackEvents(const std::vector<GivenFields>& given) {
  const bool inBatch = store_ && store_->InClientBatch();
  if (!inBatch && !BeginBatch()) return false;
  bool taken = true;
  for (const GivenFields& fields : given) {
    // A key that is not found is skipped and the rest go on. LoadEvent fills current_ with the
    // stored event, so the fields not given here keep their values.
    if (!LoadEvent(fields.key)) {
      taken = false;
      continue;
    }
    current_.note = fields.note.substr(0, CKelvorEventReminder::kMaxNote);
    current_.sent = static_cast<std::uint8_t>(fields.sent);
    current_.range = static_cast<std::uint16_t>(fields.range);
    taken = StoreEvent() > 0 && taken;
  }
  if (!inBatch) taken = EndBatch() && taken;
  return taken;
}

std::int32_t CReminderAutomation::StoreFields(const EventFields& fields) {
  // A date or time outside its range is refused before anything is set.
  const bool inRange = fields.year >= 100 && fields.year <= 9999 && fields.month >= 1 && fields.month <= 12 &&
                       fields.day >= 1 && fields.day <= 31 && fields.hour >= 0 && fields.hour <= 23 &&
                       fields.minute >= 0 && fields.minute <= 59;
  // The limits also let the casts below keep the date and time exactly, since 9999 fits 16 bits
  // and 59 fits 8.
  if (!inRange) return -1;
  // An existing event is loaded first so that its note, sent mark and range, which the fields do
  // not carry, survive the change; a new one starts from a cleared event.
  if (fields.key > 0 && !LoadEvent(fields.key)) return -1;
  if (fields.key <= 0) ClearEvent();
  current_.occasion = fields.occasion.substr(0, CKelvorEventReminder::kMaxOccasion);
  current_.reminder = fields.reminder.substr(0, CKelvorEventReminder::kMaxReminder);
  current_.databaseName = fields.databaseName.substr(0, CKelvorEventReminder::kMaxDatabaseName);
  current_.year = static_cast<std::int16_t>(fields.year);
  current_.month = static_cast<std::uint8_t>(fields.month);
  current_.day = static_cast<std::uint8_t>(fields.day);
  current_.hour = static_cast<std::uint8_t>(fields.hour);
  current_.minute = static_cast<std::uint8_t>(fields.minute);
  current_.choice = static_cast<std::uint8_t>(fields.choice);
  current_.reoccurs = static_cast<std::uint8_t>(fields.reoccurs);
  current_.cardTracker = static_cast<std::uint8_t>(fields.cardTracker);
  current_.numberOfPeople = static_cast<std::uint16_t>(fields.numberOfPeople);
  return StoreEvent();
}
