// Opens the Event Reminder over 500 events of the reminder program, from its
// command to the painted list, against the built reminder program on a
// private bus. The goal is under 100 ms; the counter "round_trips" is the
// number of bus calls per open (each row's event is read once per open, not
// per paint).

#include <benchmark/benchmark.h>
#include <wx/wx.h>

#include <ctime>
#include <string>

#include "comms/reminderui/DlgEventReminder.h"
#include "comms/reminders/ReminderDriver.h"
#include "tests/reminder/PrivateBus.h"
#include "bench/BenchDisplay.h"

namespace {

constexpr int kEvents = 500;

// The bus with the reminder program holding kEvents events of one book.
PrivateBus& Bus() {
  static PrivateBus bus;
  static const bool filled = [] {
    const time_t now = time(nullptr);
    struct tm today {};
    localtime_r(&now, &today);
    CReminderDriver driver;
    if (driver.Connect() != CReminderDriver::ConnectResult::kConnected) return false;
    for (int i = 0; i < kEvents; ++i) {
      driver.ClearEvent();
      driver.SetReminder("Person " + std::to_string(i) + "\r" + std::to_string(i + 1) + "\r");
      driver.SetChoice(1);
      driver.SetOccasion("Birthday");
      driver.SetDatabaseName(bus.Home().Path("Bench.AB2"));
      // This month's days: the reminder program holds the coming months.
      driver.SetDate({today.tm_year + 1900, today.tm_mon + 1, 1 + i % 28, 0, 0, 0});
      driver.StoreEvent();
    }
    return true;
  }();
  (void)filled;
  return bus;
}

void BM_OpenEventReminderToPaintedList(benchmark::State& state) {
  if (!HaveDisplay() || !Bus().Started()) {
    state.SkipWithError("no display or no bus");
    return;
  }
  ReminderBook book;
  book.path = Bus().Home().Path("Bench.AB2");
  int roundTrips = 0;
  for (auto _ : state) {
    CDlgEventReminder dialog(nullptr, book, true);
    if (!dialog.Open()) {
      state.SkipWithError("no reminder program");
      return;
    }
    dialog.Show();
    dialog.Update();
    wxTheApp->Yield(true);
    roundTrips = dialog.RoundTrips();
    state.PauseTiming();
    dialog.Hide();
    state.ResumeTiming();
  }
  state.counters["round_trips"] = roundTrips;
  state.counters["events"] = kEvents;
}

}  // namespace

BENCHMARK(BM_OpenEventReminderToPaintedList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
