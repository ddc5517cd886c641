#include "platform/InstanceBus.h"

#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kObjectPath = "/org/tovrane/Kelvor";
constexpr const char* kInterface = "org.tovrane.Kelvor";
constexpr int kCallTimeoutMs = 5000;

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

// The reply of the bus's RequestName when the caller became the only owner.
constexpr guint32 kPrimaryOwner = 1;
// RequestName flag: fail at once rather than wait in the queue for the name.
constexpr guint32 kDoNotQueue = 4;

// The session bus's address: the one the desktop session announces, or the
// per-user bus socket; empty when there is none. The bus is never started on
// demand, so a machine without a session bus simply has none.
std::string SessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::string socket = std::string(runtime) + "/bus";
    std::error_code ec;
    if (std::filesystem::is_socket(socket, ec)) return "unix:path=" + socket;
  }
  return {};
}

// A new connection to the session bus; null when there is none.
GDBusConnection* ConnectSessionBus() {
  const std::string address = SessionBusAddress();
  if (address.empty()) return nullptr;
  GError* error = nullptr;
  GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (error) g_error_free(error);
  return connection;
}

// Calls a method of the bus daemon itself; the reply or null.
GVariant* CallBus(GDBusConnection* connection, const char* method, GVariant* parameters, const char* replyType) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", method, parameters,
                                                G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs,
                                                nullptr, &error);
  if (error) g_error_free(error);
  return reply;
}

// Calls one of the program's methods on the holder of the name.
std::optional<int> CallInstance(const std::string& busName, const char* method, GVariant* parameters) {
  GDBusConnection* connection = ConnectSessionBus();
  if (!connection) {
    if (parameters) g_variant_unref(g_variant_ref_sink(parameters));
    return std::nullopt;
  }
  GError* error = nullptr;
  GVariant* reply =
      g_dbus_connection_call_sync(connection, busName.c_str(), kObjectPath, kInterface, method, parameters,
                                  G_VARIANT_TYPE("(i)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs, nullptr,
                                  &error);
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

  int Answer(const std::string& method, GVariant* parameters) const {
    if (method == "Ping") return 1;
    const gchar* text = nullptr;
    g_variant_get(parameters, "(&s)", &text);
    const std::string argument = text ? text : "";
    if (method == "OpenTo") return handlers.openTo ? handlers.openTo(argument) : 0;
    if (method == "CopyData") return handlers.copyData ? handlers.copyData(argument) : 0;
    return 0;
  }

  bool RequestName() {
    GVariant* reply = CallBus(connection, "RequestName", g_variant_new("(su)", busName.c_str(), kDoNotQueue), "(u)");
    if (!reply) return false;
    guint32 result = 0;
    g_variant_get(reply, "(u)", &result);
    g_variant_unref(reply);
    return result == kPrimaryOwner;
  }

  void Stop() {
    if (ownsName) {
      if (GVariant* reply = CallBus(connection, "ReleaseName", g_variant_new("(s)", busName.c_str()), "(u)"))
        g_variant_unref(reply);
      ownsName = false;
    }
    if (registration) g_dbus_connection_unregister_object(connection, registration);
    registration = 0;
    if (node) g_dbus_node_info_unref(node);
    node = nullptr;
    if (connection) {
      g_dbus_connection_close_sync(connection, nullptr, nullptr);
      g_object_unref(connection);
    }
    connection = nullptr;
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
  d.connection = ConnectSessionBus();
  if (!d.connection) return false;
  d.node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
  static const GDBusInterfaceVTable vtable = {&Impl::OnMethodCall, nullptr, nullptr, {}};
  if (d.node)
    d.registration = g_dbus_connection_register_object(d.connection, kObjectPath, d.node->interfaces[0], &vtable,
                                                       &d, nullptr, nullptr);
  d.ownsName = d.registration && d.RequestName();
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
