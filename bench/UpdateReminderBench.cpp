// Updating Event Reminder as the user runs it on a full book: the window
// "Updating Event Reminder" opened over the program's main window, shown,
// with its menus, tool bar and status bar and their update rules answering
// at every idle time, pushing the
// birthdays of the 2,002 addresses to the built reminder program on a
// private bus (goal under 3 s). The book has the undo books of an earlier
// Delete (since undone) and of a change, as after a user's day of edits.
// The counter "idle_passes" is the main window's idle updates per push.

#include <benchmark/benchmark.h>
#include <wx/wx.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchDisplay.h"
#include "bench/BenchProgram.h"
#include "comms/reminderui/ReminderBook.h"
#include "comms/reminderui/ReminderPushService.h"
#include "comms/reminders/ReminderDriver.h"
#include "core/store/BookEdits.h"
#include "core/ui/frame/MainFrame.h"
#include "tests/reminder/PrivateBus.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

constexpr int kRecords = FixtureBooks::kRecords;

// The reminder program on a private bus and the full book, a birthday on
// every address, open in the program's main window.
struct WindowScene {
  PrivateBus bus;
  // The reminder program runs, as it does from the user's log-in.
  CReminderDriver running;
  BenchProgram program{false};
  CReminderPushService push{program.options};
  CKelvorView* view = nullptr;
  ReminderBook book;
  int idlePasses = 0;
  bool ready = false;

  WindowScene() {
    if (running.Connect() != CReminderDriver::ConnectResult::kConnected) return;
    CMainFrame* frame = CMainFrame::Create(&program.manager, &program.config, "Address Book");
    if (!frame) return;
    CKelvorView::SetMainFrame(frame);
    frame->Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
      ++idlePasses;
      event.Skip();
    });
    frame->Show();
    const std::string path = bus.Home().Path("Birthdays.AB2");
    FixtureBooks::CopyFullBookTo(path);
    view = program.Open(path, kRecords);
    if (!CReminderPushService::BookOf(*view, book)) return;
    program.options.remindBirthdays = true;
    program.options.remindAnniversaries = false;
    ready = DateEach() && LeaveUndoBooks();
  }

  bool DateEach() {
    int day = 0;
    return CBookEdits(*book.db).UpdateEach(view->GetListedRecordIds(), [&day](AddrRec& rec) {
      ++day;
      std::snprintf(rec.ext->birthday, sizeof rec.ext->birthday, "%d/%d/1970", 1 + day % 12, 1 + day % 28);
      return true;
    }) == EditResult::kDone;
  }

  // A Delete undone leaves its undo book spent; a change after it leaves
  // one to give back.
  bool LeaveUndoBooks() {
    const std::vector<int32_t> ids = view->GetListedRecordIds();
    CBookEdits edits(*book.db);
    if (edits.Delete({ids.front()}).result != EditResult::kDone || edits.Undo().result != EditResult::kDone)
      return false;
    AddrRecBuffer changed;
    if (!book.db->LoadRecordInto(ids.back(), &changed.rec)) return false;
    std::snprintf(changed.rec.firstName, sizeof changed.rec.firstName, "%s", "Changed");
    return edits.Change(changed.rec) == EditResult::kDone;
  }
};

WindowScene* Scene() {
  if (!HaveDisplay()) return nullptr;
  static WindowScene* scene = [] {
    auto* made = new WindowScene;
    // The first push puts the birthdays in; the rows time the push over
    // them as it left them.
    if (made->ready) made->push.RunEventReminderUpdate(*made->view);
    return made->ready ? made : nullptr;
  }();
  return scene;
}

void BM_UpdatingEventReminderFromWindow(benchmark::State& state) {
  WindowScene* scene = Scene();
  if (!scene) {
    state.SkipWithError("no display, bus or reminder program");
    return;
  }
  const int passesBefore = scene->idlePasses;
  for (auto _ : state) scene->push.RunEventReminderUpdate(*scene->view);
  state.counters["idle_passes"] =
      benchmark::Counter(scene->idlePasses - passesBefore, benchmark::Counter::kAvgIterations);
  state.counters["addresses"] = kRecords;
}

}  // namespace

BENCHMARK(BM_UpdatingEventReminderFromWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
