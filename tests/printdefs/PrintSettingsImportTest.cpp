/*
 * Runs the import of a previous version's print settings from the old file to the records in the
 * new store. The import tests write the old file with OldPrintFile, open the store through
 * OpenStore with prepared answers to the message boxes, and then look at keys, names and default
 * copies. The check runs when the store is opened from closed, so objects that hold it open have
 * to be gone by then, which is why some of them live in inner blocks. The last test works on the
 * key map alone.
 */
#include <wx/defs.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <filesystem>
#include <memory>

#include "core/services/StatusPanes.h"
#include "core/services/UserPrompts.h"
#include "printdefs/ABOldKeyMap.h"
#include "printdefs/ABPrintSettingsImport.h"
#include "printdefs/ABReportKinds.h"
#include "tests/printdefs/OldPrintFile.h"
#include "tests/printdefs/PrintStoreFixture.h"

namespace {

namespace fs = std::filesystem;

// Answers the import's message boxes in turn and notes their texts.
class ScriptedPrompts : public UserPrompts {
 public:
  // Takes the place of the installed prompts and gives it back in the destructor, so nested
  // instances have to end in reverse order.
  explicit ScriptedPrompts(std::deque<int> answers) : answers_(std::move(answers)), previous_(Install(this)) {}
  ~ScriptedPrompts() override { Install(previous_); }
  int ShowMessage(const std::string& text, long style) override {
    shown.push_back(text);
    // When the answers run out, the box gets the default answer for its style, and the test goes
    // on without waiting for a user.
    if (answers_.empty()) return DefaultAnswer(style);
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  void BeginBusy() override {}
  void EndBusy() override {}
  std::vector<std::string> shown;

 private:
  std::deque<int> answers_;
  UserPrompts* previous_;
};

// The status bar's first pane and meter as the import leaves them.
class StatusRecorder : public StatusPanes {
 public:
  // Has to exist before the store is opened, since the import reports its progress during the
  // opening.
  StatusRecorder() : previous_(Install(this)) {}
  ~StatusRecorder() override { Install(previous_); }
  void SetPaneText(int pane, const std::string& text) override {
    if (pane == 0) texts.push_back(text);
  }
  void SetDispatchAll(bool) override {}
  void SetMeter(int percent, bool) override { meter.push_back(percent); }
  std::vector<std::string> texts;
  std::vector<int> meter;

 private:
  StatusPanes* previous_;
};

ReportDefFields Report(const std::string& name, const std::string& templateName) {
  ReportDefFields f;
  f.name = name;
  f.paperName = "Letter 8 1/2 x 11 in";
  f.templateName = templateName;
  f.rows = 3;
  return f;
}

// Stock is 1 unless given; records that the user made are built with 0.
ResourceFlags Flags(const std::string& defaultKey, int32_t stock = 1) { return {defaultKey, stock, 1}; }

class PrintSettingsImport : public PrintStoreFixture {
 protected:
  // Opens the store from closed, which runs the check; returns the boxes shown.
  static std::vector<std::string> OpenStore(std::deque<int> answers) {
    // Declared before the reports because making those opens the store and may already ask. It is
    // also destroyed after them, so the script is still installed while the store closes.
    ScriptedPrompts prompts(std::move(answers));
    CABReportClass reports;
    return prompts.shown;
  }
  // Lists the keys in order of position, which need not be the order of their numbers.
  static std::vector<std::string> InUse(const CABBaseResource& kind) {
    std::vector<std::string> keys;
    for (int i = 0; i < kind.GetCount(); ++i) {
      std::string key;
      kind.GetKeyAt(i, key);
      keys.push_back(key);
    }
    return keys;
  }
  // Reports named "R<n>" under REP0000000 up.
  static void AddReports(int count) {
    // Call this before the old file is written: it opens the store too, and would otherwise set
    // off the import itself.
    ScriptedPrompts quiet({});
    CABReportClass reports;
    for (int i = 0; i < count; ++i) {
      reports.SetName("R" + std::to_string(i));
      // Position and number agree only if the store was empty, and the tests rely on that when
      // they name keys such as REP0000003.
      ASSERT_EQ(reports.AddNew(), i);
    }
  }
};

TEST_F(PrintSettingsImport, NothingIsAskedWithoutThePreviousStore) {
  EXPECT_TRUE(OpenStore({}).empty());
  EXPECT_FALSE(fs::exists(OldPrintFile::PathOf("PRINT50.OLD")));
}

TEST_F(PrintSettingsImport, TheOldStoreIsMovedAsideBeforeTheQuestionAndOfferedOnlyOnce) {
  OldPrintFile old;
  old.AddDefinition("REP0000030", Report("Mine", ""), Flags("DRE0000030", 0));
  old.Write();
  {
    // An earlier moved file is already there and has to give way to the new one. Its text is 13
    // bytes long, so the size check for more than 20 below shows that it was replaced.
    std::ofstream older(OldPrintFile::PathOf("PRINT50.OLD"));
    older << "an older copy";
  }
  // The answer is no, yet the old file must be gone from its place afterwards, or the question
  // would come back at the next opening.
  const std::vector<std::string> shown = OpenStore({wxNO});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("Print settings from Kelvor 5.0 have been found. ", 0), 0u);
  EXPECT_FALSE(fs::exists(OldPrintFile::PathOf("PRINT50.DAT")));
  EXPECT_GT(fs::file_size(OldPrintFile::PathOf("PRINT50.OLD")), 20u);
  EXPECT_FALSE(Stored("REP0000030"));

  // A later opening asks nothing and leaves the moved file alone.
  EXPECT_TRUE(OpenStore({}).empty());
  EXPECT_TRUE(fs::exists(OldPrintFile::PathOf("PRINT50.OLD")));
}

TEST_F(PrintSettingsImport, UserRecordsComeAcrossUnderTheirNumbersAndChangedStockKeepsItsName) {
  AddReports(4);  // REP0000000 to REP0000003 stand for shipped reports
  OldPrintFile old;
  old.AddDefinition("REP0000030", Report("Mine", "Name & address - 2.75\""), Flags("DRE0000030", 0));
  old.AddDefinition("DRE0000030", Report("Mine", "Name & address - 2.75\""), Flags("DRE0000030", 0));
  old.AddDefinition("REP0000003", Report("Old name", "Old template"), Flags("DRE0000003"));
  // Names a default copy under DRE0000140, but no such record is added to the old file. The report
  // is expected to be missing afterwards.
  old.AddDefinition("REP0000040", Report("No copy", ""), Flags("DRE0000140", 0));
  TemplateFields tpl;
  tpl.name = "My layout";
  tpl.rows = 1;
  tpl.columns = 1;
  tpl.widths[0] = 2.0f;
  tpl.cells[0][0].fieldId = 4;
  old.AddTemplate("ART0000070", tpl, Flags("", 0));
  old.Write();

  StatusRecorder status;
  const std::vector<std::string> shown = OpenStore({wxYES, wxOK});
  // The first box is the question, answered yes; the second explains the conversion and is
  // confirmed with OK.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].rfind("This process will convert the report print settings.", 0), 0u);
  ASSERT_FALSE(status.meter.empty());
  EXPECT_EQ(status.meter.back(), 100);
  ASSERT_FALSE(status.texts.empty());
  EXPECT_EQ(status.texts.front(), "Importing Custom Reports...");
  EXPECT_EQ(status.texts.back(), "");

  CABReportClass reports;
  EXPECT_EQ(InUse(reports), (std::vector<std::string>{"REP0000000", "REP0000001", "REP0000002", "REP0000003",
                                                      "REP0000030"}));
  // Position 4 holds number 30, because the positions follow the records present and not their
  // numbers.
  reports.LoadAt(4);
  EXPECT_EQ(reports.GetName(), "Mine");
  EXPECT_EQ(reports.GetDefaultKey(), "DRE0000030");
  EXPECT_EQ(reports.GetGroupText(), "Open Your Saved Reports");
  EXPECT_EQ(reports.GetPreviewId(), 759);
  EXPECT_EQ(reports.GetStockFlag(), 0);
  EXPECT_EQ(reports.GetSavedCopyFlag(), 0);
  // The template's name changes from "address" to "Address" on the way, whereas a name such as
  // "Old template" below is taken over as it is.
  EXPECT_EQ(reports.GetTemplateName(), "Name & Address - 2.75\"");
  EXPECT_EQ(ListKeys("DREDefault"), (std::vector<std::string>{"DRE0000030"}));
  EXPECT_TRUE(Stored("DRE0000030"));
  // A report whose default copy cannot be placed is left out.
  EXPECT_FALSE(Stored("REP0000040"));

  reports.LoadAt(3);
  // The changed stock report keeps the name R3 of the new store, and only its other contents come
  // from the old record.
  EXPECT_EQ(reports.GetName(), "R3");
  EXPECT_EQ(reports.GetTemplateName(), "Old template");
  EXPECT_EQ(reports.GetSavedCopyFlag(), 0);

  CABAddrRecTemp templates;
  ASSERT_EQ(InUse(templates), (std::vector<std::string>{"ART0000070"}));
  templates.LoadAt(0);
  EXPECT_EQ(templates.GetName(), "My layout");
  int32_t field = 0;
  templates.GetCellField(0, 0, field);
  EXPECT_EQ(field, 4);
  EXPECT_EQ(templates.GetStockFlag(), 0);
}

// A shipped template the user changed takes the old body and the default
// copy of its own number, whatever default key the old body names.
TEST_F(PrintSettingsImport, AChangedStockTemplateGetsTheDefaultCopyOfItsNumber) {
  {
    ScriptedPrompts quiet({});
    CABAddrRecTemp templates;
    // Six templates, so that ART0000005 exists and lies at position 5.
    for (int i = 0; i < 6; ++i) {
      templates.SetName("T" + std::to_string(i));
      ASSERT_EQ(templates.AddNew(), i);
    }
  }
  OldPrintFile old;
  TemplateFields tpl;
  tpl.name = "Changed layout";
  tpl.rows = 1;
  tpl.columns = 1;
  tpl.widths[0] = 1.5f;
  old.AddTemplate("ART0000005", tpl, Flags("DAR0000070"));
  old.Write();
  OpenStore({wxYES, wxOK});

  CABAddrRecTemp templates;
  ASSERT_EQ(templates.LoadAt(5), "Changed layout");
  EXPECT_EQ(templates.GetDefaultKey(), "DAR0000005");
}

TEST_F(PrintSettingsImport, LaterAdditionsNeverReuseAnImportedNumber) {
  // The numbers 0 to 24 are taken and the import adds 30. Counting on from 25, the sixth of the
  // eight additions below would meet the imported number.
  AddReports(25);
  OldPrintFile old;
  old.AddDefinition("REP0000030", Report("Mine", ""), Flags("", 0));
  old.Write();
  OpenStore({wxYES, wxOK});

  CABReportClass reports;
  for (int i = 0; i < 8; ++i) {
    reports.SetName("New " + std::to_string(i));
    ASSERT_GE(reports.AddNew(), 0);
  }
  std::vector<std::string> keys = InUse(reports);
  // adjacent_find compares neighbours only, so equal keys have to be sorted next to each other
  // first.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
  // 25 reports, the imported one and 8 new ones.
  EXPECT_EQ(keys.size(), 34u);
  reports.LoadAt(25);
  EXPECT_EQ(reports.GetName(), "Mine");
}

TEST_F(PrintSettingsImport, ARecordWhoseNumberIsTakenMovesAndDamagedRecordsAreSkipped) {
  AddReports(31);  // the user's own REP0000025 to REP0000030 exist already
  OldPrintFile old;
  old.AddDefinition("REP0000030", Report("Mine", ""), Flags("DRE0000030", 0));
  old.AddDefinition("DRE0000030", Report("Mine", ""), Flags("DRE0000030", 0));
  old.Add("REP0000040", {0x05, 0x00, 'a'});                  // a text running past the end
  old.Add("REP0000041", std::vector<uint8_t>(6000, 0));      // longer than the record buffer
  old.Write();
  OpenStore({wxYES, wxOK});

  CABReportClass reports;
  // 31 reports and the moved one; the two damaged records add nothing.
  EXPECT_EQ(reports.GetCount(), 32);
  EXPECT_EQ(reports.LoadAt(30), "R30");
  EXPECT_EQ(reports.LoadAt(31), "Mine");
  std::string key;
  reports.GetKeyAt(31, key);
  EXPECT_EQ(key, "REP0000031");
  // The report moved to number 31, but its default copy's number was free and stays 30, so the two
  // numbers need not agree.
  EXPECT_EQ(reports.GetDefaultKey(), "DRE0000030");
  EXPECT_FALSE(Stored("REP0000040"));
  EXPECT_FALSE(Stored("REP0000041"));
}

TEST(OldKeyMap, StockNumbersKeepTheirNumbersAndUserNumbersRunTo99) {
  TempHome home;
  // Set before the spreadsheet object is made. This test does not use the store fixture and has to
  // arrange its own folders.
  setenv("KELVOR_RESOURCE_DIR", home.Root().c_str(), 1);
  {
    CABSpreadSheetClass sheets;
    CABOldKeyMap map;
    map.Init(&sheets, OldKeyTable::kSpreadSheets);
    // The expected results of MapStockKey and MapKey, in that order. 19 is the last stock number,
    // 20 to 99 are user numbers, and 100 or a key with letters among its digits is refused by
    // both.
    struct Case {
      const char* key;
      bool stock, any;
      const char* mapped;
    } cases[] = {
        {"SPS0000003", true, true, "SPS0000003"}, {"SPS0000019", true, true, "SPS0000019"},
        {"SPS0000020", false, true, "SPS0000020"}, {"SPS0000099", false, true, "SPS0000099"},
        {"SPS0000100", false, false, ""},         {"SPSxx00001", false, false, ""},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      std::string out;
      EXPECT_EQ(map.MapStockKey(c.key, out, false), c.stock);
      // Cleared so that a key left by MapStockKey cannot pass for the result of MapKey.
      out.clear();
      EXPECT_EQ(map.MapKey(c.key, out, true), c.any);
      if (c.any) {
        // With true as the last argument the default copy's key comes back. Skipping the first
        // three letters of SPS0000020 gives the expected DSP0000020.
        EXPECT_EQ(out, std::string("DSP") + (c.mapped + 3));
      }
    }
  }
  // Comes after the inner block, so the spreadsheet object is already gone, and later tests in the
  // same process do not inherit this folder.
  unsetenv("KELVOR_RESOURCE_DIR");
}

}  // namespace
