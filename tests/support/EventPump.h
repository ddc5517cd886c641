#pragma once

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>

// Lets the windowing system and the queued events run for a while. A test
// that checks what comes of them waits for it with PumpUntil instead.
inline void Pump(int milliseconds = 50) {
  wxEventLoopGuarantor loop;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    wxYield();
    wxMilliSleep(5);
  } while (std::chrono::steady_clock::now() < until);
}

// How long a windowed test waits for what it checks: generous, for a machine
// busy with many programs at once may deliver the toolkit's events late, and
// longer in the sanitizer build, whose programs run slower (KV_TEST_SLOWNESS
// comes from the build).
inline constexpr std::chrono::seconds kPumpLimit{30 * KV_TEST_SLOWNESS};

// Pumps until the condition holds or the limit has passed; whether it holds.
inline bool PumpUntil(const std::function<bool()>& condition) {
  const auto until = std::chrono::steady_clock::now() + kPumpLimit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= until) return condition();
    Pump(10);
  }
  return true;
}

// Pumps until read() gives the expected value or the limit has passed, and
// gives what read() gives then, for the test to compare (so that a failure
// tells the value seen): EXPECT_EQ(PumpUntilEqual(read, 4), 4).
template <class Read, class Expected>
auto PumpUntilEqual(const Read& read, const Expected& expected) {
  PumpUntil([&] { return read() == expected; });
  return read();
}

// Pumps until no event posted for later (QueueEvent, CallAfter) waits, or the
// limit has passed; whether none waits. What code posts while handling a
// posted event is queued before that one ends, so once the queue is empty
// the chain the code started has run out: a test that checks that something
// did NOT happen checks it then.
inline bool PumpUntilQueueEmpty() {
  return PumpUntil([] { return !wxTheApp->HasPendingEvents(); });
}
