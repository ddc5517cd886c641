// Creates an address book of 2,002 full records (every stored field at its
// full width, the note included) and walks it by the name index, reporting
// records per second for each.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/record/FieldTable.h"
#include "kordex/Kordex32.h"
#include "tests/support/TempHome.h"

using namespace kordex;

namespace {

constexpr int kRecords = 2002;

class Session {
 public:
  Session() { KordexEntry(&context_, &rec_, kOpStartSession, 0, nullptr); }
  ~Session() {
    delete rec_->ext;
    delete rec_;
  }
  int Call(int op, int32_t param = 0, const void* buffer = nullptr) {
    return KordexEntry(&context_, &rec_, op, param, const_cast<void*>(buffer));
  }
  AddrRec& Record() { return *rec_; }

 private:
  int32_t context_ = 0;
  AddrRec* rec_ = nullptr;
};

// Fills every stored text field of the current record to its full width.
void FillRecord(AddrRec& rec, int n) {
  for (int id = 0; id < kFieldCount; ++id) {
    const FieldPlace& place = GetFieldPlace(id);
    char* base = place.store == FieldStore::Ext ? reinterpret_cast<char*>(rec.ext) : reinterpret_cast<char*>(&rec);
    if (place.store == FieldStore::None || place.store == FieldStore::MainDate || place.width == 0) continue;
    std::memset(base + place.offset, 'a' + (id + n) % 26, place.width - 1u);
    base[place.offset + place.width - 1] = 0;
  }
  char name[8];
  std::snprintf(name, sizeof name, "N%05d", (n * 7919) % kRecords);  // added out of name order
  std::memcpy(rec.lastName, name, 6);
}

void CreateBook(const std::string& path) {
  Session session;
  session.Call(kOpCreateFile, 0, path.c_str());
  session.Call(kOpOpenCreated, 0, path.c_str());
  for (int n = 0; n < kRecords; ++n) {
    session.Call(kOpBlankRecord);
    FillRecord(session.Record(), n);
    if (session.Call(kOpAddRecord) != kDone) std::abort();
  }
  session.Call(kOpCloseFile, 0, path.c_str());
}

void BM_CreateBook(benchmark::State& state) {
  TempHome home;
  int books = 0;
  for (auto _ : state) {
    const std::string path = home.Path("Bench" + std::to_string(++books) + ".AB2");
    CreateBook(path);
    state.PauseTiming();
    std::remove(path.c_str());
    state.ResumeTiming();
  }
  state.counters["records/s"] = benchmark::Counter(double(kRecords) * books, benchmark::Counter::kIsRate);
}
// Every add waits until the record is on disk, so real time is what counts.
BENCHMARK(BM_CreateBook)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The book the walks read, made once for every run of the walk benchmark.
const std::string& WalkBookPath() {
  static TempHome home;
  static const std::string path = [] {
    const std::string made = home.Path("Walk.AB2");
    CreateBook(made);
    return made;
  }();
  return path;
}

void BM_WalkBook(benchmark::State& state) {
  const std::string& path = WalkBookPath();
  Session session;
  OpenRequest request;
  request.path = path.c_str();
  if (session.Call(kOpOpenFile, 0, &request) != kDone) std::abort();
  int64_t walked = 0;
  for (auto _ : state) {
    int count = 0;
    for (int result = session.Call(kOpFirst, kIndexByName); result == kDone;
         result = session.Call(kOpNext, kIndexByName))
      ++count;
    if (count != kRecords) std::abort();
    walked += count;
  }
  session.Call(kOpCloseFile, 0, path.c_str());
  state.counters["records/s"] = benchmark::Counter(double(walked), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WalkBook)->Unit(benchmark::kMillisecond);

}  // namespace
