// Opens a book of 2,002 addresses through the document manager to its view
// with the Address Browser list painted once, with the list cache (the list
// comes from the copy stored when the book last closed) and without it (every
// record is read and sorted). The goal is under 100 ms for each on one core.

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/docmdi.h>
#include <wx/wx.h>

#include <memory>
#include <string>

#include "browser/ABBrowserList.h"
#include "browser/KelvorView.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABOpenFileCache.h"
#include "core/store/ABProgramSettings.h"
#include "core/document/KelvorDoc.h"
#include "bench/BenchDisplay.h"
#include "bench/BookProgram.h"
#include "tests/support/TempHome.h"
#include "tests/support/books/FixtureBooks.h"
#include "bench/BenchDisplay.h"

namespace {

constexpr int kRecords = FixtureBooks::kRecords;

TempHome& Home() {
  static TempHome home;
  return home;
}

// The shared full book, copied once per run.
const std::string& BookPath() {
  static const std::string path = [] {
    const std::string made = Home().Path("Open.AB2");
    FixtureBooks::CopyFullBookTo(made);
    return made;
  }();
  return path;
}

void OpenToPaintedList(benchmark::State& state, bool withCache) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  BookPath();
  BookProgram program(withCache);
  program.manager.CloseDocument(program.Open(BookPath(), kRecords)->GetDocument(), true);  // stores the cached copy
  wxBitmap bitmap(800, 400);
  for (auto _ : state) {
    CKelvorView* view = program.Open(BookPath(), kRecords);
    CABAddressList* list = view->GetListPanes().GetActiveList();
    wxMemoryDC dc(bitmap);
    list->PaintRows(dc, wxRect(wxPoint(0, 0), list->GetClientSize()));
    state.PauseTiming();
    program.manager.CloseDocument(view->GetDocument(), true);
    state.ResumeTiming();
  }
}

void BM_OpenToPaintedListWithCache(benchmark::State& state) { OpenToPaintedList(state, true); }
void BM_OpenToPaintedListWithoutCache(benchmark::State& state) { OpenToPaintedList(state, false); }
BENCHMARK(BM_OpenToPaintedListWithCache)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenToPaintedListWithoutCache)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
