// The Find command on an open window of a full book of 2,002 addresses: the
// last name of an address near the end of the list typed into the Find
// dialog letter by letter (one letter per timer tick), from the second
// letter to every result shown (the whole list searched for the full text).
// The goal is under 200 ms. Run under a display:
//   xvfb-run -a build/bench/FindDialogBench

#include <benchmark/benchmark.h>
#include <wx/combobox.h>
#include <wx/modalhook.h>
#include <wx/wx.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "bench/BenchDisplay.h"
#include "bench/BenchProgram.h"
#include "browser/find/DlgFind.h"
#include "core/store/ABAddressDatabase.h"
#include "tests/support/TempHome.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

using Clock = std::chrono::steady_clock;

// Types the name into the Find dialog as it comes up, then closes it; the
// time from the second letter to the end of the search is kept.
class TypeName : public wxModalDialogHook {
 public:
  explicit TypeName(std::string name) : name_(std::move(name)) {}
  double elapsedMs = 0;

 protected:
  int Enter(wxDialog* dialog) override {
    auto* find = dynamic_cast<CDlgFind*>(dialog);
    if (!find) return wxID_CANCEL;
    int ticks = 0;
    find->Bind(wxEVT_TIMER, [&ticks](wxTimerEvent& event) {
      ++ticks;
      event.Skip();
    });
    find->Show();
    const Clock::time_point start = Clock::now();
    for (size_t typed = 2; typed <= name_.size(); ++typed) {
      find->GetTextBox()->SetValue(wxString::FromUTF8(name_.substr(0, typed)));
      for (const int seen = ticks; ticks == seen;) wxYield();
    }
    while (find->GetSearchText() != name_ || find->GetScanPosition() < rows_) wxYield();
    elapsedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (find->GetResultIds().empty()) std::abort();
    find->Hide();
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}

 private:
  std::string name_;
  int rows_ = FixtureBooks::kRecords;
};

void BM_FindDialogTypedToEveryResult(benchmark::State& state) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  TempHome home;
  const std::string path = home.Path("Find.AB2");
  FixtureBooks::CopyFullBookTo(path);
  BenchProgram program(false);
  CKelvorView* view = program.Open(path, FixtureBooks::kRecords);
  CABAddressList* list = view->GetListPanes().GetActiveList();
  AddrRecBuffer near;
  auto* book = dynamic_cast<CKelvorDoc*>(view->GetDocument());
  if (!book->GetDatabase()->LoadRecordInto(list->GetItemData(list->GetCount() - 5), &near.rec)) std::abort();
  TypeName hook(near.rec.lastName);
  hook.Register();
  for (auto _ : state) {
    view->FindAddress();
    state.SetIterationTime(hook.elapsedMs / 1000);
  }
  hook.Unregister();
}
BENCHMARK(BM_FindDialogTypedToEveryResult)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
