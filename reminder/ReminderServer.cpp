#include "reminder/ReminderServer.h"

#include <glib.h>

#include <cstdio>

#include "reminder/EventStore.h"
#include "reminder/ReminderAutomation.h"
#include "reminder/ReminderBusServer.h"
#include "reminder/ReminderStrings.h"
#include "reminder/StoreDamageReport.h"

CReminderServer::CReminderServer(std::string storePath, Tell tell)
    : storePath_(std::move(storePath)), tell_(std::move(tell)) {}

void CReminderServer::OpenStore(CEventStore& store, const Tell& tell) {
  if (store.Open()) {
    int count = 0;
    store.LoadMonths(count);
  }
  for (const std::string& message : StoreDamageReport::Messages(store)) tell(message);
}

void CReminderServer::ToErrorOutput(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

namespace {

// The end after the last Close waits until the calls that arrived with it
// are answered: a RegisterActive among them keeps the server.
struct LastClose {
  const CReminderAutomation* automation = nullptr;
  std::function<void()> quit;
  guint check = 0;

  void Schedule() {
    if (!check) check = g_idle_add_full(G_PRIORITY_LOW, &LastClose::Check, this, nullptr);
  }
  static gboolean Check(gpointer data) {
    auto* self = static_cast<LastClose*>(data);
    self->check = 0;
    if (self->automation->LockCount() <= 0) self->quit();
    return G_SOURCE_REMOVE;
  }
  ~LastClose() {
    if (check) g_source_remove(check);
  }
};

}  // namespace

int CReminderServer::Run() {
  CEventStore store(storePath_);
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  bool ended = false;
  const auto quit = [loop, &ended] {
    ended = true;
    g_main_loop_quit(loop);
  };
  LastClose lastClose;
  lastClose.quit = quit;
  CReminderAutomation automation(&store, [&lastClose] { lastClose.Schedule(); });
  lastClose.automation = &automation;
  // Without its bus no client can reach the server any more.
  CReminderBusServer server(automation, quit);
  const bool serving = server.Start();
  automation.SetRegistered(serving);
  if (serving) {
    // Calls wait in the bus until the loop runs, so the store opens first.
    OpenStore(store, tell_);
    // A message box about the file serves calls while the user reads it:
    // the last client may have come and gone meanwhile, and the server
    // ends rather than wait for a client that is not coming.
    if (!ended) g_main_loop_run(loop);
    // The file is let go before the bus name: the reminder program that a
    // client starts the moment this one has left the bus finds it free.
    store.Release();
  } else {
    std::fprintf(stderr, "%s\n", ReminderStrings::Text(ReminderStrings::kNoSessionBus));
  }
  g_main_loop_unref(loop);
  return serving ? 0 : 1;
}
