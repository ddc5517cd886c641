/*
 * Works out the texts of a row when it is drawn instead of storing them. DrawItemText calls
 * TextsOf, which looks up the match, has the engine load that record and reads all three texts
 * from it, so painting changes which record the shared engine holds.
 */
#include "browser/find/ReplaceConfirmList.h"

#include <wx/dc.h>

#include "browser/search/ReplaceEngine.h"
#include "browser/search/ReplaceMatchList.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "core/store/KelvorDocData.h"

namespace {

constexpr int kColumns = 3;

}  // namespace

CReplaceConfirmList::CReplaceConfirmList(wxWindow* parent, wxWindowID id, CKelvorDocData& document,
                                         CReplaceEngine& engine, const CReplaceMatchList& matches)
    : CCheckStateListBox(parent, id), document_(document), engine_(engine), matches_(matches) {}

CReplaceConfirmList::RowTexts CReplaceConfirmList::TextsOf(size_t row) const {
  int32_t id = 0;
  uint16_t fieldId = 0;
  RowTexts texts;
  // The lookup supplies the id that LoadRecord needs; if either fails, the row is drawn with three
  // empty cells.
  if (!matches_.Get(row, id, fieldId) || !engine_.LoadRecord(id)) return texts;
  document_.GetFieldTextFor(&engine_.Record(), nullptr, kFieldNameOrOrganization, texts.name, false, false, false);
  texts.now = engine_.FieldText(fieldId);
  texts.after = engine_.ReplacedText(fieldId);
  return texts;
}

// Single lines, bottom-aligned, each clipped to its third of the row.
void CReplaceConfirmList::DrawItemText(wxDC& dc, const wxRect& area, size_t n) const {
  const RowTexts texts = TextsOf(n);
  const std::string* cells[kColumns] = {&texts.name, &texts.now, &texts.after};
  // Integer division: a row 100 pixels wide gets cells of 33, and the last pixel stays unused.
  const int width = area.width / kColumns;
  for (int column = 0; column < kColumns; ++column) {
    const wxRect cell(area.x + column * width, area.y, width, area.height);
    std::string line = *cells[column];
    // Without a line break the search gives npos, and substr then keeps the whole text.
    line = line.substr(0, line.find_first_of("\r\n"));
    wxDCClipper clip(dc, cell);
    const wxString text = wxString::FromUTF8(Cp1252::ToUtf8(line));
    dc.DrawText(text, cell.x + 2, cell.GetBottom() - dc.GetTextExtent(text).y);
  }
}
