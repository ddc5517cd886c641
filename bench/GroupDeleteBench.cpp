// Group Setup's Delete of a group that 2,000 addresses of the full book are
// in, as the dialog runs it through the book's database object: the group's
// name and every member's bit go in one batch. Real time counts: the commit
// waits for the disk.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/store/ABAddressDatabase.h"
#include "core/store/BookEdits.h"
#include "tests/support/TempHome.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

constexpr char kGroupName[] = "Friends";
constexpr int kMembers = 2000;

// The full book, opened once for the run, and the ids of its addresses.
struct GroupBook {
  TempHome home;
  std::string path = home.Path("Book.AB2");
  CABAddressDatabase db;
  std::vector<int32_t> ids;

  GroupBook() {
    FixtureBooks::CopyFullBookTo(path);
    if (!db.StartSession(true) || !db.OpenFile(path, "")) std::abort();
    for (bool more = db.First(1); more; more = db.Next()) ids.push_back(+db.GetCurrent()->id);
    ids.resize(kMembers);
  }
  // The group made again with its 2,000 members (one batch, not timed).
  void MakeGroup() {
    if (!db.AddGroup(kGroupName)) std::abort();
    const int slot = db.FindGroup(kGroupName);
    const EditResult joined = CBookEdits(db).UpdateEach(ids, [slot](AddrRec& rec) {
      SetGroupBit(&rec, slot, true);
      return true;
    });
    if (joined != EditResult::kDone) std::abort();
  }
};

void BM_DeleteGroupOf2000Members(benchmark::State& state) {
  static GroupBook book;
  for (auto _ : state) {
    state.PauseTiming();
    book.MakeGroup();
    state.ResumeTiming();
    if (!book.db.DeleteGroup(kGroupName)) std::abort();
  }
  state.counters["members"] = kMembers;
}
BENCHMARK(BM_DeleteGroupOf2000Members)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
