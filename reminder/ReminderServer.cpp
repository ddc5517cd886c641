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

int CReminderServer::Run() {
  CEventStore store(storePath_);
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  bool ended = false;
  const auto quit = [loop, &ended] {
    ended = true;
    g_main_loop_quit(loop);
  };
  CReminderAutomation automation(&store, quit);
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
  } else {
    std::fprintf(stderr, "%s\n", ReminderStrings::Text(ReminderStrings::kNoSessionBus));
  }
  g_main_loop_unref(loop);
  return serving ? 0 : 1;
}
