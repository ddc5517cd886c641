// Opens a book of 2,002 addresses to its sorted list of rows and to a list
// painted once, and sorts it again by three keys; the time of each is the
// figure to watch (the goal is under 100 ms for each on one core).

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/wx.h>

#include <string>
#include <vector>

#include "browser/lists/ABBrowserList.h"
#include "browser/lists/ABListPanes.h"
#include "browser/lists/ABTrackerList.h"
#include "browser/lists/AddressRowModel.h"
#include "browser/lists/AddressRowSource.h"
#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "entry/lists/SmartEntryLists.h"
#include "bench/BenchDisplay.h"
#include "bench/PaintWait.h"
#include "tests/support/TempHome.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

constexpr int kRecords = FixtureBooks::kRecords;
// A book without a stored layout sorts by the field of list column 1.
const SortKeys kDefaultKeys{kFieldColumn1, -1, -1};
// Cities and organisations repeat in the book, so every key counts.
const SortKeys kThreeKeys{kFieldCity, kFieldOrganization, kFieldLastName};

// The shared full book, copied once per run.
const std::string& BookPath() {
  static TempHome home;
  static const std::string path = [] {
    const std::string made = home.Path("List.AB2");
    FixtureBooks::CopyFullBookTo(made);
    return made;
  }();
  return path;
}

// The book open with its data services.
struct OpenBook {
  ProgramOptions options;
  CABAddressDatabase db;
  CKelvorDocData data{options};

  OpenBook() {
    const std::string& path = BookPath();
    db.StartSession(true);
    if (!db.OpenFile(path, "")) std::abort();
    data.SetDatabase(&db);
  }
  ~OpenBook() { db.CloseFile(); }
};

void SortedRows(CKelvorDocData& data, const SortKeys& keys, CSmartEntryLists* smartLists, CAddressRowModel& model) {
  CAddressRowSource source(data, false);
  std::vector<AddressRow> rows;
  if (source.Collect(keys, smartLists, rows) != CAddressRowSource::Fill::kDone) std::abort();
  model.Assign(std::move(rows));
  if (model.Count() != kRecords) std::abort();
}

// Opening the book to its sorted rows, the Smart Data Entry lists fed.
void BM_OpenToSortedRows(benchmark::State& state) {
  BookPath();
  for (auto _ : state) {
    OpenBook book;
    CSmartEntryLists smart;
    CAddressRowModel model;
    SortedRows(book.data, kDefaultKeys, &smart, model);
    benchmark::DoNotOptimize(model.Count());
  }
}
BENCHMARK(BM_OpenToSortedRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// Sorting an open book again by three keys.
void BM_ResortByThreeKeys(benchmark::State& state) {
  OpenBook book;
  for (auto _ : state) {
    CAddressRowModel model;
    SortedRows(book.data, kThreeKeys, nullptr, model);
    benchmark::DoNotOptimize(model.Count());
  }
}
BENCHMARK(BM_ResortByThreeKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening the book to an Address Browser list painted once into a bitmap
// the size of a list pane.
void BM_OpenToPaintedList(benchmark::State& state) {
  BookPath();
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  const wxSize pane(800, 400);
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Bench", wxDefaultPosition, pane);
  wxBitmap bitmap(pane);
  for (auto _ : state) {
    OpenBook book;
    CSmartEntryLists smart;
    AddressListSources sources;
    sources.data = &book.data;
    sources.smartLists = &smart;
    sources.options = &book.options;
    CABListPanes panes;
    panes.Create(frame, sources);
    CABAddressList* list = panes.GetActiveList();
    list->SetSize(pane);
    if (!panes.Resort(kFieldColumn1, -1, -1, true, true) || list->GetCount() != kRecords) std::abort();
    wxMemoryDC dc(bitmap);
    list->PaintRows(dc, wxRect(wxPoint(0, 0), pane));
    list->Destroy();
    panes.GetTrackerList()->Destroy();
  }
  frame->Destroy();
}
BENCHMARK(BM_OpenToPaintedList)->Unit(benchmark::kMillisecond)->UseRealTime();

// The list's own re-sort, as the sort command does it: a list filled under
// the default key and painted in its shown window is sorted by three keys;
// the time runs until the window has painted the sorted rows, what the user
// waits for.
void BM_ListResortByThreeKeys(benchmark::State& state) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  OpenBook book;
  const wxSize pane(800, 400);
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Bench", wxDefaultPosition, pane);
  AddressListSources sources;
  sources.data = &book.data;
  sources.options = &book.options;
  CABListPanes panes;
  panes.Create(frame, sources);
  CABAddressList* list = panes.GetActiveList();
  list->SetSize(pane);
  frame->Show();
  for (auto _ : state) {
    state.PauseTiming();
    if (!panes.Resort(kDefaultKeys[0], -1, -1, false, false)) std::abort();
    PaintWait(*list).Until();  // nothing of the default order left to paint
    state.ResumeTiming();
    PaintWait painted(*list);
    if (!panes.Resort(kThreeKeys[0], kThreeKeys[1], kThreeKeys[2], false, false) || list->GetCount() != kRecords)
      std::abort();
    painted.Until();
  }
  frame->Hide();  // no more paints: the lists go before their headers
  list->Destroy();
  panes.GetTrackerList()->Destroy();
  frame->Destroy();
}
BENCHMARK(BM_ListResortByThreeKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
