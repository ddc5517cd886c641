// Every shipped spreadsheet names, in each column, a field that the Column
// Order page offers: a field the page cannot show would appear as an empty
// list and be stored back as the book's own column on Save.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "printcustom/ColumnOrderChoices.h"
#include "printdefs/ABBaseReportDef.h"
#include "printdefs/ABPrintStore.h"
#include "printdefs/ABReportKinds.h"
#include "tests/support/TempHome.h"

namespace {

TEST(StockSpreadsheets, EveryColumnNamesAFieldTheColumnOrderPageOffers) {
  TempHome home;
  unsetenv("KELVOR_RESOURCE_DIR");
  ASSERT_EQ(CABPrintStore::GetStockPath(), KV_BUILT_PRINT_STOCK);
  ASSERT_TRUE(std::filesystem::exists(KV_BUILT_PRINT_STOCK));
  const std::vector<int> offered = ColumnOrderChoices::OfferedFields();

  CABSpreadSheetClass spreadsheets;
  ASSERT_GT(spreadsheets.GetCount(), 0);
  for (int position = 0; position < spreadsheets.GetCount(); ++position) {
    SCOPED_TRACE(spreadsheets.LoadAt(position));
    for (int column = 0; column < kDefColumnFields; ++column) {
      int32_t field = 0;
      ASSERT_TRUE(spreadsheets.GetColumnField(column, field));
      const bool special = field == kColumnNone || field == kColumnCurrent;
      EXPECT_TRUE(special || std::ranges::find(offered, field) != offered.end())
          << "column " << column << " field " << field;
    }
  }
}

}  // namespace
