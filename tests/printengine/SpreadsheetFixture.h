#pragma once

// A spreadsheet job: the print-job fixture with a saved spreadsheet
// definition of the test's columns.

#include <string>
#include <vector>

#include "printdefs/ABReportKinds.h"
#include "tests/printengine/PrintJobFixture.h"

class SpreadsheetFixture : public PrintJobFixture {
 protected:
  static constexpr int kNone = -2;

  // How the sheet looks besides its columns.
  struct SheetLook {
    int lineStyle = 1;
    int rows = 0;
    std::string title = "Sheet";
    int orientation = 0;  // 0 portrait, 1 landscape
  };

  // Writes a spreadsheet of these column fields and makes it the job's.
  static void UseSpreadsheet(const std::vector<int>& fields, const SheetLook& look) {
    CABSpreadSheetClass def;
    def.SetName("Test Sheet");
    def.SetPaperName("Letter 8 1/2 x 11 in");
    def.SetOrientation(look.orientation);
    def.SetRows(look.rows);
    def.SetMargins(0.5f, 0.5f, 0.5f, 0.5f);
    def.SetTextFont(10, "Arial", 0, 0);
    def.SetTitleFont(14, "Arial", 1, 0);
    def.SetTitle(1, 0.3f, look.title.c_str());
    def.SetFooter(1, 0.3f, "Page %p");
    for (int column = 0; column < kDefColumnFields; ++column)
      def.SetColumnField(column, column < static_cast<int>(fields.size()) ? fields[static_cast<size_t>(column)]
                                                                           : kNone);
    def.SetLineStyle(look.lineStyle);
    const int position = def.AddNew();
    ASSERT_GE(position, 0);
    thePrintJob.printKind = kPrintKindSpreadsheet;
    thePrintJob.definitionIndex = position;
  }
  static void UseSpreadsheet(const std::vector<int>& fields, int lineStyle = 1, int rows = 0) {
    SheetLook look;
    look.lineStyle = lineStyle;
    look.rows = rows;
    UseSpreadsheet(fields, look);
  }

  std::string Caption(int field) {
    std::string caption;
    doc_.GetFieldCaption(field, caption, false);
    return caption;
  }
};
