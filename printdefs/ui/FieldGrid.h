#pragma once

#include "printdefs/ui/SimpleGrid.h"

class CABAddrRecTemp;
class CKelvorDocData;

// The grid of the Layout page: each cell drawn from the template (the
// field's caption between "<" and ">" with the cell's before and after
// texts) in plain or bold type; new columns 1.5 inches wide; a click on a
// column's label opens "Column Width".
class CFieldGrid : public CSimpleGrid {
 public:
  static constexpr float kDefaultColumnInches = 1.5f;

  // The book that gives the captions and the template that gives the cells;
  // neither is owned, and either may be null (empty cells).
  void SetDocument(const CKelvorDocData* document) { document_ = document; }
  void SetTemplate(CABAddrRecTemp* layout) { template_ = layout; }

  void GetCellText(std::string& text, int row, int column, wxDC& dc) override;
  // A width of 0 is the default width.
  bool InsertColumn(int width, bool scrollToEnd, bool locked) override;
  int EditColumnWidth(int column) override;

 private:
  const CKelvorDocData* document_ = nullptr;
  CABAddrRecTemp* template_ = nullptr;
};
