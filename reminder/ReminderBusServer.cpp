/*
 * Offers a CReminderAutomation on the session bus through GDBus. Start connects, exports the
 * object and takes the bus name; each method call then goes from OnMethodCall through the lock
 * counting and FindHandler to a handler, which unpacks the GVariant, calls the automation and
 * packs the reply. Texts are UTF-8 on the bus and are converted on the way in and out. The clients
 * map ties locks and open batches to their callers, so that a client that vanishes can be cleaned
 * up after. Stop takes the server down, both after a failed Start and on destruction.
 */
#include "reminder/ReminderBusServer.h"

#include <gio/gio.h>

#include <iterator>
#include <map>
#include <vector>

#include "platform/SessionBus.h"
#include "reminder/ReminderAutomation.h"
#include "reminder/WindowsText.h"

namespace {

using A = CReminderAutomation;
// Answers one method call: the reply tuple, or null when the call is refused.
using Handler = GVariant* (*)(A&, GVariant*);

// The tuple must be exactly "(i)", because g_variant_get treats any other type as a programming
// error, not as a value it can refuse.
gint32 I4(GVariant* parameters) {
  gint32 value = 0;
  g_variant_get(parameters, "(i)", &value);
  return value;
}

gint16 I2(GVariant* parameters) {
  gint16 value = 0;
  g_variant_get(parameters, "(n)", &value);
  return value;
}

// The VARIANT of an "av" argument: empty, a text, or a number.
AutomationValue Value(GVariant* parameters) {
  // D-Bus has no null, so an array without elements stands for the empty value. Only the first
  // element is read.
  GVariant* array = g_variant_get_child_value(parameters, 0);
  AutomationValue value;
  if (g_variant_n_children(array) > 0) {
    GVariant* boxed = g_variant_get_child_value(array, 0);
    GVariant* inner = g_variant_get_variant(boxed);
    if (g_variant_is_of_type(inner, G_VARIANT_TYPE_STRING))
      value = WindowsText::FromUtf8(g_variant_get_string(inner, nullptr));
    else if (g_variant_is_of_type(inner, G_VARIANT_TYPE_DOUBLE))
      value = g_variant_get_double(inner);
    else if (g_variant_is_of_type(inner, G_VARIANT_TYPE_INT32))
      value = static_cast<double>(g_variant_get_int32(inner));
    else if (g_variant_is_of_type(inner, G_VARIANT_TYPE_INT16))
      value = static_cast<double>(g_variant_get_int16(inner));
    // Each of these getters returned a new reference, which must be given back; the text has
    // already been converted into a string of its own.
    g_variant_unref(inner);
    g_variant_unref(boxed);
  }
  g_variant_unref(array);
  return value;
}

// The reply helpers return floating references, which g_dbus_method_invocation_return_value takes
// over, so nothing here unrefs a reply.
GVariant* None() { return g_variant_new("()"); }
GVariant* ReplyI4(gint32 value) { return g_variant_new("(i)", value); }
GVariant* ReplyI2(gint16 value) { return g_variant_new("(n)", value); }
GVariant* ReplyBool(bool value) { return g_variant_new("(b)", value ? TRUE : FALSE); }
// An empty value adds no element, so the client receives an empty array, the same form Value
// reads.
GVariant* ReplyValue(const AutomationValue& value) {
  GVariantBuilder builder;
  g_variant_builder_init(&builder, G_VARIANT_TYPE("av"));
  if (const auto* text = std::get_if<std::string>(&value))
    g_variant_builder_add(&builder, "v", g_variant_new_string(WindowsText::ToUtf8(*text).c_str()));
  else if (const auto* number = std::get_if<double>(&value))
    g_variant_builder_add(&builder, "v", g_variant_new_double(*number));
  // g_variant_new ends the builder itself, so it needs no g_variant_builder_end or clear.
  return g_variant_new("(av)", &builder);
}
// A null reply makes OnMethodCall answer with the refusal error.
GVariant* NoneUnlessRefused(bool taken) { return taken ? None() : nullptr; }

// One handler per method, in the order of the method table.
constexpr Handler kHandlers[] = {
    [](A& a, GVariant*) { return a.ClearEvent(), None(); },
    [](A& a, GVariant*) { return a.Close(), None(); },
    [](A& a, GVariant* p) { return ReplyBool(a.DeleteEvent(I4(p))); },
    [](A& a, GVariant*) { return ReplyI4(a.GetDisplayMonth()); },
    [](A& a, GVariant*) { return ReplyI4(a.GetKeepMonth()); },
    [](A& a, GVariant* p) { return ReplyI4(a.GetKeyFromPosition(I4(p))); },
    [](A& a, GVariant*) { return ReplyI4(a.GetNumberofEvents()); },
    [](A& a, GVariant* p) { return ReplyI4(a.LoadCardTracker(I4(p))); },
    [](A& a, GVariant* p) { return ReplyI4(a.LoadChoice(I4(p))); },
    [](A& a, GVariant* p) { return ReplyValue(a.LoadDataBaseName(I4(p))); },
    [](A& a, GVariant* p) { return ReplyValue(a.LoadDate(I4(p))); },
    [](A& a, GVariant* p) { return ReplyBool(a.LoadEvent(I4(p))); },
    [](A& a, GVariant* p) { return ReplyValue(a.LoadNote(I4(p))); },
    [](A& a, GVariant* p) { return ReplyValue(a.LoadOccasion(I4(p))); },
    [](A& a, GVariant* p) { return ReplyI4(a.LoadRange(I4(p))); },
    [](A& a, GVariant* p) { return ReplyValue(a.LoadReminder(I4(p))); },
    [](A& a, GVariant* p) { return ReplyI4(a.LoadReoccurs(I4(p))); },
    [](A& a, GVariant* p) { return ReplyI4(a.LoadSent(I4(p))); },
    [](A& a, GVariant* p) { return NoneUnlessRefused(a.PutKeepMonths(I2(p))); },
    [](A& a, GVariant* p) { return NoneUnlessRefused(a.PutDisplayMonths(I2(p))); },
    [](A& a, GVariant*) { return ReplyBool(a.RegisterActive()); },
    [](A& a, GVariant* p) { return a.SetCardTracker(I2(p)), None(); },
    [](A& a, GVariant* p) { return a.SetChoice(I2(p)), None(); },
    [](A& a, GVariant* p) { return ReplyBool(a.SetDate(Value(p))); },
    [](A& a, GVariant* p) { return ReplyBool(a.SetNote(Value(p))); },
    [](A& a, GVariant* p) { return ReplyBool(a.SetOccasion(Value(p))); },
    [](A& a, GVariant* p) { return ReplyBool(a.SetRange(I2(p))); },
    [](A& a, GVariant* p) { return ReplyBool(a.SetDatabaseName(Value(p))); },
    [](A& a, GVariant* p) { return ReplyBool(a.SetReminder(Value(p))); },
    [](A& a, GVariant* p) { return a.SetReoccurs(I2(p)), None(); },
    [](A& a, GVariant* p) { return a.SetSent(I2(p)), None(); },
    [](A& a, GVariant* p) { return ReplyBool(a.StoreNumberofPeople(I4(p))); },
    [](A& a, GVariant* p) { return ReplyI4(a.GetPositionFromKey(I4(p))); },
    [](A& a, GVariant*) { return ReplyI4(a.StoreEvent()); },
    [](A& a, GVariant* p) { return ReplyI2(a.LoadOverdue(I4(p))); },
    [](A& a, GVariant*) { return ReplyI4(a.IsStoredEvent()); },
    [](A& a, GVariant* p) { return a.GetEventsFor(I4(p)), None(); },
    [](A& a, GVariant*) { return ReplyI4(a.GetNextEvent()); },
    [](A& a, GVariant*) { return ReplyI4(a.GetEventKey()); },
    [](A& a, GVariant*) { return ReplyI4(a.DeleteStoredEvent()); },
};
// This compares only the sizes. The order matters just as much, since FindHandler picks a handler
// by method id.
static_assert(std::size(kHandlers) == ReminderMethods::kMethodCount);

// The events of one book, or of one record of it (GetBookEvents).
GVariant* BookEvents(A& a, GVariant* parameters) {
  // Checked before unpacking, since g_variant_get does not tolerate a tuple of another type.
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE(ReminderMethods::kBookEventsArguments))) return nullptr;
  const gchar* book = nullptr;
  gint32 record = 0;
  g_variant_get(parameters, "(&si)", &book, &record);
  GVariantBuilder builder;
  g_variant_builder_init(&builder, G_VARIANT_TYPE(ReminderMethods::kBookEventList));
  // The builder call takes variable arguments, so each number must be passed as exactly the gint32
  // its format letter expects, in the order of kBookEvent. The converted texts are temporaries
  // that live until the call has returned, by when the builder has copied them.
  for (const CKelvorEventReminder* event : a.BookEvents(WindowsText::FromUtf8(book), record))
    g_variant_builder_add(&builder, ReminderMethods::kBookEvent, static_cast<gint32>(event->key),
                          WindowsText::ToUtf8(event->occasion).c_str(), WindowsText::ToUtf8(event->reminder).c_str(),
                          gint32{event->year}, gint32{event->month}, gint32{event->day}, gint32{event->hour},
                          gint32{event->minute}, gint32{event->choice}, gint32{event->reoccurs},
                          gint32{event->cardTracker}, WindowsText::ToUtf8(event->note).c_str(), gint32{event->sent},
                          gint32{event->range});
  GVariant* events = g_variant_builder_end(&builder);
  return g_variant_new_tuple(&events, 1);
}

// The fields of one event as StoreEventFields takes them (a value of that
// type).
CReminderAutomation::EventFields FieldsOf(GVariant* event) {
  CReminderAutomation::EventFields fields;
  const gchar* occasion = nullptr;
  const gchar* reminder = nullptr;
  const gchar* book = nullptr;
  // The texts are borrowed from the event, while the numbers are written straight into fields. The
  // pointers must follow the format letter by letter, since only their order ties the two
  // together.
  g_variant_get(event, "(i&s&s&siiiiiiiii)", &fields.key, &occasion, &reminder, &book, &fields.year, &fields.month,
                &fields.day, &fields.hour, &fields.minute, &fields.choice, &fields.reoccurs, &fields.cardTracker,
                &fields.numberOfPeople);
  fields.occasion = WindowsText::FromUtf8(occasion);
  fields.reminder = WindowsText::FromUtf8(reminder);
  fields.databaseName = WindowsText::FromUtf8(book);
  return fields;
}

// An event stored in one call (StoreEventFields).
GVariant* StoreFields(A& a, GVariant* parameters) {
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE(ReminderMethods::kStoreFieldsArguments))) return nullptr;
  return ReplyI4(a.StoreFields(FieldsOf(parameters)));
}

// Deletions and stores of many events in one call (ChangeEvents).
GVariant* ChangeEvents(A& a, GVariant* parameters) {
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE(ReminderMethods::kChangeEventsArguments))) return nullptr;
  GVariant* deletedList = g_variant_get_child_value(parameters, 0);
  GVariant* storedList = g_variant_get_child_value(parameters, 1);
  std::vector<std::int32_t> deleted(g_variant_n_children(deletedList));
  for (std::size_t i = 0; i < deleted.size(); ++i) g_variant_get_child(deletedList, i, "i", &deleted[i]);
  std::vector<CReminderAutomation::EventFields> stored(g_variant_n_children(storedList));
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // FieldsOf converts the texts into strings of its own, so the element can be released right
    // after.
    GVariant* event = g_variant_get_child_value(storedList, i);
    stored[i] = FieldsOf(event);
    g_variant_unref(event);
  }
  // Everything has been copied out by now, so both lists can go before the events are changed.
  g_variant_unref(storedList);
  g_variant_unref(deletedList);
  const CReminderAutomation::ChangeResult result = a.ChangeEvents(deleted, stored);
  GVariantBuilder keys;
  g_variant_builder_init(&keys, G_VARIANT_TYPE("ai"));
  for (const std::int32_t key : result.keys) g_variant_builder_add(&keys, "i", key);
  return g_variant_new("(bai)", result.taken ? TRUE : FALSE, &keys);
}

// What the user gave events, given back in one call (GiveBackEvents).
GVariant* GiveBack(A& a, GVariant* parameters) {
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE(ReminderMethods::kGiveBackArguments))) return nullptr;
  GVariant* list = g_variant_get_child_value(parameters, 0);
  std::vector<CReminderAutomation::GivenFields> given(g_variant_n_children(list));
  for (std::size_t i = 0; i < given.size(); ++i) {
    const gchar* note = nullptr;
    g_variant_get_child(list, i, "(i&sii)", &given[i].key, &note, &given[i].sent, &given[i].range);
    given[i].note = WindowsText::FromUtf8(note);
  }
  g_variant_unref(list);
  return ReplyBool(a.GiveBackEvents(given));
}

// Answers null for an unknown name. The handlers outside the method table are static because their
// addresses are returned and must outlast the call.
const Handler* FindHandler(const char* name) {
  static constexpr Handler kBookEventsHandler = &BookEvents;
  static constexpr Handler kBeginBatchHandler = [](A& a, GVariant*) { return ReplyBool(a.BeginBatch()); };
  static constexpr Handler kEndBatchHandler = [](A& a, GVariant*) { return ReplyBool(a.EndBatch()); };
  static constexpr Handler kStoreFieldsHandler = &StoreFields;
  static constexpr Handler kChangeEventsHandler = &ChangeEvents;
  static constexpr Handler kGiveBackHandler = &GiveBack;
  if (g_strcmp0(name, ReminderMethods::kGiveBackMethod) == 0) return &kGiveBackHandler;
  if (g_strcmp0(name, ReminderMethods::kChangeEventsMethod) == 0) return &kChangeEventsHandler;
  if (g_strcmp0(name, ReminderMethods::kBookEventsMethod) == 0) return &kBookEventsHandler;
  if (g_strcmp0(name, ReminderMethods::kStoreFieldsMethod) == 0) return &kStoreFieldsHandler;
  if (g_strcmp0(name, ReminderMethods::kBeginBatchMethod) == 0) return &kBeginBatchHandler;
  if (g_strcmp0(name, ReminderMethods::kEndBatchMethod) == 0) return &kEndBatchHandler;
  // Method ids start at 1, so id 3 picks kHandlers[2], the DeleteEvent handler.
  for (const ReminderMethods::Method& method : ReminderMethods::kMethods)
    if (g_strcmp0(method.name, name) == 0) return &kHandlers[method.id - 1];
  return nullptr;
}

}  // namespace

// What the server holds between calls. GLib callbacks receive the address of this object as their
// data, so it must not move, and Stop must run before it is destroyed.
struct CReminderBusServer::Impl {
  CReminderAutomation& automation;
  std::function<void()> onLost;
  std::string busName;
  GDBusConnection* connection = nullptr;
  // The handler of the connection's "closed" signal.
  gulong closedHandler = 0;
  GDBusNodeInfo* node = nullptr;
  guint registration = 0;
  bool ownsName = false;
  // The locks each client holds, and the watch that notices the client
  // leaving the bus: a client that ends without Close releases its locks.
  struct Client {
    // Counted up by RegisterActive and down by Close, never below 0.
    int locks = 0;
    guint watch = 0;
    bool batching = false;  // between BeginEventBatch and EndEventBatch
  };
  // Keyed by the sender's bus name. An entry stays when its locks reach 0 and goes when the client
  // leaves the bus or the server stops.
  std::map<std::string, Client> clients;

  Impl(CReminderAutomation& a, std::function<void()> lost, std::string name)
      : automation(a), onLost(std::move(lost)), busName(std::move(name)) {}

  // Counts the locks of the caller, and notes whether it holds a batch open;
  // false for a Close from a caller that
  // holds no lock, which must not end the server under another client.
  bool CountLocks(const gchar* sender, const char* method) {
    if (g_strcmp0(method, "RegisterActive") == 0 && sender) {
      // One watch serves however many locks the client takes. GLib also reports a name that is
      // already gone, so a client that left at once is still cleaned up.
      Client& client = clients[sender];
      ++client.locks;
      if (!client.watch)
        client.watch = g_bus_watch_name_on_connection(connection, sender, G_BUS_NAME_WATCHER_FLAGS_NONE, nullptr,
                                                      &Impl::OnClientVanished, this, nullptr);
    } else if (sender && (g_strcmp0(method, ReminderMethods::kBeginBatchMethod) == 0 ||
                          g_strcmp0(method, ReminderMethods::kEndBatchMethod) == 0)) {
      // Only a client that has called RegisterActive has an entry, so only its batches are noted.
      const auto found = clients.find(sender);
      if (found != clients.end()) found->second.batching = g_strcmp0(method, ReminderMethods::kBeginBatchMethod) == 0;
    } else if (g_strcmp0(method, "Close") == 0) {
      const auto found = sender ? clients.find(sender) : clients.end();
      // With one lock each for two clients, a second Close from the first finds 0 here and leaves
      // the other's lock alone.
      if (found == clients.end() || found->second.locks == 0) return false;
      --found->second.locks;
    }
    return true;
  }

  // Makes up for the Close calls the client did not send. An open batch is ended first, since the
  // last Close may end the server.
  static void OnClientVanished(GDBusConnection*, const gchar* name, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    const auto found = self->clients.find(name);
    if (found == self->clients.end()) return;
    const int locks = found->second.locks;
    // A client gone in the middle of a batch leaves what it stored written.
    if (found->second.batching) self->automation.EndBatch();
    g_bus_unwatch_name(found->second.watch);
    // The entry goes before the Close calls: one of them may run the last-close callback, and if
    // that leads to Stop, this watch must not be released twice. The lock count was copied for
    // this reason.
    self->clients.erase(found);
    for (int i = 0; i < locks; ++i) self->automation.Close();
  }

  static void OnMethodCall(GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar* method,
                           GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    // Counting comes before the handler runs. A Close without a lock gets the normal empty reply
    // but does not reach the automation.
    if (!self->CountLocks(sender, method)) {
      g_dbus_method_invocation_return_value(invocation, None());
      return;
    }
    const Handler* handler = FindHandler(method);
    // An unknown method and a refused value both leave reply null and end in the same error.
    // Either way the invocation is answered exactly once.
    GVariant* reply = handler ? (*handler)(self->automation, parameters) : nullptr;
    if (reply)
      g_dbus_method_invocation_return_value(invocation, reply);
    else
      g_dbus_method_invocation_return_dbus_error(invocation, ReminderMethods::kRefusedError,
                                                 "The value is outside the allowed range.");
  }

  // The bus ended the connection (the server's own close is no loss).
  static void OnClosed(GDBusConnection*, gboolean remotePeerVanished, GError*, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    if (remotePeerVanished && self->onLost) self->onLost();
  }

  // The signal and the watches go first because their callbacks use this object, and the name is
  // given up before the connection is closed. The members are reset since Stop can run twice,
  // after a failed Start and again in the destructor. Dropping the clients does not Close their
  // locks in the automation.
  void Stop() {
    if (closedHandler) g_signal_handler_disconnect(connection, closedHandler);
    closedHandler = 0;
    for (const auto& [name, client] : clients)
      if (client.watch) g_bus_unwatch_name(client.watch);
    clients.clear();
    if (ownsName) SessionBus::ReleaseName(connection, busName);
    ownsName = false;
    SessionBus::CloseExport(connection, registration, node);
  }
};

// Nothing touches the bus until Start. The automation is kept by reference and must outlive the
// server.
CReminderBusServer::CReminderBusServer(CReminderAutomation& automation, std::function<void()> onLost,
                                       std::string busName)
    : impl_(std::make_unique<Impl>(automation, std::move(onLost), std::move(busName))) {}

CReminderBusServer::~CReminderBusServer() { impl_->Stop(); }

// Each step needs the one before it, and a failure after connecting is undone through Stop. Once
// the name is owned, a further call changes nothing.
bool CReminderBusServer::Start() {
  Impl& d = *impl_;
  if (d.ownsName) return true;
  d.connection = SessionBus::Connect();
  if (!d.connection) return false;
  d.closedHandler = g_signal_connect(d.connection, "closed", G_CALLBACK(&Impl::OnClosed), &d);
  // Null when the XML cannot be parsed; the object is then not registered and the start fails.
  d.node = g_dbus_node_info_new_for_xml(ReminderMethods::Introspection(), nullptr);
  static const GDBusInterfaceVTable vtable = {&Impl::OnMethodCall, nullptr, nullptr, {}};
  if (d.node)
    d.registration = g_dbus_connection_register_object(d.connection, ReminderMethods::kObjectPath,
                                                       d.node->interfaces[0], &vtable, &d, nullptr, nullptr);
  // The object is exported before the name is requested, so a client that sees the name can call
  // it at once.
  d.ownsName = d.registration && SessionBus::RequestName(d.connection, d.busName);
  if (!d.ownsName) d.Stop();
  return d.ownsName;
}
