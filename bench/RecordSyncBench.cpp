// The reminder sync at a full book's scale, against the built reminder
// program on a private bus holding the birthdays and anniversaries of a
// book of 2,002 addresses and 2,000 events of another book:
// - one edit's sync: what the reminder program is told after one address
//   is renamed (goal under 20 ms; the counter "round_trips" is its bus calls);
// - Updating Event Reminder's push of the 2,002 addresses (goal under 3 s),
//   over their events as the last push left them, and as Import or Paste
//   pushes them: none of their events held yet;
// - Tab out of an in-place change of a row to the row painted again, with
//   the reminders on and off (goal under 15 ms); the row's sync runs when
//   the window's thread is idle, after the paint, and its calls waited for
//   are "sync_waits".
// - Delete of the 2,002 pushed addresses: the deletion and the removal of
//   their events from the reminder program, what the user gave each kept.
// The counters "bus_waits", "bus_sent" and "bus_connections" are the
// reminder drivers' calls waited for, calls sent on without waiting, and
// connections opened, per iteration; "record_reads" the addresses read from
// the book per Tab-out.

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/wx.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchDisplay.h"
#include "bench/BenchProgram.h"
#include "browser/lists/AddressList.h"
#include "browser/lists/ABListEditor.h"
#include "browser/lists/ABListPanes.h"
#include "browser/lists/ABListSmartEdit.h"
#include "comms/reminderui/ReminderBook.h"
#include "comms/reminderui/ReminderPushService.h"
#include "comms/reminders/QueuedSyncs.h"
#include "comms/reminders/ReminderDriver.h"
#include "core/store/KelvorDocData.h"
#include "core/record/FieldIds.h"
#include "core/services/ReminderPush.h"
#include "core/store/BookEditNotice.h"
#include "core/store/BookEdits.h"
#include "tests/reminder/PrivateBus.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

constexpr int kRecords = FixtureBooks::kRecords;
constexpr int kOtherEvents = 2000;

// The reminder program on a private bus, the full book open in its window
// with a birthday and an anniversary on every address, and the sync
// installed.
struct SyncScene {
  PrivateBus bus;
  // The reminder program runs, as it does from the user's log-in: without a
  // client it would end after each sync and start again for the next.
  CReminderDriver running;
  BenchProgram program{false};
  CReminderPushService push{program.options};
  CKelvorView* view = nullptr;
  ReminderBook book;
  std::vector<int32_t> ids;
  bool ready = false;

  SyncScene() {
    if (running.Connect() != CReminderDriver::ConnectResult::kConnected) return;
    const std::string path = bus.Home().Path("Sync.AB2");
    FixtureBooks::CopyFullBookTo(path);
    view = program.Open(path, kRecords);
    if (!CReminderPushService::BookOf(*view, book)) return;
    CABAddressList* list = view->GetListPanes().GetActiveList();
    for (int row = 0; row < list->GetCount(); ++row) ids.push_back(list->GetItemData(row));
    int day = 0;
    const EditResult dated = CBookEdits(*book.db).UpdateEach(ids, [&day](AddrRec& rec) {
      ++day;
      std::snprintf(rec.ext->birthday, sizeof rec.ext->birthday, "%d/%d/1970", 1 + day % 12, 1 + day % 28);
      std::snprintf(rec.ext->anniversary, sizeof rec.ext->anniversary, "%d/%d/1995", 1 + (day + 5) % 12,
                    1 + (day + 3) % 28);
      return true;
    });
    ready = dated == EditResult::kDone && FillOtherBook();
    program.options.remindBirthdays = program.options.remindAnniversaries = true;
    ReminderPush::Install(&push);
  }
  ~SyncScene() { ReminderPush::Install(nullptr); }

  // Events of another book, as its push left them.
  bool FillOtherBook() {
    CReminderDriver driver;
    if (driver.Connect() != CReminderDriver::ConnectResult::kConnected || !driver.BeginEventBatch()) return false;
    for (int i = 0; i < kOtherEvents; ++i) {
      driver.ClearEvent();
      driver.SetReoccurs(1);
      driver.SetReminder("Person " + std::to_string(i) + "\r" + std::to_string(i + 1) + "\r");
      driver.SetChoice(1);
      driver.StoreNumberofPeople(1);
      driver.SetCardTracker(1);
      driver.SetOccasion(i % 2 ? "Anniversary" : "Birthday");
      driver.SetDatabaseName(bus.Home().Path("Other.AB2"));
      driver.SetDate({2027, 1 + i % 12, 1 + i % 28, 0, 1, 0});
      if (driver.StoreEvent() <= 0) return false;
    }
    return driver.EndEventBatch();
  }

  // The book's events gone from the reminder program, as before the push of
  // addresses that are new to it.
  bool ForgetBook() {
    CReminderDriver driver;
    std::vector<CReminderDriver::BookEvent> events;
    if (driver.Connect() != CReminderDriver::ConnectResult::kConnected ||
        !driver.GetBookEvents(book.path, -1, events))
      return false;
    std::vector<int32_t> keys, stored;
    for (const CReminderDriver::BookEvent& event : events) keys.push_back(event.key);
    return driver.ChangeEvents(keys, {}, stored);
  }

  // Updating Event Reminder: every address's dates through one connection.
  bool PushAll() {
    CReminderDriver driver;
    if (driver.Connect() != CReminderDriver::ConnectResult::kConnected) return false;
    push.PushRecords(book, driver, ids, [] { return false; });
    return true;
  }
};

// Counts the reminder drivers' bus traffic over the rows' iterations.
class TrafficCount {
 public:
  TrafficCount() : start_(CReminderDriver::TotalTraffic()) {}
  // The traffic of work between the two is not counted.
  void Pause() { paused_ = CReminderDriver::TotalTraffic(); }
  void Resume() {
    const CReminderDriver::Traffic now = CReminderDriver::TotalTraffic();
    start_.waited += now.waited - paused_.waited;
    start_.sent += now.sent - paused_.sent;
    start_.connections += now.connections - paused_.connections;
  }
  void Report(benchmark::State& state) const {
    const CReminderDriver::Traffic now = CReminderDriver::TotalTraffic();
    const auto per = [](int count) { return benchmark::Counter(count, benchmark::Counter::kAvgIterations); };
    state.counters["bus_waits"] = per(now.waited - start_.waited);
    state.counters["bus_sent"] = per(now.sent - start_.sent);
    state.counters["bus_connections"] = per(now.connections - start_.connections);
  }

 private:
  CReminderDriver::Traffic start_;
  CReminderDriver::Traffic paused_;
};

SyncScene* Scene() {
  if (!HaveDisplay()) return nullptr;
  static SyncScene* scene = [] {
    auto* made = new SyncScene;
    if (made->ready && made->PushAll()) return made;
    return static_cast<SyncScene*>(nullptr);
  }();
  return scene;
}

void BM_OneEditSync(benchmark::State& state) {
  SyncScene* scene = Scene();
  if (!scene) {
    state.SkipWithError("no display, bus or reminder program");
    return;
  }
  AddrRecBuffer before, after;
  const int32_t id = scene->ids[kRecords / 2];
  if (!scene->book.db->LoadRecordInto(id, &before.rec)) std::abort();
  CABDatabase::CopyRecord(&after.rec, &before.rec);
  bool renamed = false;
  TrafficCount traffic;
  for (auto _ : state) {
    renamed = !renamed;
    std::snprintf(after.rec.firstName, sizeof after.rec.firstName, "%s", renamed ? "Renamed" : "Again");
    // What the sync is told once the book has committed the rename, and
    // the sync it queues, run as when the window's thread is idle.
    CBookEditNotice::Announce(*scene->book.db, {BookEdit::Kind::kChanged, {id}, &before.rec, &after.rec});
    CQueuedSyncs::RunAll();
    CABDatabase::CopyRecord(&before.rec, &after.rec);
    // A user's edits come apart: the reminder program's write of the last
    // one is done before the next.
    state.PauseTiming();
    traffic.Pause();
    scene->running.GetNumberofEvents();
    traffic.Resume();
    state.ResumeTiming();
  }
  traffic.Report(state);
}

void BM_UpdatingEventReminderPush(benchmark::State& state) {
  SyncScene* scene = Scene();
  if (!scene) {
    state.SkipWithError("no display, bus or reminder program");
    return;
  }
  for (auto _ : state)
    if (!scene->PushAll()) state.SkipWithError("no reminder program");
  state.counters["addresses"] = kRecords;
}

void BM_PushOfNewAddresses(benchmark::State& state) {
  SyncScene* scene = Scene();
  if (!scene) {
    state.SkipWithError("no display, bus or reminder program");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (!scene->ForgetBook()) state.SkipWithError("no reminder program");
    state.ResumeTiming();
    if (!scene->PushAll()) state.SkipWithError("no reminder program");
  }
  state.counters["addresses"] = kRecords;
}

// Tab out of the only column of a row changed in place, to the row painted.
void TabOutToRowPainted(benchmark::State& state, bool reminders) {
  SyncScene* scene = Scene();
  if (!scene) {
    state.SkipWithError("no display, bus or reminder program");
    return;
  }
  scene->program.options.remindBirthdays = scene->program.options.remindAnniversaries = reminders;
  CKelvorDocData& data = *scene->book.data;
  int32_t columns[kDocColumnCount] = {0, kFieldOrganization};
  data.SetBrowserColumns(columns, 1);
  data.UseSavedBrowserSet();
  scene->view->RefreshActiveList();
  CABAddressList* list = scene->view->GetListPanes().GetActiveList();
  CABListEditor& editor = list->GetEditor();
  wxBitmap bitmap(800, 400);
  int round = 0;
  TrafficCount traffic;
  std::int64_t reads = 0;
  int syncWaits = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A user's Tab-outs come seconds apart: the last edit's sync, queued
    // for when the window's thread is idle, has run (every call of the
    // reminder program runs it first), and the reminder program's write of
    // it is done before the next (its answer comes after that write, on the
    // same connection). The sync's calls are counted: sync_waits.
    const int waitedBefore = CReminderDriver::TotalTraffic().waited;
    traffic.Pause();
    scene->running.GetNumberofEvents();
    traffic.Resume();
    syncWaits += CReminderDriver::TotalTraffic().waited - waitedBefore - 1;
    const int row = 10;
    if (!editor.BeginEdit(row, 1)) std::abort();
    auto* edit = dynamic_cast<CABListSmartEdit*>(editor.GetControls().at(0));
    edit->SetValue(wxString::Format("Company %d", ++round));
    const std::int64_t readsBefore = scene->book.db->GetRecordReads();
    state.ResumeTiming();
    wxKeyEvent tab(wxEVT_KEY_DOWN);
    tab.m_keyCode = WXK_TAB;
    tab.SetEventObject(edit);
    edit->GetEventHandler()->ProcessEvent(tab);
    wxMemoryDC dc(bitmap);
    list->PaintRows(dc, list->GetItemRect(list->GetCaretIndex()));
    state.PauseTiming();
    reads += scene->book.db->GetRecordReads() - readsBefore;
    state.ResumeTiming();
  }
  // The last Tab-out's sync.
  const int waitedBefore = CReminderDriver::TotalTraffic().waited;
  CQueuedSyncs::RunAll();
  syncWaits += CReminderDriver::TotalTraffic().waited - waitedBefore;
  traffic.Report(state);
  state.counters["sync_waits"] = benchmark::Counter(syncWaits, benchmark::Counter::kAvgIterations);
  state.counters["record_reads"] = benchmark::Counter(static_cast<double>(reads), benchmark::Counter::kAvgIterations);
  scene->program.options.remindBirthdays = scene->program.options.remindAnniversaries = true;
}

// Delete of every address of the book, each with its pushed events; Undo
// gives them back between iterations.
void BM_DeleteOfAllPushed(benchmark::State& state) {
  SyncScene* scene = Scene();
  if (!scene) {
    state.SkipWithError("no display, bus or reminder program");
    return;
  }
  CABAddressList* list = scene->view->GetListPanes().GetActiveList();
  TrafficCount traffic;
  for (auto _ : state) {
    state.PauseTiming();
    for (int row = 0; row < list->GetCount(); ++row) list->SetSel(row, true);
    state.ResumeTiming();
    if (!scene->view->DeleteSelected(false)) state.SkipWithError("the addresses were not deleted");
    state.PauseTiming();
    traffic.Pause();
    scene->view->UndoLastEdit();
    traffic.Resume();
    state.ResumeTiming();
  }
  traffic.Report(state);
  state.counters["addresses"] = kRecords;
}

void BM_TabOutToRowPaintedRemindersOn(benchmark::State& state) { TabOutToRowPainted(state, true); }
void BM_TabOutToRowPaintedRemindersOff(benchmark::State& state) { TabOutToRowPainted(state, false); }

}  // namespace

BENCHMARK(BM_OneEditSync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_UpdatingEventReminderPush)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PushOfNewAddresses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TabOutToRowPaintedRemindersOn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_TabOutToRowPaintedRemindersOff)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_DeleteOfAllPushed)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
