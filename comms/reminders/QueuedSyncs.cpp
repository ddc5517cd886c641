/*
 * Holds jobs in one queue for the whole process and drains it from an idle callback or a direct
 * RunAll. The queue has no lock, so its callers must share one thread.
 */
#include "comms/reminders/QueuedSyncs.h"

#include <glib.h>

#include <deque>
#include <utility>

namespace {

struct SyncQueue {
  std::deque<CQueuedSyncs::Job> jobs;
  guint idleSource = 0;  // the main loop's call of RunAll, while one is due
  bool running = false;
};

SyncQueue& PendingSyncs() {
  static SyncQueue queue;
  return queue;
}

gboolean RunQueuedWhenIdle(gpointer) {
  // Cleared first, because returning G_SOURCE_REMOVE ends this source; RunAll must not remove it
  // as well.
  PendingSyncs().idleSource = 0;
  CQueuedSyncs::RunAll();
  return G_SOURCE_REMOVE;
}

}  // namespace

void CQueuedSyncs::Queue(Job job) {
  SyncQueue& queue = PendingSyncs();
  queue.jobs.push_back(std::move(job));
  // Idle below the toolkit's drawing: the row is painted first.
  if (!queue.idleSource) queue.idleSource = g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, &RunQueuedWhenIdle, nullptr, nullptr);
}

void CQueuedSyncs::RunAll() {
  SyncQueue& queue = PendingSyncs();
  // A job that gets back here returns at once; the outer loop goes on with the rest.
  if (queue.running) return;
  queue.running = true;
  while (!queue.jobs.empty()) {
    const Job job = std::move(queue.jobs.front());
    queue.jobs.pop_front();
    job();
  }
  queue.running = false;
  if (queue.idleSource) g_source_remove(queue.idleSource);
  queue.idleSource = 0;
}

int CQueuedSyncs::Waiting() { return static_cast<int>(PendingSyncs().jobs.size()); }
