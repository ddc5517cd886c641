/*
 * Gives the grid its cell texts, a default column width and widths typed in a dialog. The cell
 * comes from the template and its caption from the document, while widths travel between pixels
 * and the dialog's unit as hundredths of an inch.
 */
#include "printdefs/ui/FieldGrid.h"

#include <wx/dc.h>

#include "core/store/KelvorDocData.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABLayoutFields.h"
#include "printdefs/ui/DlgColumnWidth.h"

void CFieldGrid::GetCellText(std::string& text, int row, int column, wxDC& dc) {
  text.clear();
  CABTemplateCell cell;
  if (!template_ || !template_->GetCell(column, row, cell)) return;
  // The font stays selected in dc on return, and DrawCell draws the text with it.
  dc.SetFont(cell.bold ? BoldFont() : PlainFont());
  const std::string before = cell.showBefore ? cell.before : std::string();
  const std::string after = cell.showAfter ? cell.after : std::string();
  if (!CABLayoutFields::ShowsCaption(cell.fieldId)) {
    text = before + after;
    return;
  }
  std::string caption;
  // Without a caption the text stays empty, before and after texts included.
  if (!document_ || !document_->GetFieldCaption(cell.fieldId, caption, true)) return;
  text = before + "<" + caption + ">" + after;
}

bool CFieldGrid::InsertColumn(int width, bool scrollToEnd, bool locked) {
  if (width == 0) width = Units().InchesToPixels(kDefaultColumnInches);
  return CSimpleGrid::InsertColumn(width, scrollToEnd, locked);
}

int CFieldGrid::EditColumnWidth(int column) {
  const int hundredths = Units().PixelsToHundredths(GetColumnWidthPixels(column));
  CDlgColumnWidth dialog(this, IsMetric());
  dialog.SetWidth(CABGridUnits::DialogValue(hundredths, IsMetric()));
  // 0 makes the header's TypeWidth leave the column alone.
  if (dialog.ShowModal() != wxID_OK) return 0;
  return Units().HundredthsToPixels(CABGridUnits::TypedToHundredths(dialog.GetWidth(), IsMetric()));
}
