/*
 * Runs a dbus-daemon for one test and talks to it over a single GDBus connection. The constructor
 * writes the service file and the configuration, spawns the daemon, points
 * DBUS_SESSION_BUS_ADDRESS at its socket and connects; an early return leaves connection_ null,
 * which Started() reports. Later calls go to the bus itself (org.freedesktop.DBus) or, through
 * CallById, to the reminder program. Changes to the service file or the start environment touch
 * only programs the bus starts afterwards, so they must come before the start they are meant for.
 */
#include "tests/reminder/PrivateBus.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/ProgramFolders.h"
#include "platform/SessionBus.h"
#include "platform/durable/DurableFile.h"
#include "reminder/ReminderClock.h"
#include "reminder/ReminderMethods.h"
#include "reminder/ServerRegistration.h"

extern char** environ;

namespace {

constexpr int kCallTimeoutMs = 10000;
// How long the bus lets a program it starts take to own its name (its own
// default is 25 s), and a little longer, how long StartReminder waits.
constexpr int kServiceStartMs = 240000;
// The client waits longer than the bus, 250 s against 240 s, so a start that takes too long ends
// with the bus's own error and not with a local timeout.
constexpr int kStartAnswerMs = kServiceStartMs + 10000;

// The one servicedir is the only place this bus looks for services, so it cannot start those
// installed on the machine.
std::string Config(const std::string& socket, const std::string& services) {
  return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
         "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
         "<busconfig><type>session</type><listen>unix:path=" + socket + "</listen>"
         "<servicedir>" + services + "</servicedir>"
         "<limit name=\"service_start_timeout\">" + std::to_string(kServiceStartMs) + "</limit>"
         "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
         "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
}

// The reminder program as the bus starts it for a user: file permissions
// bind it also when the tests run as root, whose capabilities that pass over
// them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) leave its bounding set before
// it starts, as PermissionsBind does for the test's own thread.
bool RegisterServer(const std::string& services) {
  if (geteuid() != 0) return ServerRegistration::Register(services, TESSELT_PATH);
  std::string text = ServerRegistration::ServiceFileText(TESSELT_PATH);
  const std::string exec = "Exec=";
  // Put right behind "Exec=", setpriv becomes the program the bus runs and the old command its
  // arguments; the trailing space keeps the two apart.
  text.insert(text.find(exec) + exec.size(), "/usr/bin/setpriv --bounding-set -dac_override,-dac_read_search ");
  return ProgramFolders::EnsureDir(services) &&
         CDurableFile::WriteWhole(services + ReminderMethods::kBusName + ".service", text);
}

}  // namespace

PrivateBus::PrivateBus() {
  // The bus reads the service file from a folder of its own.
  const std::string services = home_.Path("bus-services/");
  if (!RegisterServer(services)) return;
  const std::string socket = home_.Path("bus");
  const std::string config = home_.Path("bus.conf");
  // The unnamed stream is closed at the end of this statement, so the whole configuration is on
  // disk before the daemon reads it.
  std::ofstream(config) << Config(socket, services);
  const std::string configArg = "--config-file=" + config;
  // With --nofork the daemon stays the very child spawned here, so daemon_ is the process
  // StopDaemon can signal and wait for.
  const char* argv[] = {"dbus-daemon", configArg.c_str(), "--nofork", nullptr};
  // The daemon and the programs it starts write to nowhere: holding the
  // test's own output, they would outlive a test that crashed and keep its
  // runner waiting for the end of that output.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawnp(&daemon_, "dbus-daemon", &quiet, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) {
    // A failed spawn leaves the pid unspecified; -1 makes StopDaemon do nothing.
    daemon_ = -1;
    return;
  }
  // On a busy machine the daemon may take seconds to listen.
  for (int i = 0; i < 1000 && !std::filesystem::exists(socket); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // hadAddress_ tells an unset variable from an empty one, so the destructor knows whether to
  // restore or to unset it.
  if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    previousAddress_ = old;
    hadAddress_ = true;
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket).c_str(), 1);
  // The socket is there before the daemon listens on it.
  for (int i = 0; i < 100 && !connection_; ++i) {
    // At most 100 attempts with 50 ms after each failed one, about 5 s of pauses in all.
    connection_ = SessionBus::Connect();
    if (!connection_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// The connection is closed while the daemon still runs. As a member, home_ is destroyed only after
// this body, when the daemon using its files has been waited for.
PrivateBus::~PrivateBus() {
  if (connection_) {
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
  }
  if (hadAddress_)
    setenv("DBUS_SESSION_BUS_ADDRESS", previousAddress_.c_str(), 1);
  else
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  StopDaemon();
}

// A test may call this before the destructor does: the second call finds -1 and returns. The check
// also keeps 0 and -1 from kill, which would signal a whole group of processes.
void PrivateBus::StopDaemon() {
  if (daemon_ <= 0) return;
  kill(daemon_, SIGTERM);
  waitpid(daemon_, nullptr, 0);
  daemon_ = -1;
}

testing::AssertionResult PrivateBus::StartReminder() {
  const auto started = std::chrono::steady_clock::now();
  GError* error = nullptr;
  // The bus answers once the name is taken, or at once if it already has an owner; both count as
  // success. The call takes over the floating parameters, so only the reply or the error needs
  // freeing.
  GVariant* reply = g_dbus_connection_call_sync(
      connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "StartServiceByName",
      g_variant_new("(su)", ReminderMethods::kBusName, 0u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
      kStartAnswerMs, nullptr, &error);
  const auto waited =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
  if (reply) {
    g_variant_unref(reply);
    return testing::AssertionSuccess();
  }
  // The message belongs to the error, so it is copied before the error is freed.
  const std::string why = error ? error->message : "no answer";
  if (error) g_error_free(error);
  return testing::AssertionFailure() << "waited " << waited << " s for the bus to start the reminder program and see it "
                                     << "take its name: " << why;
}

// Null stands for every failure alike: an error from the bus, a timeout, or a reply that is not of
// replyType. The caller must unref a reply.
GVariant* PrivateBus::AskBus(const char* method, const std::string& name, const char* replyType) {
  return g_dbus_connection_call_sync(connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                     "org.freedesktop.DBus", method, g_variant_new("(s)", name.c_str()),
                                     G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr,
                                     nullptr);
}

// The variables are emptied because the bus method behind this can set variables but not remove
// them.
bool PrivateBus::KeepServersOffTheDisplay() { return SetServerEnvironment({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}); }

bool PrivateBus::ShareFoldersWithServers() {
  const char* home = std::getenv("KELVOR_HOME");
  return SetServerEnvironment({{"KELVOR_HOME", home ? home : ""}});
}

bool PrivateBus::FixServersClock(const std::string& moment) { return SetServerEnvironment({{kFixedNowVariable, moment}}); }

bool PrivateBus::SetServerEnvironment(const std::vector<std::pair<std::string, std::string>>& variables) {
  GVariantBuilder builder;
  g_variant_builder_init(&builder, G_VARIANT_TYPE("a{ss}"));
  for (const auto& [name, value] : variables) g_variant_builder_add(&builder, "{ss}", name.c_str(), value.c_str());
  // Building the parameters from the builder also ends it, so it needs no clearing here.
  GVariant* reply = g_dbus_connection_call_sync(
      connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "UpdateActivationEnvironment", g_variant_new("(a{ss})", &builder), nullptr, G_DBUS_CALL_FLAGS_NONE,
      kCallTimeoutMs, nullptr, nullptr);
  if (reply) g_variant_unref(reply);
  // After the unref the pointer is only compared with null, not read through.
  return reply != nullptr;
}

// /bin/false exits without taking the name, so a start fails. The file is written before
// ReloadConfig so that the bus rereads the new text; a reminder program already running is not
// ended.
bool PrivateBus::BreakReminderService() {
  const std::string services = home_.Path("bus-services/");
  if (!CDurableFile::WriteWhole(services + ReminderMethods::kBusName + ".service",
                                ServerRegistration::ServiceFileText("/bin/false")))
    return false;
  GVariant* reply = g_dbus_connection_call_sync(connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "ReloadConfig", nullptr, nullptr,
                                                G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr);
  if (reply) g_variant_unref(reply);
  return reply != nullptr;
}

pid_t PrivateBus::OwnerProcess(const std::string& name) {
  GVariant* reply = AskBus("GetConnectionUnixProcessID", name, "(u)");
  if (!reply) return 0;
  guint32 pid = 0;
  g_variant_get(reply, "(u)", &pid);
  g_variant_unref(reply);
  return static_cast<pid_t>(pid);
}

// A call that fails counts as no owner too, so WaitUntilGone also returns true when the bus can no
// longer answer.
bool PrivateBus::HasOwner(const std::string& name) {
  GVariant* reply = AskBus("NameHasOwner", name, "(b)");
  if (!reply) return false;
  // The "b" format writes a gboolean, which is as wide as an int; a C++ bool would be too small
  // for it.
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  g_variant_unref(reply);
  return owned;
}

bool PrivateBus::WaitUntilGone(const std::string& name, int seconds) {
  // One check every 10 ms: the default of 5 s gives 500 checks. With 0 seconds the name is not
  // even asked about and the answer is false.
  for (int i = 0; i < seconds * 100; ++i) {
    if (!HasOwner(name)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// An unknown id or a missing connection gives no value and leaves error untouched; only a failed
// call fills it. The caller must unref the reply it gets.
std::optional<GVariant*> PrivateBus::CallById(int id, GVariant* parameters, std::string* error) {
  const ReminderMethods::Method* method = ReminderMethods::ById(id);
  if (!method || !connection_) return std::nullopt;
  GError* failure = nullptr;
  // Without flags against it, this call makes the bus start the reminder program if it is not
  // running. The reply's type is not checked, as it differs by method.
  GVariant* reply = g_dbus_connection_call_sync(connection_, ReminderMethods::kBusName, ReminderMethods::kObjectPath,
                                                ReminderMethods::kInterface, method->name, parameters, nullptr,
                                                G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &failure);
  if (failure) {
    if (error) {
      // Only an error that came over D-Bus has a remote name; for a local one this is null and the
      // message is used. g_free accepts the null.
      gchar* remote = g_dbus_error_get_remote_error(failure);
      *error = remote ? remote : failure->message;
      g_free(remote);
    }
    g_error_free(failure);
    return std::nullopt;
  }
  return reply;
}
