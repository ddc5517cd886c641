#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/durable/DurableFile.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABReportKinds.h"
#include "tests/printdefs/PrintStoreFixture.h"
#include "tests/support/AnswerPrompt.h"

namespace {

// A first start copies the shipped store into the empty data folder.
class StockStore : public testing::Test {
 protected:
  void SetUp() override {
    unsetenv("KELVOR_RESOURCE_DIR");
    ASSERT_EQ(CABPrintStore::GetStockPath(), KV_BUILT_PRINT_STOCK);
    ASSERT_TRUE(std::filesystem::exists(KV_BUILT_PRINT_STOCK));
  }
  TempHome home_;
};

struct Kind {
  const char* name;
  std::function<std::unique_ptr<CABBaseReportDef>()> make;
};

TEST_F(StockStore, FirstStartOffersEveryPrintoutWithLoadableTemplates) {
  const Kind kinds[] = {
      {"reports", [] { return std::make_unique<CABReportClass>(); }},
      {"spreadsheets", [] { return std::make_unique<CABSpreadSheetClass>(); }},
      {"call-log reports", [] { return std::make_unique<CABCLReportClass>(); }},
      {"card trackers", [] { return std::make_unique<CABCardTrackerClass>(); }},
      {"envelopes", [] { return std::make_unique<CABEnvelopeClass>(); }},
      {"labels", [] { return std::make_unique<CABLabelClass>(); }},
  };
  CABAddrRecTemp templates;
  ASSERT_GT(templates.GetCount(), 0);
  EXPECT_TRUE(std::filesystem::exists(CABPrintStore::GetPath()));

  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    std::unique_ptr<CABBaseReportDef> defs = kind.make();
    ASSERT_GT(defs->GetCount(), 0);
    for (int position = 0; position < defs->GetCount(); ++position) {
      const std::string name = defs->LoadAt(position);
      SCOPED_TRACE(name);
      EXPECT_FALSE(name.empty());
      EXPECT_EQ(defs->GetStockFlag(), 1);
      EXPECT_EQ(defs->GetSavedCopyFlag(), 1);
      // The default copy holds the same definition.
      const ReportDefFields stored = defs->GetFields();
      ASSERT_TRUE(defs->Get(defs->GetDefaultKey()));
      EXPECT_EQ(defs->GetFields(), stored);

      const std::string& templateName = stored.templateName;
      if (templateName.empty()) continue;
      int found = -1;
      for (int t = 0; t < templates.GetCount() && found < 0; ++t)
        if (templates.LoadAt(t) == templateName) found = t;
      ASSERT_GE(found, 0) << templateName;
      EXPECT_GT(templates.GetRowCount(), 0);
      EXPECT_GT(templates.GetColumnCount(), 0);
      EXPECT_EQ(templates.GetStockFlag(), 1);
    }
  }
}

TEST_F(StockStore, AStoreAlreadyThereIsKept) {
  {
    CABReportClass reports;
    ASSERT_GT(reports.GetCount(), 0);
    while (reports.GetCount() > 0) reports.DeleteAt(0);
  }
  CABReportClass again;
  EXPECT_EQ(again.GetCount(), 0);
}

// The names of the address reports a start offers.
std::vector<std::string> OfferedReports() {
  CABReportClass reports;
  std::vector<std::string> names;
  for (int position = 0; position < reports.GetCount(); ++position) names.push_back(reports.LoadAt(position));
  return names;
}

// A first start that found no shipped store leaves a store that offers no
// printout; a later start with the shipped store puts the stock in its
// place. A store that holds a printout of the user's own is kept as it is,
// whether it was made with the stock or without.
TEST_F(StockStore, AStoreMadeWithoutTheStockTakesItOnceItIsThere) {
  const std::vector<std::string> stock = OfferedReports();
  ASSERT_GT(stock.size(), 1u);
  std::vector<std::string> stockAndMine = stock;
  stockAndMine.push_back("Mine");
  const struct {
    const char* what;
    bool stockAtFirst;
    bool ownPrintout;
    std::vector<std::string> offeredFirst;
    std::vector<std::string> offeredLater;
  } cases[] = {
      {"the stock missing at the first start", false, false, {}, stock},
      {"the stock there at the first start", true, false, stock, stock},
      {"a printout of the user's own made without the stock", false, true, {"Mine"}, {"Mine"}},
      {"a printout of the user's own made with the stock", true, true, stockAndMine, stockAndMine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(CABPrintStore::GetPath());
    // A resource folder that holds no shipped store.
    if (!c.stockAtFirst) setenv("KELVOR_RESOURCE_DIR", home_.Root().c_str(), 1);
    if (c.ownPrintout) {
      CABReportClass reports;
      reports.SetName("Mine");
      reports.SetStockFlag(0);
      ASSERT_GE(reports.AddNew(), 0);
    }
    EXPECT_EQ(OfferedReports(), c.offeredFirst);
    EXPECT_FALSE(thePrintStore.IsOpen());
    EXPECT_TRUE(std::filesystem::exists(CABPrintStore::GetPath()));
    unsetenv("KELVOR_RESOURCE_DIR");
    EXPECT_EQ(OfferedReports(), c.offeredLater);
    EXPECT_EQ(OfferedReports(), c.offeredLater);
  }
}

// The shipped store copied ahead (as a book window asks when it opens) is
// the one the first opening finds, whole and with no temporary left beside
// it; a store already there is kept as it is.
TEST_F(StockStore, TheStockCopiedAheadIsOpenedAndAStoreAlreadyThereIsKept) {
  const struct {
    const char* what;
    bool storeThere;
    bool stockReports;
  } cases[] = {{"empty data folder", false, true}, {"a store without reports", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempHome home;
    if (c.storeThere) {
      CABReportClass reports;
      while (reports.GetCount() > 0) reports.DeleteAt(0);
    }
    ASSERT_FALSE(thePrintStore.IsOpen());
    ASSERT_EQ(std::filesystem::exists(CABPrintStore::GetPath()), c.storeThere);
    CABPrintStore::InstallStockAhead();
    CABReportClass reports;
    EXPECT_EQ(reports.GetCount() > 0, c.stockReports);
    const std::filesystem::path folder = std::filesystem::path(CABPrintStore::GetPath()).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      EXPECT_FALSE(CDurableFile::IsTemporaryName(entry.path().filename().string())) << entry.path();
  }
}

// Every sheet of labels (not the pin-feed stock) lies on its letter sheet
// as the label maker cuts it: the labels and the gaps between them fill the
// width and height between equal margins, so that no column or row is off.
TEST_F(StockStore, EverySheetOfLabelsFillsItsLetterSheetBetweenEqualMargins) {
  constexpr float kLetterWidth = 8.5f, kLetterHeight = 11.0f;
  constexpr float kTolerance = 0.001f;
  CABLabelClass labels;
  ASSERT_GT(labels.GetCount(), 0);
  for (int position = 0; position < labels.GetCount(); ++position) {
    const std::string name = labels.LoadAt(position);
    if (labels.GetOrientation() != 0) continue;
    SCOPED_TRACE(name);
    float top = 0, bottom = 0, left = 0, right = 0;
    labels.GetMargins(top, bottom, left, right);
    EXPECT_NEAR(left, right, kTolerance);
    EXPECT_NEAR(top, bottom, kTolerance);
    EXPECT_NEAR(left + (labels.GetColumns() - 1) * labels.GetHorizontalPitch() + labels.GetLabelWidth() + right,
                kLetterWidth, kTolerance);
    EXPECT_NEAR(top + (labels.GetRows() - 1) * labels.GetVerticalPitch() + labels.GetLabelHeight() + bottom,
                kLetterHeight, kTolerance);
  }
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files beside the store that hold a damaged store.
std::vector<std::string> SetAsideFiles() {
  const std::filesystem::path store = CABPrintStore::GetPath();
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(store.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(store.filename().string() + ".") && name.ends_with(".damaged"))
      found.push_back(entry.path().string());
  }
  return found;
}

// A damaged "print60.dat" (not a database, a cut-off store, an empty file) is
// kept aside under a dated name with its bytes, the user is told which file
// and where it went, and the shipped store takes its place: every stock
// printout is offered and a new definition can be saved.
TEST_F(StockStore, ADamagedStoreIsKeptAsideWithAMessageAndTheStockTakesItsPlace) {
  const std::string stock = FileBytes(KV_BUILT_PRINT_STOCK);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"not a database", "this is no print store\n"},
               {"cut off", stock.substr(0, stock.size() / 3)},
               {"empty", ""}};
  size_t setAside = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = CABPrintStore::GetPath();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    ShownMessage shown;
    {
      std::unique_ptr<CABReportClass> reports;
      ANSWER_PROMPT(reports = std::make_unique<CABReportClass>(), AnswerPrompt(shown));
      EXPECT_TRUE(thePrintStore.IsOpen());
      EXPECT_GT(reports->GetCount(), 0);
      reports->LoadAt(0);
      reports->SetName("Mine");
      reports->SetStockFlag(0);
      EXPECT_GT(reports->AddNew(), 0);
    }
    const std::vector<std::string> aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), ++setAside);
    const auto kept = std::find_if(aside.begin(), aside.end(),
                                   [&](const std::string& file) { return shown.message.Contains(file); });
    ASSERT_NE(kept, aside.end()) << shown.message;
    EXPECT_EQ(FileBytes(*kept), c.bytes);
    EXPECT_TRUE(shown.message.StartsWith("The printout file " + path + " could not be read: ")) << shown.message;
    // The store in its place is sound: the next start opens it without a word.
    CABReportClass again;
    EXPECT_GT(again.GetCount(), 1);
    EXPECT_EQ(again.LoadAt(again.GetCount() - 1), "Mine");
  }
}

// Where the stock store is taken from, by the resource folder the variable
// names: the source tree's resources (as a trial run from a checkout sets
// it), however written, hold no store and lead to the one the build made; a
// folder that ships a store gives it; any other folder gives its own
// (missing) store, so that the store starts empty.
TEST(StockStorePath, FollowsTheResourceFolderAndFindsTheBuiltStoreForTheSourceTree) {
  TempHome home;
  std::filesystem::create_directories(home.Path("shipping/print"));
  const std::string shipping = home.Path("shipping/print/print60.dat");
  std::filesystem::copy_file(KV_BUILT_PRINT_STOCK, shipping);
  const std::string source = KV_SOURCE_RESOURCES;
  struct Case {
    std::string folder;
    std::string stock;
  } const cases[] = {
      {source, KV_BUILT_PRINT_STOCK},
      {source + "/", KV_BUILT_PRINT_STOCK},
      {source + "/../resources", KV_BUILT_PRINT_STOCK},
      {home.Path("shipping"), shipping},
      {home.Root(), home.Root() + "print/print60.dat"},
  };
  for (const Case& c : cases) {
    setenv("KELVOR_RESOURCE_DIR", c.folder.c_str(), 1);
    EXPECT_EQ(CABPrintStore::GetStockPath(), c.stock) << c.folder;
  }
  unsetenv("KELVOR_RESOURCE_DIR");
}

}  // namespace
