#pragma once

// A print job on a recording canvas: a new book in a temporary home, its
// data services with a stand-in list pane, an empty print store (or the
// stock one) into which tests write their own templates and report
// definitions, and a log of the messages, status texts and meter steps the
// job showed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "core/services/MeterPace.h"
#include "core/services/StatusPanes.h"
#include "core/services/UserPrompts.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/DocViewLink.h"
#include "core/store/KelvorDocData.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABReportKinds.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/RecordingCanvas.h"
#include "printengine/ReportPrinter.h"
#include "tests/support/TempHome.h"

// The messages, status texts and meter steps of a job.
// The job the wizard filled, made a job of this print kind.
inline PrintJobSettings FilledJobOfKind(int printKind) {
  PrintJobSettings job = thePrintJob;
  job.printKind = printKind;
  return job;
}

class PrintLog : public UserPrompts, public StatusPanes {
 public:
  PrintLog() : prompts_(UserPrompts::Install(this)), panes_(StatusPanes::Install(this)) {}
  ~PrintLog() override {
    UserPrompts::Install(prompts_);
    StatusPanes::Install(panes_);
  }
  PrintLog(const PrintLog&) = delete;
  PrintLog& operator=(const PrintLog&) = delete;

  int ShowMessage(const std::string& text, long style) override {
    messages.push_back(text);
    return DefaultAnswer(style);
  }
  void BeginBusy() override {}
  void EndBusy() override {}
  void SetPaneText(int, const std::string& text) override { paneTexts.push_back(text); }
  void SetDispatchAll(bool) override {}
  void SetMeter(int percent, bool) override { meter.push_back(percent); }

  std::vector<std::string> messages;
  std::vector<std::string> paneTexts;
  std::vector<int> meter;

 private:
  UserPrompts* prompts_;
  StatusPanes* panes_;
  // A whole interval of the meter's pace passes between two steps: each
  // step is due, and the log holds every one.
  MeterPace::Ticking pace_{MeterPace::kInterval};
};

// Stands in for the book's first view: its list shows the rows set here.
class FakeList : public DocViewLink {
 public:
  int GetScrollOffset() override { return 0; }
  bool ActiveListHasRows() override { return !listed.empty(); }
  std::vector<int32_t> GetListedRecordIds() override { return listed; }
  std::vector<int32_t> GetSelectedRecordIds() override {
    if (selectionFails) throw std::bad_alloc();
    return selected;
  }
  void RepaintActiveList() override {}
  void RefreshActiveList() override {}
  void ResortActiveList() override {}
  void GetSortKeys(bool, int32_t (&keys)[3]) override { std::memcpy(keys, sortKeys, sizeof keys); }
  void SetSortKeys(bool, const int32_t (&keys)[3]) override { std::memcpy(sortKeys, keys, sizeof keys); }
  WinPlacementRec GetFramePlacement() override { return {}; }
  int CommitInPlaceEdit() override { return 1; }

  std::vector<int32_t> listed;
  std::vector<int32_t> selected;
  bool selectionFails = false;  // the selection cannot be had (memory)
  int32_t sortKeys[3] = {-1, -1, -1};
};

// One cell of a test template.
struct TestCell {
  TestCell(int field, std::string before = {}, std::string after = {}, bool bold = false)  // NOLINT: a row lists fields
      : field(field), before(std::move(before)), after(std::move(after)), bold(bold) {}
  int field;
  std::string before;
  std::string after;
  bool bold;
};
using TestRow = std::vector<TestCell>;
using FieldTexts = std::vector<std::pair<int, std::string>>;

// The report definition a test prints with.
struct TestReport {
  std::string templateName = "Test Block";
  std::string paper = "Letter 8 1/2 x 11 in";
  int rows = 0;
  int columns = 1;
  float top = 0.5f, bottom = 0.5f, left = 0.5f, right = 0.5f;
  int textPoints = 10;
  bool textBold = false;
  int titlePoints = 14;
  int titleFlag = 1;
  std::string title = "Address Book";
  int footerFlag = 1;
  std::string footer = "Page %p";
  float titleMargin = 0.3f;
  float footerMargin = 0.3f;
};

class PrintJobFixture : public testing::Test {
 protected:
  // useStock: the data folder gets the shipped store; else an empty one.
  explicit PrintJobFixture(bool useStock = false) : useStock_(useStock) {}

  void SetUp() override {
    thePrintJob = PrintJobSettings{};
    thePrintJob.blankLineBetween = 1;
    if (!useStock_) setenv("KELVOR_RESOURCE_DIR", home_.Root().c_str(), 1);
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.CreateFile(home_.Path("Print.AB2")));
    doc_.SetDatabase(&db_);
    doc_.SetView(&list_);
  }
  void TearDown() override {
    db_.CloseFile();
    if (!useStock_) unsetenv("KELVOR_RESOURCE_DIR");
    thePrintJob = PrintJobSettings{};
  }

  // Adds an address, listed in the list pane; its id.
  int32_t Add(const FieldTexts& fields, std::initializer_list<int> groups = {}, const std::string& note = {},
              const std::function<void(AddrRec&)>& edit = {}) {
    EXPECT_TRUE(db_.BlankRecord());
    for (const auto& [id, text] : fields) db_.SetField(id, text.c_str());
    for (int group : groups) db_.SetGroupMember(group, true);
    std::strncpy(db_.GetCurrent()->note, note.c_str(), sizeof db_.GetCurrent()->note - 1);
    if (edit) edit(*db_.GetCurrent());
    EXPECT_TRUE(db_.AddRecord());
    const int32_t id = db_.GetCurrent()->id;
    list_.listed.push_back(id);
    return id;
  }
  int32_t AddNamed(const std::string& last, const std::string& first = "John") {
    return Add({{kFieldLastName, last}, {kFieldFirstName, first}});
  }

  // Writes a template of these rows, each column widthInches wide.
  static void AddTemplate(const std::string& name, const std::vector<float>& widths, const std::vector<TestRow>& rows) {
    CABAddrRecTemp tmpl;
    tmpl.SetName(name);
    ASSERT_TRUE(tmpl.AddColumns(static_cast<int32_t>(widths.size())));
    ASSERT_TRUE(tmpl.AddRows(static_cast<int32_t>(rows.size())));
    for (size_t c = 0; c < widths.size(); ++c) tmpl.SetColumnWidth(static_cast<int>(c), widths[c]);
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c) {
        const TestCell& cell = rows[r][c];
        const int column = static_cast<int>(c), row = static_cast<int>(r);
        tmpl.SetCellField(column, row, cell.field);
        tmpl.SetCellBefore(column, row, cell.before, cell.before.empty() ? 0 : 1);
        tmpl.SetCellAfter(column, row, cell.after, cell.after.empty() ? 0 : 1);
        tmpl.SetCellBold(column, row, cell.bold ? 1 : 0);
      }
    }
    ASSERT_GE(tmpl.AddNew(), 0);
  }

  // Writes the definition (an address report, or another report-style
  // kind) and makes it the job's; its position.
  template <class Definition = CABReportClass>
  static int AddReport(const TestReport& r, int32_t printKind = kPrintKindReport) {
    Definition def;
    def.SetName("Test Report");
    def.SetPaperName(r.paper);
    def.SetTemplateName(r.templateName);
    def.SetRows(r.rows);
    def.SetColumns(r.columns);
    def.SetMargins(r.top, r.bottom, r.left, r.right);
    def.SetTextFont(r.textPoints, "Arial", r.textBold ? 1 : 0, 0);
    def.SetTitleFont(r.titlePoints, "Arial", 1, 0);
    def.SetTitle(r.titleFlag, r.titleMargin, r.title.c_str());
    def.SetFooter(r.footerFlag, r.footerMargin, r.footer.c_str());
    const int position = def.AddNew();
    EXPECT_GE(position, 0);
    thePrintJob.printKind = printKind;
    thePrintJob.definitionIndex = position;
    return position;
  }

  // A one-line template of the last name alone and a report over it.
  void UseNameReport(TestReport report = {}) {
    AddTemplate(report.templateName, {3.0f}, {{{kFieldLastName}}});
    AddReport(report);
  }

  // Collects and begins the job on the canvas; false when a step refused.
  bool Begin(CPrintEngine& printer, CPrintCanvas& canvas) {
    info_.pageRect = canvas.GetPageRect();
    return printer.CollectRecords(list_) && printer.PreparePrinting(info_) &&
           printer.BeginPrinting(canvas, info_, doc_);
  }

  // Draws one page onto a fresh recording canvas.
  struct Page {
    std::unique_ptr<CRecordingCanvas> canvas;
    bool continues = true;
  };
  Page PrintOnePage(CPrintEngine& printer, int page) {
    Page out{std::make_unique<CRecordingCanvas>()};
    PrintPageInfo info = info_;
    info.page = page;
    info.continuePrinting = true;
    printer.PrintPage(*out.canvas, info, doc_);
    out.continues = info.continuePrinting;
    return out;
  }
  int CountPages(CPrintEngine& printer, CPrintCanvas& canvas) { return printer.CountPages(canvas, info_, doc_); }
  // Collects and begins the job on the canvas and draws every page of it,
  // calling endPage after each.
  void PrintAllPages(CPrintEngine& printer, CPrintCanvas& canvas, const std::function<void()>& endPage) {
    ASSERT_TRUE(Begin(printer, canvas));
    const int pages = CountPages(printer, canvas);
    for (int page = 1; page <= pages; ++page) {
      PrintPageInfo info = info_;
      info.page = page;
      printer.PrintPage(canvas, info, doc_);
      endPage();
    }
  }

  // The texts of the record fields drawn on a page (title and footer left out).
  static std::vector<std::string> Records(const CRecordingCanvas& canvas, const PrintFont& font) {
    std::vector<std::string> texts;
    for (const RecordedDraw& d : canvas.Draws())
      if (d.kind == RecordedDraw::Kind::Text && d.font == font) texts.push_back(d.text);
    return texts;
  }
  static PrintFont TextFont(int points = 10, bool bold = false) { return PrintFont::FromPoints("Arial", points, bold, false); }

  bool useStock_;
  TempHome home_;
  PrintLog log_;
  ProgramOptions options_;
  CABAddressDatabase db_;
  CKelvorDocData doc_{options_};
  FakeList list_;
  PrintPageInfo info_;
};
