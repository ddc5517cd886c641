/*
 * Exports one object on the session bus that passes incoming calls to the program's handlers, and
 * makes the same calls as a client. Start connects, registers the object and then claims the bus
 * name; Stop undoes this in reverse, and Impl's handles carry the state between them. An incoming
 * call goes through OnMethodCall to Answer, whose integer becomes the reply. The static client
 * methods share none of this state: each opens its own connection for a single call and closes it.
 */
#include "platform/InstanceBus.h"

#include <gio/gio.h>

#include "platform/SessionBus.h"

namespace {

constexpr const char* kObjectPath = "/org/tovrane/Kelvor";
constexpr const char* kInterface = "org.tovrane.Kelvor";

constexpr const char* kIntrospection =
    "<node>"
    "  <interface name='org.tovrane.Kelvor'>"
    "    <method name='Ping'><arg type='i' name='answer' direction='out'/></method>"
    "    <method name='OpenTo'>"
    "      <arg type='s' name='text' direction='in'/><arg type='i' name='answer' direction='out'/>"
    "    </method>"
    "    <method name='CopyData'>"
    "      <arg type='s' name='path' direction='in'/><arg type='i' name='answer' direction='out'/>"
    "    </method>"
    "  </interface>"
    "</node>";

// Calls one of the program's methods on the holder of the name.
std::optional<int> CallInstance(const std::string& busName, const char* method, GVariant* parameters) {
  GDBusConnection* connection = SessionBus::Connect();
  if (!connection) {
    // The call would have consumed the floating parameters; with no connection they are sunk and
    // released here instead.
    if (parameters) g_variant_unref(g_variant_ref_sink(parameters));
    return std::nullopt;
  }
  GError* error = nullptr;
  // Without auto-start the bus launches nothing for an unowned name, and the call fails. A reply
  // of another type than (i) also comes back as an error, so the unpacking below can rely on one
  // integer.
  GVariant* reply =
      g_dbus_connection_call_sync(connection, busName.c_str(), kObjectPath, kInterface, method, parameters,
                                  G_VARIANT_TYPE("(i)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, SessionBus::kCallTimeoutMs,
                                  nullptr, &error);
  std::optional<int> answer;
  if (reply) {
    gint32 value = 0;
    g_variant_get(reply, "(i)", &value);
    answer = value;
    g_variant_unref(reply);
  }
  if (error) g_error_free(error);
  g_dbus_connection_close_sync(connection, nullptr, nullptr);
  g_object_unref(connection);
  return answer;
}

// The bus carries UTF-8 text only; other bytes are not sent.
std::optional<int> CallWithText(const std::string& busName, const char* method, const std::string& text) {
  // With an explicit length the check also refuses embedded zero bytes, so c_str() below passes
  // the whole text.
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return std::nullopt;
  return CallInstance(busName, method, g_variant_new("(s)", text.c_str()));
}

}  // namespace

struct InstanceBus::Impl {
  Handlers handlers;
  std::string busName;
  GDBusConnection* connection = nullptr;
  GDBusNodeInfo* node = nullptr;
  guint registration = 0;
  bool ownsName = false;

  static void OnMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                           GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(i)", self->Answer(method, parameters)));
  }

  // Ping leaves before the unpacking because its parameter tuple holds no string. The other
  // methods copy a text borrowed from the parameters; a handler that is not set answers 0.
  int Answer(const std::string& method, GVariant* parameters) const {
    if (method == "Ping") return 1;
    const gchar* text = nullptr;
    g_variant_get(parameters, "(&s)", &text);
    const std::string argument = text ? text : "";
    if (method == "OpenTo") return handlers.openTo ? handlers.openTo(argument) : 0;
    if (method == "CopyData") return handlers.copyData ? handlers.copyData(argument) : 0;
    return 0;
  }

  // The name goes first, while the connection is still open. This also works after a partly failed
  // Start, since empty handles are skipped.
  void Stop() {
    if (ownsName) {
      SessionBus::ReleaseName(connection, busName);
      ownsName = false;
    }
    SessionBus::CloseExport(connection, registration, node);
  }
};

InstanceBus::InstanceBus(Handlers handlers, std::string busName) : impl_(std::make_unique<Impl>()) {
  impl_->handlers = std::move(handlers);
  impl_->busName = std::move(busName);
}

InstanceBus::~InstanceBus() { impl_->Stop(); }

bool InstanceBus::Start() {
  if (IsStarted()) return true;
  Impl& d = *impl_;
  d.connection = SessionBus::Connect();
  if (!d.connection) return false;
  d.node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
  static const GDBusInterfaceVTable vtable = {&Impl::OnMethodCall, nullptr, nullptr, {}};
  if (d.node)
    d.registration = g_dbus_connection_register_object(d.connection, kObjectPath, d.node->interfaces[0], &vtable,
                                                       &d, nullptr, nullptr);
  // The name is claimed only once the object is registered, so whoever finds the name can already
  // call it. A failure resets the handles, and Start can be tried again.
  d.ownsName = d.registration && SessionBus::RequestName(d.connection, d.busName);
  if (!d.ownsName) d.Stop();
  return d.ownsName;
}

bool InstanceBus::IsStarted() const { return impl_->ownsName; }

std::optional<int> InstanceBus::Ping(const std::string& busName) { return CallInstance(busName, "Ping", nullptr); }

std::optional<int> InstanceBus::OpenTo(const std::string& text, const std::string& busName) {
  return CallWithText(busName, "OpenTo", text);
}

std::optional<int> InstanceBus::CopyData(const std::string& path, const std::string& busName) {
  return CallWithText(busName, "CopyData", path);
}
