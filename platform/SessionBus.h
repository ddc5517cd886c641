#pragma once

#include <gio/gio.h>

#include <string>

// The user's session bus, as the desktop session announces it or as the
// per-user bus socket; never started on demand, so a machine without a
// session bus simply has none.
namespace SessionBus {

// How long a call on the session bus waits for its reply.
inline constexpr int kCallTimeoutMs = 5000;

// The session bus's address; empty when there is none.
std::string Address();

// A new connection to the session bus; null when there is none. The caller
// closes and releases it.
GDBusConnection* Connect();

// Takes a well-known name for the connection, without queueing for it; true
// when the connection became its only owner.
bool RequestName(GDBusConnection* connection, const std::string& name);
void ReleaseName(GDBusConnection* connection, const std::string& name);

// Withdraws an exported object and ends its connection: unregisters the
// object, releases its interface description, sends what is still queued and
// closes the connection. Each handle is reset; any may already be empty.
void CloseExport(GDBusConnection*& connection, guint& registration, GDBusNodeInfo*& node);

}  // namespace SessionBus
