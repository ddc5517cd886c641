// Sorting the 2,002 rows of the full book under three keys with sort keys
// made once per row: the program's own Windows-1252 weight table against
// ICU's root collator (letter case ignored) over the same texts converted to
// UTF-16. Both sort with their keys compared as bytes; the figure to watch
// is the whole sort, keys included.

#include <benchmark/benchmark.h>
#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "browser/lists/AddressRowSource.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "core/record/TextCompare.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "tests/support/TempHome.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

const SortKeys kThreeKeys{kFieldCity, kFieldOrganization, kFieldLastName};

// The row texts of the full book under three keys, made once.
const std::vector<std::string>& RowTexts() {
  static const std::vector<std::string> texts = [] {
    TempHome home;
    const std::string path = home.Path("Collation.AB2");
    FixtureBooks::CopyFullBookTo(path);
    ProgramOptions options;
    CABAddressDatabase db;
    CKelvorDocData data{options};
    if (!db.StartSession(true) || !db.OpenFile(path, "")) std::abort();
    data.SetDatabase(&db);
    CAddressRowSource source(data, false);
    std::vector<AddressRow> rows;
    if (source.Collect(kThreeKeys, nullptr, rows) != CAddressRowSource::Fill::kDone) std::abort();
    db.CloseFile();
    std::vector<std::string> made;
    for (const AddressRow& row : rows) made.push_back(row.text);
    return made;
  }();
  return texts;
}

template <class MakeKey>
void SortByKeys(const std::vector<std::string>& texts, MakeKey makeKey) {
  std::vector<std::pair<std::string, size_t>> keys(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    makeKey(texts[i], keys[i].first);
    keys[i].second = i;
  }
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  benchmark::DoNotOptimize(keys.data());
}

void BM_SortWithOwnWeightTable(benchmark::State& state) {
  const std::vector<std::string>& texts = RowTexts();
  for (auto _ : state)
    SortByKeys(texts, [](const std::string& text, std::string& key) { AppendSortKey1252(key, text.c_str()); });
}
BENCHMARK(BM_SortWithOwnWeightTable)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Windows-1252 bytes as UTF-16 code units, taken once from the code page's
// own conversion.
const std::array<UChar, 256>& Utf16Of1252() {
  static const std::array<UChar, 256> table = [] {
    std::array<UChar, 256> made{};
    for (int c = 1; c < 256; ++c) {
      const std::string utf8 = Cp1252::ToUtf8(std::string(1, static_cast<char>(c)));
      UErrorCode status = U_ZERO_ERROR;
      int32_t length = 0;
      u_strFromUTF8(&made[static_cast<size_t>(c)], 1, &length, utf8.c_str(), static_cast<int32_t>(utf8.size()), &status);
    }
    return made;
  }();
  return table;
}

void BM_SortWithIcuCollator(benchmark::State& state) {
  const std::vector<std::string>& texts = RowTexts();
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCollator, decltype(&ucol_close)> collator(ucol_open("", &status), &ucol_close);
  if (U_FAILURE(status)) {
    state.SkipWithError("no ICU collator");
    return;
  }
  ucol_setStrength(collator.get(), UCOL_SECONDARY);
  const std::array<UChar, 256>& utf16 = Utf16Of1252();
  std::vector<UChar> units;
  for (auto _ : state)
    SortByKeys(texts, [&](const std::string& text, std::string& key) {
      units.clear();
      for (unsigned char c : text) units.push_back(utf16[c]);
      const auto length = static_cast<int32_t>(units.size());
      key.resize(64);
      int32_t needed = ucol_getSortKey(collator.get(), units.data(), length, reinterpret_cast<uint8_t*>(key.data()),
                                       static_cast<int32_t>(key.size()));
      if (needed > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<size_t>(needed));
        needed = ucol_getSortKey(collator.get(), units.data(), length, reinterpret_cast<uint8_t*>(key.data()), needed);
      }
      key.resize(static_cast<size_t>(needed) - 1);  // without its closing zero
    });
}
BENCHMARK(BM_SortWithIcuCollator)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
