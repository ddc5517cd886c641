// Verifies the 2,002 addresses of a full book in one call of the built
// verification library (bound as the program binds it) against an address
// database of 100,000 ranges made by the ams-build tool: 1,000 ZIP codes of
// 100 streets each. Most addresses are found, one in eleven is not. The
// target is under one second for the 2,002; the records per second are
// printed beside the time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "comms/verify/MorluxLibrary.h"
#include "platform/Profile.h"
#include "tests/support/TempHome.h"
#include "verify/Morlux32.h"
#include "verify/ams/AmsFields.h"
#include "verify/engine/CassSettings.h"
#include "verify/engine/VerifyTexts.h"

namespace {

constexpr int kRecords = 2002;
constexpr int kZipCodes = 1000;
constexpr int kStreets = 100;
constexpr int kFirstZip = 10000;
constexpr int kNotFoundEvery = 11;

// Wraps at kZipCodes, so the larger values passed for the records still land on a ZIP code that
// has ranges: 1300 gives 10300.
std::string Zip(int n) { return std::to_string(kFirstZip + n % kZipCodes); }
std::string Street(int n) { return "Street " + std::to_string(n % kStreets + 1); }

// The database's ranges: each street of each ZIP code, numbers 1 to 999.
void WriteRanges(const std::string& path) {
  std::ofstream out(path);
  out << "zip,addon_low,addon_high,primary_low,primary_high,parity,predir,street,suffix,postdir,unit,unit_low,"
         "unit_high,city,state,route\n";
  char addon[8];
  for (int zip = 0; zip < kZipCodes; ++zip)
    for (int street = 0; street < kStreets; ++street) {
      std::snprintf(addon, sizeof addon, "%04d", street + 1);
      // The low and high add-on are the same, so each street of a ZIP code has an add-on of its
      // own. The four empty fields are postdir, unit, unit_low and unit_high; they keep the row at
      // the header's 16 columns.
      out << Zip(zip) << "," << addon << "," << addon << ",1,999,B,N," << Street(street)
          << ",Ave,,,,,Town " << zip << ",NY,C" << 100 + street % 900 << "\n";
    }
}

struct Fixture {
  // Holds the CSV and the database, so it has to live as long as the runs that read them.
  TempHome home;
  // The addresses as first filled in; each iteration verifies a copy of them.
  std::vector<VerifyRecord> given = std::vector<VerifyRecord>(kRecords);
  bool ready = false;

  Fixture() {
    const std::string csv = home.Path("ranges.csv");
    const std::string database = home.Path("ams.db");
    WriteRanges(csv);
    const std::string build =
        std::string(KV_AMS_BUILD) + " --date 251101 --expires 2099-12-31 " + csv + " " + database + " > /dev/null";
    if (std::system(build.c_str()) != 0) return;
    Profile::Get().WriteString(CassSettings::kSection, CassSettings::kDatabase, database);
    CMorluxLibrary::SetFolders({KV_MORLUX_DIR});
    for (int n = 0; n < kRecords; ++n) {
      VerifyRecord& record = given[static_cast<size_t>(n)];
      std::memset(&record, 0, sizeof record);
      // Stays within 1 to 999, the numbers each range covers: n = 143 gives 1001 % 999 + 1 = 3.
      const int number = n * 7 % 999 + 1;
      // Multiples of 11 get a street no range has: 182 of the 2,002, which leaves 1,820 to be
      // found. The others spell out "North" and "Avenue" where the ranges hold "N" and "Ave".
      // Street, city and ZIP code all come from n * 13, so they agree: n = 100 gives Street 1,
      // Town 300, 10300.
      const std::string street = n % kNotFoundEvery == 0 ? "Nowhere Lane" : "North " + Street(n * 13) + " Avenue";
      AmsFields::Write(record.name, "Person " + std::to_string(n));
      AmsFields::Write(record.addressLine1, std::to_string(number) + " " + street);
      AmsFields::Write(record.city, "Town " + std::to_string(n * 13 % kZipCodes));
      AmsFields::Write(record.state, "NY");
      AmsFields::Write(record.zip, Zip(n * 13));
    }
    ready = true;
  }
};

void BM_VerifyFullBook(benchmark::State& state) {
  // Static, because the benchmark library may call this function several times while it settles
  // the iteration count; the database is built only once.
  static Fixture fixture;
  if (!fixture.ready) {
    state.SkipWithError("the address database could not be built");
    return;
  }
  int matched = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh copy, since the call writes its message into the records. The pointers below go into
    // this vector, so it must not grow after they are taken.
    std::vector<VerifyRecord> records = fixture.given;
    std::vector<VerifyRecord*> pointers;
    for (VerifyRecord& record : records) pointers.push_back(&record);
    VerifyRecordArray array{pointers.data(), kRecords};
    state.ResumeTiming();
    // Made inside the timed part, so binding the library counts in each iteration.
    CMorluxLibrary library;
    const auto process = library.Find<ProcessArrayFunction>(Morlux32::kProcessArray);
    if (!process || process(&array, nullptr) != 1) {
      state.SkipWithError("the library did not run");
      return;
    }
    state.PauseTiming();
    // Starts again each iteration, so the counter shows one pass and not a sum.
    matched = 0;
    for (const VerifyRecord& record : records) matched += AmsFields::Read(record.message) == VerifyTexts::kMatched;
    state.ResumeTiming();
  }
  state.counters["records"] = kRecords;
  state.counters["matched"] = matched;
  state.counters["records_per_second"] = benchmark::Counter(kRecords, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_VerifyFullBook)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
