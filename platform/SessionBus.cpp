/*
 * Finds the session bus, opens connections to it and manages names and exported objects there.
 * Connect uses the address from Address; RequestName and ReleaseName go through CallBus, which
 * sends a blocking call to the bus daemon. CloseExport comes last, as it ends the connection the
 * others need. Error details are dropped: callers see at most null or false.
 */
#include "platform/SessionBus.h"

#include <cstdlib>
#include <filesystem>
#include <string>

std::string SessionBus::Address() {
  // An announced address is returned as it stands, while the fallback must be an existing socket:
  // XDG_RUNTIME_DIR=/run/user/1000 gives "unix:path=/run/user/1000/bus".
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::string socket = std::string(runtime) + "/bus";
    std::error_code ec;
    if (std::filesystem::is_socket(socket, ec)) return "unix:path=" + socket;
  }
  return {};
}

namespace {

// The reply of the bus's RequestName when the caller became the only owner.
constexpr guint32 kPrimaryOwner = 1;
// RequestName flag: fail at once rather than wait in the queue for the name.
constexpr guint32 kDoNotQueue = 4;

// Calls a method of the bus daemon itself; the reply or null.
GVariant* CallBus(GDBusConnection* connection, const char* method, GVariant* parameters, const char* replyType) {
  GError* error = nullptr;
  // The call consumes floating parameters. A reply that does not match replyType gives null, so
  // callers can unpack a reply without checking its type.
  GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", method, parameters,
                                                G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE,
                                                SessionBus::kCallTimeoutMs, nullptr, &error);
  if (error) g_error_free(error);
  return reply;
}

}  // namespace

GDBusConnection* SessionBus::Connect() {
  const std::string address = Address();
  if (address.empty()) return nullptr;
  GError* error = nullptr;
  // This is a private connection, not GLib's shared one, so the caller may close it without
  // cutting off other users in the process.
  GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (error) g_error_free(error);
  return connection;
}

bool SessionBus::RequestName(GDBusConnection* connection, const std::string& name) {
  GVariant* reply = CallBus(connection, "RequestName", g_variant_new("(su)", name.c_str(), kDoNotQueue), "(u)");
  if (!reply) return false;
  guint32 result = 0;
  g_variant_get(reply, "(u)", &result);
  g_variant_unref(reply);
  return result == kPrimaryOwner;
}

void SessionBus::ReleaseName(GDBusConnection* connection, const std::string& name) {
  if (GVariant* reply = CallBus(connection, "ReleaseName", g_variant_new("(s)", name.c_str()), "(u)"))
    g_variant_unref(reply);
}

void SessionBus::CloseExport(GDBusConnection*& connection, guint& registration, GDBusNodeInfo*& node) {
  if (registration) g_dbus_connection_unregister_object(connection, registration);
  registration = 0;
  if (node) g_dbus_node_info_unref(node);
  node = nullptr;
  if (connection) {
    // Closing does not wait for queued messages, so they are flushed first.
    g_dbus_connection_flush_sync(connection, nullptr, nullptr);
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
  }
  connection = nullptr;
}
