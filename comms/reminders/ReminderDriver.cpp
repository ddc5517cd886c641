/*
 * Talks to the reminder program over the D-Bus session bus with GIO. Connect registers with it,
 * and the load, set and store methods then pack their arguments, wait for one call and turn the
 * reply into a plain value. Register keeps in owner_ the unique name of the program that answered;
 * while owner_ is empty, CallMethod fails without touching the bus. CallMethod waits for its
 * answer and Send does not, but both first run what CQueuedSyncs holds. Each connected driver has
 * its own reference to one shared connection, and batchOpen_ and writeLater_ decide how Disconnect
 * takes its leave.
 */
#include "comms/reminders/ReminderDriver.h"

#include <gio/gio.h>

#include <algorithm>

#include "comms/reminders/QueuedSyncs.h"
#include "platform/SessionBus.h"
#include "reminder/WindowsText.h"

namespace {

// Long enough for the bus to start the reminder program on the first call.
constexpr int kCallTimeoutMs = 20000;

// I4 and I2 return floating values, which the GIO call takes over, so callers release nothing.
// D-Bus keeps 32-bit (i) and 16-bit (n) apart, so one cannot stand in for the other.
GVariant* I4(std::int32_t value) { return g_variant_new("(i)", value); }
GVariant* I2(std::int16_t value) { return g_variant_new("(n)", value); }

// An "av" argument holding one value.
GVariant* Boxed(GVariant* value) {
  GVariantBuilder builder;
  g_variant_builder_init(&builder, G_VARIANT_TYPE("av"));
  g_variant_builder_add(&builder, "v", value);
  // g_variant_new ends the builder and takes its contents, so it needs no clearing. The outer
  // tuple is the argument list and the array its single argument.
  return g_variant_new("(av)", &builder);
}

// The one value of an "(av)" reply, or null; the caller releases it.
GVariant* Unboxed(GVariant* reply) {
  if (!reply || !g_variant_is_of_type(reply, G_VARIANT_TYPE("(av)"))) return nullptr;
  GVariant* array = g_variant_get_child_value(reply, 0);
  GVariant* value = nullptr;
  if (g_variant_n_children(array) > 0) {
    GVariant* boxed = g_variant_get_child_value(array, 0);
    // The getters here each return a new reference, so value stays valid after boxed, array and
    // the reply itself are released.
    value = g_variant_get_variant(boxed);
    g_variant_unref(boxed);
  }
  g_variant_unref(array);
  return value;
}

// The boolean of a "(b)" reply (released here); false without one.
bool BoolOf(GVariant* reply) {
  if (!reply) return false;
  // GLib writes a gboolean, which is as wide as an int, so the address of a C++ bool must not be
  // passed instead.
  gboolean value = FALSE;
  if (g_variant_is_of_type(reply, G_VARIANT_TYPE("(b)"))) g_variant_get(reply, "(b)", &value);
  g_variant_unref(reply);
  return value;
}

// One event as StoreEventFields and ChangeEvents take it.
GVariant* FieldsValue(const CReminderDriver::EventFields& fields) {
  const ReminderDate::LocalTime& date = fields.date;
  // The order of these arguments must match the types in kStoreFieldsArguments. The temporary
  // UTF-8 texts live until the end of the whole expression, and g_variant_new copies them before
  // that. The date is not checked here: both callers ask IsSendableDate first.
  return g_variant_new(ReminderMethods::kStoreFieldsArguments, fields.key, WindowsText::ToUtf8(fields.occasion).c_str(),
                       WindowsText::ToUtf8(fields.reminder).c_str(), WindowsText::ToUtf8(fields.databaseName).c_str(),
                       date.year, date.month, date.day, date.hour, date.minute, fields.choice, fields.reoccurs,
                       fields.cardTracker, fields.numberOfPeople);
}

// Totals over all drivers: SharedConnection counts connections, Register and CallMethod count
// waited, Send counts sent. A call dropped because owner_ is empty is not counted.
CReminderDriver::Traffic traffic;

// The connection the drivers share, with a reference for the caller; null
// when there is no session bus.
GDBusConnection* SharedConnection() {
  static std::string address;
  static GDBusConnection* shared = nullptr;
  const std::string now = SessionBus::Address();
  // Dropping the shared reference does not close the connection under a driver that still holds
  // its own; that driver keeps the old one until it disconnects.
  if (shared && (now != address || g_dbus_connection_is_closed(shared))) {
    g_object_unref(shared);
    shared = nullptr;
  }
  if (!shared && !now.empty()) {
    shared = SessionBus::Connect();
    // The address is noted even when connecting failed. As shared is then null, the next call
    // tries again anyway.
    address = now;
    if (shared) ++traffic.connections;
  }
  return shared ? G_DBUS_CONNECTION(g_object_ref(shared)) : nullptr;
}

}  // namespace

CReminderDriver::Traffic CReminderDriver::TotalTraffic() { return traffic; }

// A program that never reached the bus has nothing sent.
void CReminderDriver::FlushSent() {
  // Without this test SharedConnection could open a connection merely to flush it.
  if (traffic.connections == 0) return;
  GDBusConnection* connection = SharedConnection();
  if (!connection) return;
  g_dbus_connection_flush_sync(connection, nullptr, nullptr);
  g_object_unref(connection);
}

CReminderDriver::~CReminderDriver() { Disconnect(); }

CReminderDriver::ConnectResult CReminderDriver::Connect() {
  // Connecting again first closes the earlier registration, so a driver never holds two connection
  // references.
  Disconnect();
  connection_ = SharedConnection();
  if (!connection_) return ConnectResult::kNoServer;
  // Any answer counts as registered; the boolean inside the reply is not looked at.
  GVariant* registered = Register();
  if (registered) {
    g_variant_unref(registered);
    return ConnectResult::kConnected;
  }
  // owner_ is empty after a failed Register, so this sends no Close and only gives back the
  // connection reference.
  Disconnect();
  return ConnectResult::kNotCreated;
}

// Close goes without waiting for its answer after EndEventBatchLater: that
// answer would come only once the reminder program has written its file. A
// batch left open is ended, as the reminder program ends that of a client
// that left the bus.
void CReminderDriver::Disconnect() {
  if (!owner_.empty()) {
    // The end of the batch must leave before Close, while owner_ still names the receiver.
    if (batchOpen_) Send(ReminderMethods::kEndBatchMethod, nullptr, nullptr);
    if (writeLater_ || batchOpen_)
      Send(ReminderCalls::Of(ReminderCalls::kClose).name, nullptr, nullptr);
    else
      Close();
  }
  // Resetting the flags, the name and the pointer makes a second Disconnect do nothing, as when
  // the destructor follows an explicit one.
  writeLater_ = batchOpen_ = false;
  owner_.clear();
  if (connection_) g_object_unref(connection_);
  connection_ = nullptr;
}

GVariant* CReminderDriver::Call(ReminderCalls::Id id, GVariant* arguments) {
  return CallMethod(ReminderCalls::Of(id).name, arguments);
}

// A reminder program whose last client has just closed ends: a registration
// that reached it before it left the bus goes unanswered (or finds its
// object gone). Asked again by the well-known name, the bus starts a new
// one.
GVariant* CReminderDriver::Register() {
  CQueuedSyncs::RunAll();
  static constexpr int kAttempts = 3;
  GVariant* reply = nullptr;
  std::string refusal;
  // The first attempt is unconditional; the second and third follow only an error that
  // IsServerLeaving knows. An error made on this side, such as a timeout, has no remote name,
  // leaves refusal empty and ends the loop. A NoReply followed by a good answer takes two attempts
  // and adds 2 to roundTrips_.
  for (int attempt = 0; !reply && attempt < kAttempts && (attempt == 0 || IsServerLeaving(refusal)); ++attempt) {
    ++roundTrips_;
    ++traffic.waited;
    // The message is built by hand because g_dbus_connection_call_sync returns only the body,
    // while the sender of the answer is needed for owner_.
    GDBusMessage* call = g_dbus_message_new_method_call(ReminderMethods::kBusName, ReminderMethods::kObjectPath,
                                                        ReminderMethods::kInterface,
                                                        ReminderCalls::Of(ReminderCalls::kRegisterActive).name);
    GError* error = nullptr;
    GDBusMessage* answer = g_dbus_connection_send_message_with_reply_sync(
        connection_, call, G_DBUS_SEND_MESSAGE_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr, &error);
    g_object_unref(call);
    // An error answer is a message as well. Turning it into error here lets it take the same path
    // as a call that got no answer at all.
    if (answer && g_dbus_message_to_gerror(answer, &error)) {
      g_object_unref(answer);
      answer = nullptr;
    }
    if (error) {
      gchar* remote = g_dbus_error_get_remote_error(error);
      refusal = remote ? remote : "";
      g_free(remote);
      g_error_free(error);
    }
    if (!answer) continue;
    // The call went to the well-known name, but the bus stamps the answer with the unique name of
    // the connection that sent it. Later calls use that name, so they cannot reach a successor
    // that has no registration from this driver.
    const char* sender = g_dbus_message_get_sender(answer);
    owner_ = sender ? sender : "";
    GVariant* body = g_dbus_message_get_body(answer);
    // The body belongs to the message, so it needs its own reference before the message is
    // released. An answer without a body becomes an empty tuple, because null means failure to
    // Connect.
    reply = owner_.empty() ? nullptr : (body ? g_variant_ref(body) : g_variant_new("()"));
    g_object_unref(answer);
  }
  return reply;
}

// These names mean that the program went away before answering, or had already withdrawn its
// object. Any other error would come back the same on a new attempt and is taken as final.
bool CReminderDriver::IsServerLeaving(const std::string& errorName) {
  return errorName == "org.freedesktop.DBus.Error.NoReply" || errorName == "org.freedesktop.DBus.Error.UnknownMethod" ||
         errorName == "org.freedesktop.DBus.Error.UnknownObject";
}

GVariant* CReminderDriver::CallMethod(const char* name, GVariant* arguments, std::string* errorName) {
  CQueuedSyncs::RunAll();
  if (owner_.empty()) {
    // No GIO call will take over the floating arguments on this path, so they are sunk and
    // released here. This lets callers build arguments without first checking for a connection.
    if (arguments) g_variant_unref(g_variant_ref_sink(arguments));
    return nullptr;
  }
  ++roundTrips_;
  ++traffic.waited;
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(connection_, owner_.c_str(), ReminderMethods::kObjectPath,
                                                ReminderMethods::kInterface, name, arguments, nullptr,
                                                G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
  // The remote name must be read before the error is freed. An error that did not come from the
  // bus gives an empty errorName, and a successful call leaves errorName as it was.
  if (error && errorName) {
    gchar* remote = g_dbus_error_get_remote_error(error);
    *errorName = remote ? remote : "";
    g_free(remote);
  }
  if (error) g_error_free(error);
  return reply;
}

// The call holds its own reference to the connection.
void CReminderDriver::Send(const char* name, GVariant* arguments, std::function<void(GVariant*)>* reply) {
  CQueuedSyncs::RunAll();
  // Callers must make sure that owner_ is not empty, as it is not tested here. A call sent this
  // way also counts in roundTrips_, though nobody waits for it.
  ++roundTrips_;
  ++traffic.sent;
  g_dbus_connection_call(
      connection_, owner_.c_str(), ReminderMethods::kObjectPath, ReminderMethods::kInterface, name, arguments,
      nullptr, G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr,
      reply ? [](GObject* connection, GAsyncResult* result, gpointer data) {
        // The callback owns the function object that was allocated for it and deletes it after its
        // single run. It uses only data and never the driver, which may be gone by then.
        auto* answered = static_cast<std::function<void(GVariant*)>*>(data);
        GVariant* value = g_dbus_connection_call_finish(G_DBUS_CONNECTION(connection), result, nullptr);
        (*answered)(value);
        if (value) g_variant_unref(value);
        delete answered;
      } : GAsyncReadyCallback(nullptr),
      reply);
}

// Takes a 16-bit answer as well as a 32-bit one, since the methods differ in what they return. A
// failed call and a reply of another type both give 0, which callers cannot tell from a real 0.
std::int32_t CReminderDriver::CallI4(ReminderCalls::Id id, GVariant* arguments) {
  GVariant* reply = Call(id, arguments);
  if (!reply) return 0;
  std::int32_t value = 0;
  if (g_variant_is_of_type(reply, G_VARIANT_TYPE("(i)")))
    g_variant_get(reply, "(i)", &value);
  else if (g_variant_is_of_type(reply, G_VARIANT_TYPE("(n)"))) {
    gint16 small = 0;
    g_variant_get(reply, "(n)", &small);
    value = small;
  }
  g_variant_unref(reply);
  return value;
}

bool CReminderDriver::CallBool(ReminderCalls::Id id, GVariant* arguments) { return BoolOf(Call(id, arguments)); }

void CReminderDriver::CallNone(ReminderCalls::Id id, GVariant* arguments) {
  if (GVariant* reply = Call(id, arguments)) g_variant_unref(reply);
}

std::string CReminderDriver::CallText(ReminderCalls::Id id, std::int32_t key) {
  // Two references are held from here, the reply and the value taken out of it. Both are released
  // only after the text has been converted into a string of its own.
  GVariant* reply = Call(id, I4(key));
  GVariant* value = Unboxed(reply);
  std::string text;
  if (value && g_variant_is_of_type(value, G_VARIANT_TYPE_STRING))
    text = WindowsText::FromUtf8(g_variant_get_string(value, nullptr));
  if (value) g_variant_unref(value);
  if (reply) g_variant_unref(reply);
  return text;
}

bool CReminderDriver::SendText(ReminderCalls::Id id, const std::string& text) {
  // The text leaves as UTF-8, the only encoding a D-Bus string may have, inside the boxed form
  // that Unboxed reads on the way back.
  return CallBool(id, Boxed(g_variant_new_string(WindowsText::ToUtf8(text).c_str())));
}

void CReminderDriver::ClearEvent() { CallNone(ReminderCalls::kClearEvent, nullptr); }
void CReminderDriver::Close() { CallNone(ReminderCalls::kClose, nullptr); }
bool CReminderDriver::DeleteEvent(std::int32_t key) { return CallBool(ReminderCalls::kDeleteEvent, I4(key)); }

std::int32_t CReminderDriver::GetKeyFromPosition(std::int32_t position) {
  return CallI4(ReminderCalls::kGetKeyFromPosition, I4(position));
}

std::int32_t CReminderDriver::GetNumberofEvents() { return CallI4(ReminderCalls::kGetNumberofEvents, nullptr); }

std::int32_t CReminderDriver::LoadCardTracker(std::int32_t key) {
  return CallI4(ReminderCalls::kLoadCardTracker, I4(key));
}

std::int32_t CReminderDriver::LoadChoice(std::int32_t key) { return CallI4(ReminderCalls::kLoadChoice, I4(key)); }

std::string CReminderDriver::LoadDataBaseName(std::int32_t key) {
  return CallText(ReminderCalls::kLoadDataBaseName, key);
}

bool CReminderDriver::LoadDate(std::int32_t key, ReminderDate::LocalTime& date) {
  GVariant* reply = Call(ReminderCalls::kLoadDate, I4(key));
  GVariant* value = Unboxed(reply);
  // The tests run left to right, so a missing value or one that is not a double leaves date
  // untouched. The date travels as one Automation number, the form that SetDate sends.
  const bool found = value && g_variant_is_of_type(value, G_VARIANT_TYPE_DOUBLE) &&
                     ReminderDate::FromAutomationDate(g_variant_get_double(value), date);
  if (value) g_variant_unref(value);
  if (reply) g_variant_unref(reply);
  return found;
}

bool CReminderDriver::LoadEvent(std::int32_t key) { return CallBool(ReminderCalls::kLoadEvent, I4(key)); }
std::string CReminderDriver::LoadNote(std::int32_t key) { return CallText(ReminderCalls::kLoadNote, key); }
std::string CReminderDriver::LoadOccasion(std::int32_t key) { return CallText(ReminderCalls::kLoadOccasion, key); }
std::string CReminderDriver::LoadReminder(std::int32_t key) { return CallText(ReminderCalls::kLoadReminder, key); }
std::int32_t CReminderDriver::LoadReoccurs(std::int32_t key) { return CallI4(ReminderCalls::kLoadReoccurs, I4(key)); }
std::int32_t CReminderDriver::LoadSent(std::int32_t key) { return CallI4(ReminderCalls::kLoadSent, I4(key)); }
std::int32_t CReminderDriver::LoadRange(std::int32_t key) { return CallI4(ReminderCalls::kLoadRange, I4(key)); }
// Goes to the program already in owner_ and therefore fails before Connect; Register is the call
// that finds the program in the first place.
bool CReminderDriver::RegisterActive() { return CallBool(ReminderCalls::kRegisterActive, nullptr); }
// The setters built on CallNone wait for the answer but drop it, so the caller does not learn of a
// failure.
void CReminderDriver::SetCardTracker(std::int16_t value) { CallNone(ReminderCalls::kSetCardTracker, I2(value)); }
void CReminderDriver::SetChoice(std::int16_t value) { CallNone(ReminderCalls::kSetChoice, I2(value)); }

bool CReminderDriver::IsSendableDate(const ReminderDate::LocalTime& date) {
  // Year and month are tested first, so DaysInMonth only ever sees a month from 1 to 12. Year 99
  // and month 13 are refused without reaching it.
  return date.year >= 100 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
         ReminderDate::DaysInMonth(date.day, date.month, date.year);
}

bool CReminderDriver::SetDate(const ReminderDate::LocalTime& date) {
  if (!IsSendableDate(date)) return false;
  return CallBool(ReminderCalls::kSetDate, Boxed(g_variant_new_double(ReminderDate::ToAutomationDate(date))));
}

bool CReminderDriver::SetNote(const std::string& text) { return SendText(ReminderCalls::kSetNote, text); }
bool CReminderDriver::SetOccasion(const std::string& text) { return SendText(ReminderCalls::kSetOccasion, text); }
bool CReminderDriver::SetDatabaseName(const std::string& text) {
  return SendText(ReminderCalls::kSetDatabaseName, text);
}
bool CReminderDriver::SetReminder(const std::string& text) { return SendText(ReminderCalls::kSetReminder, text); }
void CReminderDriver::SetReoccurs(std::int16_t value) { CallNone(ReminderCalls::kSetReoccurs, I2(value)); }
void CReminderDriver::SetSent(std::int16_t value) { CallNone(ReminderCalls::kSetSent, I2(value)); }
bool CReminderDriver::SetRange(std::int16_t days) { return CallBool(ReminderCalls::kSetRange, I2(days)); }

bool CReminderDriver::StoreNumberofPeople(std::int32_t count) {
  return CallBool(ReminderCalls::kStoreNumberofPeople, I4(count));
}

std::int32_t CReminderDriver::GetPositionFromKey(std::int32_t key) {
  return CallI4(ReminderCalls::kGetPositionFromKey, I4(key));
}

// A failed call gives 0 here, whereas StoreEventFields gives -1.
std::int32_t CReminderDriver::StoreEvent() { return CallI4(ReminderCalls::kStoreEvent, nullptr); }

std::int16_t CReminderDriver::LoadOverdue(std::int32_t key) {
  // An (n) answer passes unchanged; only an (i) answer outside -32768 to 32767 would lose its
  // upper bits.
  return static_cast<std::int16_t>(CallI4(ReminderCalls::kLoadOverdue, I4(key)));
}

std::int32_t CReminderDriver::DeleteStoredEvent() { return CallI4(ReminderCalls::kDeleteStoredEvent, nullptr); }

bool CReminderDriver::GetBookEvents(const std::string& book, std::int32_t record, std::vector<BookEvent>& events) {
  // Cleared before the call, so a failure leaves an empty list and not the events of an earlier
  // call.
  events.clear();
  GVariant* reply = CallMethod(ReminderMethods::kBookEventsMethod,
                               g_variant_new("(si)", WindowsText::ToUtf8(book).c_str(), record));
  // The whole reply type is checked once here, which is what allows the loop to unpack each entry
  // without further tests. The format string in the loop has to change together with
  // kBookEventList.
  const std::string replyType = std::string("(") + ReminderMethods::kBookEventList + ")";
  if (!reply || !g_variant_is_of_type(reply, G_VARIANT_TYPE(replyType.c_str()))) {
    if (reply) g_variant_unref(reply);
    return false;
  }
  GVariant* list = g_variant_get_child_value(reply, 0);
  const gsize count = g_variant_n_children(list);
  events.reserve(count);
  for (gsize i = 0; i < count; ++i) {
    // The &s formats lend pointers into the reply without copying. They need no g_free, but must
    // be converted before list and reply are released.
    const gchar* occasion = nullptr;
    const gchar* reminder = nullptr;
    const gchar* note = nullptr;
    BookEvent event;
    ReminderDate::LocalTime& date = event.date;
    g_variant_get_child(list, i, "(i&s&siiiiiiii&sii)", &event.key, &occasion, &reminder, &date.year, &date.month,
                        &date.day, &date.hour, &date.minute, &event.choice, &event.reoccurs, &event.cardTracker, &note,
                        &event.sent, &event.range);
    event.occasion = WindowsText::FromUtf8(occasion);
    event.reminder = WindowsText::FromUtf8(reminder);
    event.note = WindowsText::FromUtf8(note);
    events.push_back(std::move(event));
  }
  g_variant_unref(list);
  g_variant_unref(reply);
  return true;
}

bool CReminderDriver::BeginEventBatch() {
  // The flag follows the answer: a batch that was refused needs no end from Disconnect.
  batchOpen_ = BoolOf(CallMethod(ReminderMethods::kBeginBatchMethod, nullptr));
  return batchOpen_;
}

void CReminderDriver::BeginEventBatchUnanswered() {
  if (owner_.empty()) return;
  Send(ReminderMethods::kBeginBatchMethod, nullptr, nullptr);
  // Set without knowing whether the batch was accepted, so that Disconnect sends an end in either
  // case.
  batchOpen_ = true;
}

bool CReminderDriver::EndEventBatch() {
  // Cleared before the call, so even when the end fails Disconnect does not send a second one.
  batchOpen_ = false;
  return BoolOf(CallMethod(ReminderMethods::kEndBatchMethod, nullptr));
}

std::int32_t CReminderDriver::StoreEventFields(const EventFields& fields) {
  if (!IsSendableDate(fields.date)) return -1;
  GVariant* reply = CallMethod(ReminderMethods::kStoreFieldsMethod, FieldsValue(fields));
  // Stays -1 when the call fails or answers with another type, the same value as for a date that
  // cannot be sent.
  std::int32_t key = -1;
  if (reply && g_variant_is_of_type(reply, G_VARIANT_TYPE("(i)"))) g_variant_get(reply, "(i)", &key);
  if (reply) g_variant_unref(reply);
  return key;
}

bool CReminderDriver::ChangeEvents(const std::vector<std::int32_t>& deleted, const std::vector<EventFields>& stored,
                                   std::vector<std::int32_t>& keys) {
  // One slot for each stored event, whatever happens later, so callers can index keys like stored
  // even after a failure.
  keys.assign(stored.size(), -1);
  GVariantBuilder deletions;
  g_variant_builder_init(&deletions, G_VARIANT_TYPE("ai"));
  for (const std::int32_t key : deleted) g_variant_builder_add(&deletions, "i", key);
  // Only the events whose dates can be sent go; the others keep -1.
  std::vector<std::size_t> sent;
  GVariantBuilder stores;
  g_variant_builder_init(&stores, G_VARIANT_TYPE(ReminderMethods::kStoredEvents));
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (!IsSendableDate(stored[i].date)) continue;
    // The builder takes over the floating value, so there is nothing to release for each event.
    g_variant_builder_add_value(&stores, FieldsValue(stored[i]));
    // Remembers where each sent event stood in stored, because the answer numbers only those sent.
    // If the second of three dates cannot be sent, sent is {0, 2}, and answered keys 11 and 12
    // make keys {11, -1, 12}.
    sent.push_back(i);
  }
  GVariant* reply = CallMethod(ReminderMethods::kChangeEventsMethod,
                               g_variant_new(ReminderMethods::kChangeEventsArguments, &deletions, &stores));
  if (!reply || !g_variant_is_of_type(reply, G_VARIANT_TYPE(ReminderMethods::kChangeEventsReply))) {
    if (reply) g_variant_unref(reply);
    return false;
  }
  gboolean taken = FALSE;
  GVariant* answered = nullptr;
  g_variant_get(reply, "(b@ai)", &taken, &answered);
  // The answer may hold fewer or more keys than were sent; the smaller count keeps both answered
  // and sent within bounds.
  const std::size_t count = std::min<std::size_t>(g_variant_n_children(answered), sent.size());
  for (std::size_t i = 0; i < count; ++i) g_variant_get_child(answered, i, "i", &keys[sent[i]]);
  g_variant_unref(answered);
  g_variant_unref(reply);
  // True only when every event given was sent and got an answer entry. With one of three dates
  // held back the result is false even if the program took the other two, so callers should look
  // into keys.
  return taken && count == sent.size() && sent.size() == stored.size();
}

bool CReminderDriver::GiveBackEvents(const std::vector<GivenEvent>& given) {
  GVariantBuilder list;
  g_variant_builder_init(&list, G_VARIANT_TYPE(ReminderMethods::kGivenEvents));
  for (const GivenEvent& event : given)
    g_variant_builder_add(&list, "(isii)", event.key, WindowsText::ToUtf8(event.note).c_str(), event.sent, event.range);
  // The builder is emptied into the arguments, and any failure of the call ends up as false
  // through BoolOf.
  return BoolOf(CallMethod(ReminderMethods::kGiveBackMethod, g_variant_new(ReminderMethods::kGiveBackArguments, &list)));
}

// The call's answer comes from the event loop, after this driver may have
// gone.
void CReminderDriver::EndEventBatchLater(std::function<void()> failed) {
  // Without a connection failed runs at once, before this method returns, and not from the event
  // loop. Callers must be ready for both.
  if (owner_.empty()) {
    failed();
    return;
  }
  // The batch counts as ended, so Disconnect does not end it again, while writeLater_ makes
  // Disconnect send Close without waiting for the file to be written.
  batchOpen_ = false;
  writeLater_ = true;
  // The lambda copies failed and does not capture this, since the answer can arrive after the
  // driver is destroyed. Send hands the allocated function to its callback, which deletes it.
  Send(ReminderMethods::kEndBatchMethod, nullptr, new std::function<void(GVariant*)>([failed](GVariant* reply) {
    // No answer or an unexpected one counts as a failed write, so failed runs at most once, and
    // not at all after a true answer.
    if (!reply || !g_variant_is_of_type(reply, G_VARIANT_TYPE("(b)"))) return failed();
    gboolean written = FALSE;
    g_variant_get(reply, "(b)", &written);
    if (!written) failed();
  }));
}
