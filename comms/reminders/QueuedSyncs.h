#pragma once

#include <functional>

// The reminder program's side of edits that the user does not wait for: a
// sync queued here runs once the window's thread is idle (after the edited
// row is painted again), one sync per edit, in the order queued. Whoever
// talks to the reminder program in this program (every call of a reminder
// driver) first runs what is queued, so that no one sees or changes the
// reminder program's events before the edits queued earlier are handed
// over; RunAll runs them at once (as the program ends).
class CQueuedSyncs {
 public:
  using Job = std::function<void()>;

  // Queues a sync; it runs when the thread's main loop is idle, or at the
  // next call to the reminder program, whichever comes first.
  static void Queue(Job job);
  // Runs every queued sync, in order, those queued meanwhile included. A
  // sync that runs calls the reminder program without running the others
  // from within.
  static void RunAll();
  // How many syncs wait.
  static int Waiting();
};
