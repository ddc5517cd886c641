// Import and export of a full book of 2,002 realistic addresses, beside the
// same work done by abook (Debian package abook) on the same rows in the
// same run:
// - import: every address added to a new book through the database object,
//   as an import adds them (one batch); the same rows read from their CSV
//   file (with a header row) by the comma-delimited reader and added by the
//   import loop, into no window and into the shown window of an open book as
//   the Import command does (every one of the 15 columns taken, the rows put
//   into its lists and painted); abook converts the same rows from CSV to its
//   book;
// - export: the Export command's own run writing every listed address of the
//   open book as comma-delimited text with every field; abook writes its book
//   with every field it holds, as vCards (its comma-delimited form with every
//   field, allcsv, ends in a crash on this book), and as its own CSV, which
//   keeps five fields and cuts long notes: half the bytes, shown beside.
// The book files' sizes are reported as counters (bytes). bench/run.sh runs
// the repetitions interleaved, so that ours and abook's meet the same load.
// Half of an abook conversion of these rows is the start and end of its
// process: each abook repetition also converts one row, just before, and
// reports the difference as abook's work alone (counter work_ms).

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchDisplay.h"
#include "bench/BenchProgram.h"
#include "bench/CsvWalkWriter.h"
#include "bench/ProgramRun.h"
#include "bench/QuietPrompts.h"
#include "browser/KelvorViewImport.h"
#include "core/store/ABBookWalk.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/DelimitedImporter.h"
#include "exchange/io/ExportRun.h"
#include "exchange/io/ImportRun.h"
#include "exchange/io/MergeRun.h"
#include "exchange/io/ImportView.h"
#include "tests/support/TempHome.h"
#include "tests/support/books/FixtureBooks.h"
#include "tests/support/gui/ToolkitLayout.h"

namespace {

constexpr const char* kAbook = "/usr/bin/abook";
// The CSV's nick column.
constexpr size_t kNickColumn = 12;

double FileSize(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<double>(info.st_size) : -1;
}

// A record with its extension, as an import holds it before adding it.
struct HeldRecord {
  AddrRec rec{};
  AddrRecExt ext{};
};

// The full book open with its data services.
struct OpenBook {
  ProgramOptions options;
  CABAddressDatabase db;
  CKelvorDocData data{options};

  explicit OpenBook(const std::string& path) {
    db.StartSession(true);
    if (!db.OpenFile(path, "")) std::abort();
    data.SetDatabase(&db);
  }
  ~OpenBook() { db.CloseFile(); }
};

// The shared material: the full book, its records in memory, the same rows
// as CSV and abook's book made from them.
struct Material {
  TempHome home;
  std::string book = home.Path("Full.AB2");
  std::string csv = home.Path("rows.csv");
  std::string headedCsv = home.Path("rows-with-header.csv");
  std::string abookBook = home.Path("abook.book");
  // The first row alone, as CSV and as abook's book.
  std::string oneRowCsv = home.Path("one-row.csv");
  std::string oneRowAbookBook = home.Path("one-row-abook.book");
  std::vector<std::unique_ptr<HeldRecord>> records;

  Material() {
    FixtureBooks::CopyFullBookTo(book);
    OpenBook open(book);
    for (CABBookWalk walk(open.db, kordex::kIndexById, CABBookWalk::Direction::kForward); walk.IsOnRecord();
         walk.Step()) {
      auto held = std::make_unique<HeldRecord>();
      held->rec.ext = &held->ext;
      CABDatabase::CopyRecord(&held->rec, &walk.Record());
      records.push_back(std::move(held));
    }
    if (CCsvWalkWriter(open.data).Write(csv) != FixtureBooks::kRecords) std::abort();
    WriteWithHeader();
    WriteFirstRow();
    if (!AbookConvert("allcsv", csv, "abook", abookBook) ||
        !AbookConvert("allcsv", oneRowCsv, "abook", oneRowAbookBook))
      std::abort();
  }

  // The CSV's first row alone (the writer ends each row with a new line).
  void WriteFirstRow() const {
    std::FILE* in = std::fopen(csv.c_str(), "rb");
    std::FILE* out = std::fopen(oneRowCsv.c_str(), "wb");
    if (!in || !out) std::abort();
    for (int c; (c = std::fgetc(in)) != EOF;) {
      std::fputc(c, out);
      if (c == '\n') break;
    }
    std::fclose(in);
    if (std::fclose(out) != 0) std::abort();
  }

  // The same rows after a header row of column names C0, C1, ...
  void WriteWithHeader() const {
    std::string header;
    for (size_t c = 0; c < CCsvWalkWriter::kColumns.size(); ++c) header += (c ? ",C" : "C") + std::to_string(c);
    std::FILE* in = std::fopen(csv.c_str(), "rb");
    std::FILE* out = std::fopen(headedCsv.c_str(), "wb");
    if (!in || !out) std::abort();
    header += '\n';
    std::fwrite(header.data(), 1, header.size(), out);
    char block[65536];
    for (size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;) std::fwrite(block, 1, got, out);
    std::fclose(in);
    if (std::fclose(out) != 0) std::abort();
  }

  static bool AbookConvert(const char* from, const std::string& in, const char* to, const std::string& out) {
    CProgramRun run;
    return run.Run({kAbook, "--convert", "--informat", from, "--infile", in, "--outformat", to, "--outfile", out});
  }
};

Material& Shared() {
  static Material material;
  return material;
}

void AddAll(const std::string& path) {
  CABAddressDatabase db;
  if (!db.StartSession(true) || !db.CreateFile(path) || !db.BeginBatch()) std::abort();
  for (const auto& held : Shared().records) {
    CABDatabase::CopyRecord(db.GetCurrent(), &held->rec);
    if (!db.AddRecord()) std::abort();
  }
  if (!db.CommitBatch()) std::abort();
  db.CloseFile();
}

void BM_ImportThroughDatabase(benchmark::State& state) {
  Material& material = Shared();
  static int made = 0;  // one new book per run, over every repetition
  std::string path;
  for (auto _ : state) {
    state.PauseTiming();
    path = material.home.Path("Import" + std::to_string(++made) + ".AB2");
    state.ResumeTiming();
    AddAll(path);
  }
  state.counters["file_bytes"] = FileSize(path);
}
BENCHMARK(BM_ImportThroughDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Matches every column c of the CSV to a field, as a user does: each to the
// field the CSV writer took it from, the joined name to the last name and the
// nick to the first custom field.
class ColumnMatcher : public ImportUi {
 public:
  ColumnMatcher() : previous_(Install(this)) {}
  ~ColumnMatcher() override { Install(previous_); }
  bool MatchFields(CKelvorDocData&, const std::vector<std::string>& names, ColumnMap& map) override {
    for (size_t c = 0; c < names.size() && c < CCsvWalkWriter::kColumns.size(); ++c) {
      const int field = c == 0 ? kFieldLastName : c == kNickColumn ? kFieldCustomField1 : CCsvWalkWriter::kColumns[c];
      for (int k = 0; k < kExchangeFieldCount; ++k)
        if (ImportFieldOrder[k] == field) map[k] = static_cast<int16_t>(c);
    }
    return true;
  }
  bool ChooseFile(std::string&, const std::string&) override { return false; }

 private:
  ImportUi* previous_;
};

// An import with no window to show its rows in.
class NoView : public ImportView {
 public:
  bool EndInPlaceEdit() override { return true; }
  void BeginRows() override {}
  void EndRows() override {}
  bool ShowsAll(const std::vector<int32_t>&) override { return true; }
  void UpdateStatus() override {}
};

// The CSV file read, matched, checked and added to a new book by the import
// loop, in one commit.
// Times run once per iteration into a new empty book, which must end up
// with every address of the full book; the last book's size is a counter.
template <class Run>
void IntoNewBook(benchmark::State& state, const char* name, Run run) {
  Material& material = Shared();
  QuietPrompts prompts;
  ProgramOptions options;
  static int made = 0;
  std::string path;
  for (auto _ : state) {
    state.PauseTiming();
    path = material.home.Path(name + std::to_string(++made) + ".AB2");
    CABAddressDatabase db;
    if (!db.StartSession(true) || !db.CreateFile(path)) std::abort();
    CKelvorDocData data(options);
    data.SetDatabase(&db);
    data.SetPath(path);
    NoView view;
    state.ResumeTiming();
    run(data, view, options);
    state.PauseTiming();
    if (db.GetRecordCount() != FixtureBooks::kRecords) state.SkipWithError("not every address was added");
    db.CloseFile();
    state.ResumeTiming();
  }
  state.counters["file_bytes"] = FileSize(path);
}

void BM_ImportCsvFile(benchmark::State& state) {
  ColumnMatcher matcher;
  IntoNewBook(state, "CsvImport", [](CKelvorDocData& data, ImportView& view, const ProgramOptions& options) {
    CDelimitedImporter reader(options, ',');
    CImportRun(data, view).RunImport(reader, Shared().headedCsv);
  });
}
BENCHMARK(BM_ImportCsvFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The full book merged into a new empty one, as Merge Address Books does
// after its questions.
void BM_MergeBooks(benchmark::State& state) {
  IntoNewBook(state, "Merge", [](CKelvorDocData& data, ImportView& view, const ProgramOptions&) {
    CMergeRun(data, view).Run(Shared().book);
  });
}
BENCHMARK(BM_MergeBooks)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The CSV file imported into the shown window of a new book, as the Import
// command does: the rows go into the window's lists, painted at the end.
void BM_ImportCsvIntoOpenWindow(benchmark::State& state) {
  Material& material = Shared();
  if (!HaveDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  QuietPrompts prompts;
  ColumnMatcher matcher;
  BenchProgram program(false);
  program.frame->Show();
  static int made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = material.home.Path("WindowImport" + std::to_string(++made) + ".AB2");
    {
      CABAddressDatabase db;
      if (!db.StartSession(true) || !db.CreateFile(path)) std::abort();
      db.CloseFile();
    }
    CKelvorView* view = program.Open(path, 0);
    auto* book = dynamic_cast<CKelvorDoc*>(view->GetDocument());
    // The window on the screen, laid out, as the user has it.
    const auto* frame = dynamic_cast<C3WaySplitterFrame*>(view->GetFrame());
    while (frame && !LaidOutInItsTab(*frame)) wxYield();
    CDelimitedImporter reader(program.options, ',');
    CKelvorViewImport window(*view);
    state.ResumeTiming();
    CImportRun(book->GetData(), window).RunImport(reader, material.headedCsv);
    view->GetListPanes().GetActiveList()->Update();
    state.PauseTiming();
    if (view->GetListPanes().GetActiveList()->GetCount() != FixtureBooks::kRecords)
      state.SkipWithError("not every row was listed");
    program.manager.CloseDocument(book, true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImportCsvIntoOpenWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Times one abook conversion per iteration; the output file's size is a
// counter. The same conversion of one row runs just before it: its time is
// abook's start and end (counter start_end_ms), the difference abook's work
// on the rows alone (counter work_ms).
void AbookConversion(benchmark::State& state, const char* from, const std::string& in, const std::string& oneRowIn,
                     const char* to, const std::string& out) {
  double startEnd = 0, work = 0;
  for (auto _ : state) {
    const auto convert = [&](const std::string& input) {
      std::remove(out.c_str());  // abook does not write over a file
      CProgramRun run;
      if (!run.Run({kAbook, "--convert", "--informat", from, "--infile", input, "--outformat", to, "--outfile", out}))
        state.SkipWithError("abook failed");
      return run.ElapsedMs();
    };
    const double oneRow = convert(oneRowIn);
    const double whole = convert(in);
    state.SetIterationTime(whole / 1000);
    startEnd += oneRow;
    work += whole - oneRow;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["start_end_ms"] = startEnd / iterations;
  state.counters["work_ms"] = work / iterations;
  state.counters["file_bytes"] = FileSize(out);
}

void BM_AbookImport(benchmark::State& state) {
  Material& material = Shared();
  AbookConversion(state, "allcsv", material.csv, material.oneRowCsv, "abook",
                  material.home.Path("abook-import.book"));
}
BENCHMARK(BM_AbookImport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The Export command's run over the open book: every address, in name
// order as the list shows them, with every field, comma-delimited.
void BM_ExportCommand(benchmark::State& state) {
  Material& material = Shared();
  const std::string out = material.home.Path("export.csv");
  QuietPrompts prompts;
  OpenBook open(material.book);
  std::vector<int32_t> rows;
  AddrRecBuffer buffer;
  open.db.ForEachRecord(kordex::kIndexByName, false, &buffer.rec, [&rows](const AddrRec& rec) {
    rows.push_back(rec.id);
    return true;
  });
  int32_t every[kExchangeOrderSize];
  std::fill(std::begin(every), std::end(every), 1);
  for (auto _ : state) CExportRun(open.data).ExportText("Comma Delimited", out, rows, every);
  state.counters["file_bytes"] = FileSize(out);
  if (FileSize(out) <= 0) state.SkipWithError("nothing was exported");
}
BENCHMARK(BM_ExportCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// abook's book written with every field, the export's work.
void BM_AbookExport(benchmark::State& state) {
  Material& material = Shared();
  AbookConversion(state, "abook", material.abookBook, material.oneRowAbookBook, "vcard",
                  material.home.Path("abook-export.vcf"));
}
BENCHMARK(BM_AbookExport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// abook's own CSV: five of the fields, long notes cut short.
void BM_AbookExportFiveFields(benchmark::State& state) {
  Material& material = Shared();
  AbookConversion(state, "abook", material.abookBook, material.oneRowAbookBook, "csv",
                  material.home.Path("abook-export.csv"));
}
BENCHMARK(BM_AbookExportFiveFields)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
