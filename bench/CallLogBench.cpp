// A call log of 2,002 calls: the Call Log dialog from its command to its
// painted list (the goal is under 50 ms), and adding a call to a log that
// then holds 2,002 (the goal is under 10 ms; the Enter Call dialog answers
// at once). Run under a display: xvfb-run -a build/bench/CallLogBench

#include <benchmark/benchmark.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/wx.h>

#include <cstdlib>
#include <string>

#include "comms/phone/PhoneCallList.h"
#include "comms/phoneui/CallLogColumnList.h"
#include "comms/phoneui/DlgCallLog.h"
#include "comms/phoneui/PhoneCommands.h"
#include "core/record/CommandIds.h"
#include "core/store/ABDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "bench/BenchDisplay.h"
#include "bench/PaintWait.h"
#include "tests/support/TempHome.h"

namespace {

constexpr int kCalls = CPhoneCallList::kMaxCalls;

// Enter Call confirms a call at once.
class AnsweringEditor : public CallEditor {
 public:
  bool EditCall(CPhoneCall& call, const CallEditRequest& request) override {
    const CallLogRow texts{"New caller", "555-0100", "", "12/31/25", "23:59", "00:01:00", "Bench"};
    call.Set(texts);
    return !request.keep || request.keep(texts);
  }
};

// The data folder with a call log of count calls, written once per run.
const TempHome& LogHome(int count) {
  static TempHome home;
  static const bool filled = [count] {
    AnsweringEditor editor;
    CPhoneCallList list(editor);
    if (!list.Open(CPhoneCallList::GetFilePath())) std::abort();
    CABDatabase* db = list.GetDatabase();
    db->BeginBatch();
    for (int i = 0; i < count; ++i) {
      CPhoneCall call;
      call.Set(CallLogRow{"Caller " + std::to_string(i), "555-" + std::to_string(1000 + i), "notes",
                         std::to_string(i % 12 + 1) + "/" + std::to_string(i % 28 + 1) + "/25",
                         std::to_string(i % 24) + ":" + std::to_string(10 + i % 50), "00:02:00", "Topic"});
      db->BlankRecord();
      call.ToRecord(*db->GetCurrent());
      if (!db->AddRecord()) std::abort();
    }
    return db->CommitBatch();
  }();
  if (!filled) std::abort();
  return home;
}

// Instead of running modally, the Call Log is shown until its list has
// painted, then closed.
class PaintThenClose : public wxModalDialogHook {
 protected:
  int Enter(wxDialog* dialog) override {
    auto* log = dynamic_cast<CDlgCallLog*>(dialog);
    if (!log) return wxID_CANCEL;
    {
      const PaintWait wait(log->GetList());
      log->Show();
      wait.Until();
    }
    log->Hide();
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

void BM_CallLogCommandToPaintedList(benchmark::State& state) {
  LogHome(kCalls);
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  ProgramOptions options;
  CPhoneCommands phone(options);
  phone.OpenCallLog();
  if (phone.GetLog().GetList().GetCount() != kCalls) std::abort();
  PaintThenClose hook;
  hook.Register();
  for (auto _ : state) phone.RunCommand(kCmdCallLog);
  hook.Unregister();
}
BENCHMARK(BM_CallLogCommandToPaintedList)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 2,002nd call: checked against the limit, edited, written and put in
// its place; it goes again between the runs.
void BM_AddCallToAFullLog(benchmark::State& state) {
  LogHome(kCalls);
  AnsweringEditor editor;
  CPhoneCallList list(editor);
  if (!list.Open(CPhoneCallList::GetFilePath())) std::abort();
  // The log holds one call fewer than it can (this runs more than once).
  if (list.GetCount() == kCalls && !list.DeleteAt(0)) std::abort();
  for (auto _ : state) {
    const int index = list.Add(CallLogRow{}, false, true, "");
    state.PauseTiming();
    if (index < 0 || list.GetCount() != kCalls || !list.DeleteAt(index)) std::abort();
    state.ResumeTiming();
  }
  // The log is full again for the other benchmark (their runs interleave).
  if (list.Add(CallLogRow{}, false, true, "") < 0) std::abort();
}
BENCHMARK(BM_AddCallToAFullLog)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
