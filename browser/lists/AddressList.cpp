/*
 * Shows address records as a scrolled list in which rows_ keeps the id and text of each row, while
 * the full record is loaded again whenever its row is painted. RefillRows fills the list from
 * source_, and the record calls then keep it in step with single changes. Code that changes the
 * number of rows calls SyncVirtualSize afterwards, or the scroll range would no longer match. Keys
 * and mouse move the caret and selection in rows_ and end in SelectionChanged, which repaints,
 * remembers the caret's record and tells the host.
 */
#include "browser/lists/AddressList.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/strconv.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <chrono>
#include <new>
#include <utility>
#include <vector>

#include "browser/lists/ABListEditor.h"
#include "browser/lists/AddressListHost.h"
#include "core/record/Cp1252.h"
#include "core/record/UpdateHints.h"
#include "core/store/ABDatabase.h"
#include "core/ui/draw/ABDisplayFonts.h"
#include "core/ui/draw/ABUtilityDraw.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/ABReadScope.h"
#include "core/services/ABUtility.h"
#include "core/store/KelvorDocData.h"
#include "resources/StringIds.h"

namespace {

// The engine's index by name, on whose first record a reload leaves the book.
constexpr int kNameIndex = 1;
// The update hint of a changed name order.
// Text starts this far into a cell and ends this far before its end.
constexpr int kCellLeftGap = 4;
// A cell 100 pixels wide leaves 100 - 4 - 8 = 88 for its text.
constexpr int kCellRightGap = 8;

const wxCSConv& Cp1252Conv() {
  static const wxCSConv conv(wxFONTENCODING_CP1252);
  return conv;
}

// The steady clock never runs backwards, so setting the system time does not disturb the times
// given to the type-ahead.
int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The system's 50% pattern of button-face and highlight pixels, for shading
// where the scroll-bar colour is the button face.
const wxBrush& HalftoneBrush() {
  static const wxBrush brush = [] {
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    wxImage image(2, 2);
    for (int x = 0; x < 2; ++x)
      for (int y = 0; y < 2; ++y) {
        // Pixels (0,0) and (1,1) get the face colour, (1,0) and (0,1) the light one, which tiles
        // to a checkerboard.
        const wxColour& c = (x + y) % 2 ? light : face;
        image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
      }
    return wxBrush(wxBitmap(image));
  }();
  return brush;
}

}  // namespace

CABAddressList::CABAddressList(wxWindow* parent, wxWindowID id, bool withMarks)
    : wxScrolledCanvas(parent, id, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxCLIP_CHILDREN | wxTAB_TRAVERSAL),
      withMarks_(withMarks),
      rowRecord_(std::make_unique<AddrRec>()),
      rowExt_(std::make_unique<AddrRecExt>()),
      rowMarks_(std::make_unique<CardMarksRec>()),
      editor_(std::make_unique<CABListEditor>(*this, withMarks)) {
  // The record holds a plain pointer to its extension, so the list owns both buffers and keeps
  // them for its whole life.
  rowRecord_->ext = rowExt_.get();
  // An id of -1 stands for no card marks loaded; PaintRow sets it again for a row without its
  // record.
  rowMarks_->id = -1;
  // With this style wx does not erase the background, so PaintRows has to cover the whole area,
  // also below the last row.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // Otherwise the scrolled window would take the arrow and page keys to move the view, where
  // OnKeyDown moves the caret.
  DisableKeyboardScrolling();
  // One scroll unit is a pixel across and a row down. GetTopIndex, SetTopIndex and
  // MakeColumnVisible pass rows and pixels straight to wx on the strength of this.
  SetScrollRate(1, rowHeight_);
  Bind(wxEVT_PAINT, &CABAddressList::OnPaint, this);
  Bind(wxEVT_KEY_DOWN, &CABAddressList::OnKeyDown, this);
  Bind(wxEVT_CHAR, &CABAddressList::OnChar, this);
  Bind(wxEVT_LEFT_DOWN, &CABAddressList::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &CABAddressList::OnLeftDoubleClick, this);
  Bind(wxEVT_MOTION, &CABAddressList::OnMouseMove, this);
  Bind(wxEVT_SET_FOCUS, &CABAddressList::OnSetFocus, this);
  Bind(wxEVT_KILL_FOCUS, &CABAddressList::OnKillFocus, this);
  Bind(wxEVT_SIZE, &CABAddressList::OnSize, this);
  BindEditing();
}

CABAddressList::~CABAddressList() = default;

// One hook serves all the lists, and the first of them to paint with rows in it uses it up.
std::function<void()>& CABAddressList::FirstPaintHook() {
  static std::function<void()> hook;
  return hook;
}

void CABAddressList::SetFirstPaintHook(std::function<void()> hook) { FirstPaintHook() = std::move(hook); }

void CABAddressList::Attach(const AddressListSources& sources) {
  sources_ = sources;
  // Without book data there is no source: a refill then leaves the list empty and AddRecordRow
  // returns -1.
  source_ = sources.data ? std::make_unique<CAddressRowSource>(*sources.data, withMarks_) : nullptr;
  RefreshMetrics(0);
  UpdateHorizontalExtent();
}

// ---- Filling -----------------------------------------------------------------------

bool CABAddressList::RefillRows(int32_t key1, int32_t key2, int32_t key3, bool fillSmartLists, bool force) {
  SortKeys wanted{key1, key2, key3};
  // With keys_ at 1, 2, 3, a request for 7 followed by two kKeepKey values becomes 7, 2, 3.
  for (size_t k = 0; k < wanted.size(); ++k)
    if (wanted[k] == kKeepKey) wanted[k] = keys_[k];
  // A list that only holds rows added one by one was never filled: it is
  // filled whatever the keys.
  if (!force && wanted == keys_ && filled_ && GetCount() > 0) return true;
  // The editor may refuse to close. Asking before anything is changed leaves the old rows and keys
  // whole in that case.
  if (!editor_->CloseEdit(true)) return false;
  keys_ = wanted;

  wxWindowUpdateLocker noRedraw(this);
  // The old rows go before the new ones are collected, so the two sets are not in memory together.
  rows_.Clear();
  filled_ = false;
  std::vector<AddressRow> rows;
  CAddressRowSource::Fill fill = CAddressRowSource::Fill::kDone;
  bool full = false;
  if (source_) {
    try {
      rows.reserve(kMaxBookRecords);
      fill = source_->Collect(keys_, fillSmartLists ? sources_.smartLists : nullptr, rows);
    } catch (const std::bad_alloc&) {
      // The rows collected before memory ran out are still shown; the message waits until they are
      // in place.
      full = true;
    }
  }
  rows_.Assign(std::move(rows));
  filled_ = true;
  SyncVirtualSize();
  if (full) ShowMessage(kMsgListFull);
  if (fill == CAddressRowSource::Fill::kTooMany) ShowMessage(kMsgBookFull);
  // Of the three messages only this one makes the result false; the other two leave a cut-short
  // list that counts as filled.
  if (fill == CAddressRowSource::Fill::kNoMemory) {
    ShowMessage(kMsgNoMemory);
    return false;
  }
  return true;
}

bool CABAddressList::Reload(int32_t key1, int32_t key2, int32_t key3, bool fillSmartLists, bool force) {
  wxBusyCursor wait;
  const bool filled = RefillRows(key1, key2, key3, fillSmartLists, force);
  // Done even when the refill was skipped or refused, so a reload always leaves an open book on
  // the first record by name, and the derived list learns whether there was one.
  if (CABDatabase* db = Data() ? Data()->GetDatabase() : nullptr) AfterFirstRecord(*db, db->First(kNameIndex));
  SetFocus();
  rows_.SetSelected(-1, false);
  if (GetCount() > 0) {
    rows_.SelectOnly(0);
    SetTopIndex(0);
    // Used in place of SelectionChanged, so the host hears of a reload only through
    // RememberCurrentRecord, and only when the caret's record is a different one.
    FollowCaret();
  }
  Refresh();
  // Paints at once, while the busy cursor is still up, instead of waiting for the next paint
  // event.
  if (GetCount() > 0) Update();
  return filled;
}

void CABAddressList::AfterFirstRecord(CABDatabase&, bool) {}

int CABAddressList::AddRecordRow(const AddrRec& rec, const CardMarksRec* marks) {
  if (!source_) return -1;
  if (source_->IsOverLimit()) {
    ShowMessage(kMsgBookFull);
    return -1;
  }
  AddressRow row;
  row.id = rec.id;
  if (!source_->RowText(rec, marks, keys_, row.text)) return -1;
  // Stays 0 for a held row, whose real position is not known before PlaceHeldRows.
  int index = 0;
  try {
    if (holding_)
      held_.push_back(std::move(row));
    else
      index = rows_.Insert(std::move(row));
  } catch (const std::bad_alloc&) {
    ShowMessage(kMsgListFull);
    // Lack of memory is told apart from the -1 of a row that was not added; callers that test for
    // a negative result catch both.
    return -2;
  }
  if (holding_) return index;
  SyncVirtualSize();
  Refresh();
  return index;
}

void CABAddressList::PlaceHeldRows() {
  // Taken out of held_ first, so that the rows cannot be placed twice even when the insertion
  // throws. A moved-from vector has no promised content, hence the clear.
  std::vector<AddressRow> held = std::move(held_);
  held_.clear();
  try {
    rows_.InsertAll(std::move(held));
  } catch (const std::bad_alloc&) {
    ShowMessage(kMsgListFull);
  }
}

void CABAddressList::ReleaseRows() {
  holding_ = false;
  PlaceHeldRows();
  // The size and the repaint are settled once for the whole batch, where adding the rows singly
  // would do both for each of them.
  SyncVirtualSize();
  Refresh();
}

void CABAddressList::DeleteRow(int row) {
  rows_.RemoveAt(row);
  SyncVirtualSize();
  Refresh();
}

int CABAddressList::DeleteRecordRow(int32_t id) {
  // Held rows are not in rows_ yet, and the search by id would miss them. Placing them does not
  // end the hold: later rows are still held.
  if (!held_.empty()) PlaceHeldRows();
  const int row = rows_.IndexOfId(id);
  if (row >= 0) DeleteRow(row);
  return row;
}

int CABAddressList::ReplaceRecordRow(const AddrRec& rec, const CardMarksRec* marks) {
  if (!held_.empty()) PlaceHeldRows();
  const int old = rows_.IndexOfId(rec.id);
  if (old < 0 || !source_) return AddRecordRow(rec, marks);
  std::string text;
  // The same text under the same keys means the same place in the order, so the row stays and is
  // only repainted, as its other columns may have changed.
  if (source_->RowText(rec, marks, keys_, text) && text == rows_.Row(old).text) {
    RefreshRect(GetItemRect(old));
    return old;
  }
  // Deleting the row loses its state, so it is noted here and put back at the new index: a
  // selected row 4 that now sorts to 9 is selected at 9.
  const bool selected = rows_.IsSelected(old);
  const bool caret = rows_.Caret() == old;
  DeleteRow(old);
  const int row = AddRecordRow(rec, marks);
  if (row < 0) return row;
  if (selected) rows_.SetSelected(row, true);
  if (caret) rows_.SetCaret(row);
  return row;
}

bool CABAddressList::IsListed(int32_t id) const {
  // Held rows count as listed, although GetCount leaves them out until they are placed.
  return rows_.IndexOfId(id) >= 0 ||
         std::any_of(held_.begin(), held_.end(), [id](const AddressRow& row) { return row.id == id; });
}

void CABAddressList::RemovePlaceholderRows() {
  // The edit is dropped before the rows change, because removing placeholders shifts the rows
  // behind them.
  editor_->DropEdit();
  rows_.RemovePlaceholders();
  SyncVirtualSize();
  Refresh();
}

void CABAddressList::AssignRows(std::vector<AddressRow> rows, const SortKeys& keys) {
  editor_->DropEdit();
  keys_ = keys;
  rows_.Assign(std::move(rows));
  filled_ = true;
  SyncVirtualSize();
  Refresh();
}

void CABAddressList::ResetContent() {
  editor_->DropEdit();
  rows_.Clear();
  filled_ = false;
  SyncVirtualSize();
  Refresh();
}

bool CABAddressList::IsSortField(int32_t fieldId) const {
  for (int32_t key : keys_) {
    if (key == -1) continue;
    // A key may stand for a column position instead of a field. It is turned into the field that
    // column shows now, so the answer follows a changed column set.
    if (const int column = CKelvorDocData::PositionalColumn(key); column && Data()) key = Data()->GetColumnField(column);
    if (key == fieldId) return true;
  }
  return false;
}

// ---- Rows and selection ------------------------------------------------------------------

void CABAddressList::SetCaretIndex(int row) {
  rows_.SetCaret(row);
  EnsureVisible(rows_.Caret());
  SelectionChanged();
}

void CABAddressList::SetSel(int row, bool on) {
  rows_.SetSelected(row, on);
  Refresh();
}

int CABAddressList::GetCurSel() const {
  const std::vector<int> selected = rows_.SelectedRows();
  return selected.empty() ? -1 : selected.front();
}

void CABAddressList::SelectRow(int row) {
  rows_.SelectOnly(row);
  EnsureVisible(rows_.Caret());
  SelectionChanged();
}

int CABAddressList::GetTopIndex() const { return GetViewStart().y; }

// The -1 leaves the horizontal position alone.
void CABAddressList::SetTopIndex(int row) { Scroll(-1, std::max(row, 0)); }

wxRect CABAddressList::GetItemRect(int row) const {
  const wxPoint at = CalcScrolledPosition(wxPoint(0, row * rowHeight_));
  // The wider of columns and window counts: columns 600 wide in a window of 800 give a row of 800,
  // so a repaint reaches the right edge.
  return wxRect(at.x, at.y, std::max(extent_, GetClientSize().x), rowHeight_);
}

bool CABAddressList::GetCaretRect(wxRect& rect) const {
  if (!rows_.IsRow(rows_.Caret())) return false;
  rect = GetItemRect(rows_.Caret());
  return true;
}

int CABAddressList::RowAtY(int y) const {
  const int logical = CalcUnscrolledPosition(wxPoint(0, y)).y;
  // With rows 16 high and three scrolled off, y 20 is 68 in the list, and 68 / 16 gives row 4. A
  // negative position is caught first, since -5 / 16 would round to row 0.
  const int row = logical >= 0 ? logical / rowHeight_ : -1;
  return rows_.IsRow(row) ? row : -1;
}

void CABAddressList::EnsureVisible(int row) {
  if (!rows_.IsRow(row)) return;
  // Scrolls no further than needed. With top 10 and 20 rows to a page, row 5 becomes the top row,
  // while row 35 makes 35 - 20 + 1 = 16 the top and shows last.
  const int top = GetTopIndex();
  const int page = RowsPerPage();
  if (row < top)
    SetTopIndex(row);
  else if (row >= top + page)
    SetTopIndex(row - page + 1);
}

// A row cut off at the bottom does not count, and the result is at least 1 so that the page keys
// still move in a very low window.
int CABAddressList::RowsPerPage() const { return std::max(GetClientSize().y / rowHeight_, 1); }

void CABAddressList::SelectionChanged() {
  Refresh();
  FollowCaret();
  if (sources_.host) sources_.host->SelectionChanged();
}

void CABAddressList::FollowCaret() {
  const int32_t id = rows_.IdAt(rows_.Caret());
  CABDatabase* db = Data() ? Data()->GetDatabase() : nullptr;
  // A placeholder has no stored record to remember, so the book keeps the one it had.
  if (id == kPlaceholderRowId || !db) return;
  db->SetRemembered(id);
  // The host is told only when the record changes, not when the caret's row is selected again or
  // moves to another index.
  if (id == followedId_) return;
  followedId_ = id;
  if (sources_.host) sources_.host->RememberCurrentRecord(false);
}

void CABAddressList::RefreshRow(int row) {
  if (rows_.IsRow(row)) RefreshRect(GetItemRect(row));
}

// ---- Columns and scrolling ----------------------------------------------------------------

int CABAddressList::GetScrollOffset() const { return CalcUnscrolledPosition(wxPoint(0, 0)).x; }

void CABAddressList::UpdateHorizontalExtent() {
  extent_ = Data() ? Data()->GetColumnRight(Data()->GetLastColumn()) + 2 : 0;
  SyncVirtualSize();
}

void CABAddressList::SyncVirtualSize() { SetVirtualSize(extent_, GetCount() * rowHeight_); }

void CABAddressList::ReportScrollOffset() {
  const int offset = GetScrollOffset();
  // Each paint calls this, and most paints do not follow a scroll; the hook runs only for a new
  // offset.
  if (offset == reportedOffset_) return;
  reportedOffset_ = offset;
  if (offsetHook_) offsetHook_(offset);
}

int CABAddressList::ColumnAtPoint(int x, int) const { return Data() ? Data()->ColumnAtX(x + GetScrollOffset()) : -1; }

void CABAddressList::InvalidateColumn(int column) {
  int left = 0;
  int right = 0;
  if (!Data() || !Data()->GetColumnExtent(column, left, right)) return;
  // Column edges are measured from the list's left end, so the offset is taken off to reach window
  // coordinates.
  RefreshRect(wxRect(left - GetScrollOffset(), 0, right - left, GetClientSize().y));
}

void CABAddressList::MakeColumnVisible(int column) {
  int left = 0;
  int right = 0;
  if (!Data() || !Data()->GetColumnExtent(column, left, right)) return;
  const int offset = GetScrollOffset();
  const int spanLeft = offset;
  const int spanRight = offset + GetClientSize().x;
  const bool inside = left >= spanLeft && right <= spanRight;
  const bool covers = left <= spanLeft && right >= spanRight;
  // A column wider than the window that already fills it cannot be shown better, and scrolling
  // would only make it jump.
  if (inside || covers) return;
  // With 100 to 400 in view, a column from 420 to 500 scrolls to 100 + 500 - 400 = 200, its right
  // edge meeting the window's. One starting at 40 scrolls to 40.
  Scroll(left < spanLeft ? left : offset + right - spanRight, -1);
  Refresh();
  ReportScrollOffset();
}

void CABAddressList::RefreshMetrics(int hint) {
  if (hint == kHintNameOrder) {  // concerns only a row open for editing
    editor_->RefreshNameColumn();
    return;
  }
  // After a measure made while hidden, measuredFont_ is an invalid font that differs from any real
  // one, so the next call measures again.
  if (const wxFont font = ListFont(); font != measuredFont_) MeasureFont(font);
  editor_->ApplyFont();
  Refresh();
}

void CABAddressList::MeasureFont(const wxFont& font) {
  wxClientDC dc(this);
  dc.SetFont(font);
  wxCoord width = 0, height = 0, descent = 0, leading = 0;
  dc.GetTextExtent("Ag", &width, &height, &descent, &leading);
  // Never 0, because the row lookup, the page size and the painting divide by the row height.
  const int rowHeight = std::max(height + leading, 1);
  textHeight_ = dc.GetCharHeight();
  // A hidden list's measure may differ from the screen's.
  measuredFont_ = IsShownOnScreen() ? font : wxFont();
  // The row height is also the vertical scroll unit, so the scroll rate, the virtual height and
  // the editor's layout have to change with it.
  if (rowHeight != rowHeight_) {
    rowHeight_ = rowHeight;
    SetScrollRate(1, rowHeight_);
    SyncVirtualSize();
    editor_->Relayout();
  }
}

wxFont CABAddressList::ListFont() const {
  const wxFont* font = sources_.fonts ? sources_.fonts->GetListFontObject() : nullptr;
  return font && font->IsOk() ? *font : GetFont();
}

bool CABAddressList::RegisterEffect() const { return sources_.options && sources_.options->registerEffect; }

void CABAddressList::ShowMessage(int stringId) const { theUtility.MessageBoxId(stringId, wxOK, stringId); }

// ---- Painting ----------------------------------------------------------------------

void CABAddressList::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  DoPrepareDC(dc);
  wxRect area = GetUpdateRegion().GetBox();
  // The update region is in window coordinates, while DoPrepareDC has shifted drawing to list
  // coordinates.
  area.SetPosition(CalcUnscrolledPosition(area.GetPosition()));
  PaintRows(dc, area);
  ReportScrollOffset();
  // The hook is emptied before it is called, so it runs once even if it brings about another
  // paint.
  if (GetCount() > 0 && FirstPaintHook()) std::exchange(FirstPaintHook(), nullptr)();
}

CABAddressList::RowColours CABAddressList::CurrentColours() const {
  RowColours colours;
  colours.window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
  colours.windowText = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
  colours.highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  colours.highlightText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  colours.grid = wxPen(face);
  if (RegisterEffect()) {
    const wxColour scroll = wxSystemSettings::GetColour(wxSYS_COLOUR_SCROLLBAR);
    colours.shade = scroll == face ? HalftoneBrush() : wxBrush(scroll);
  }
  return colours;
}

void CABAddressList::PaintRows(wxDC& dc, const wxRect& area) {
  CABDatabase* db = Data() ? Data()->GetDatabase() : nullptr;
  const RowColours colours = CurrentColours();
  // Where the rows end and plain background begins. Without an open book or rows it stays at the
  // top, and the whole area is cleared.
  int below = area.y;
  if (db && db->IsOpen() && GetCount() > 0) {
    // With rows 16 high, an area from y 40 to 99 takes in rows 2 to 6, the partly covered ones
    // included.
    const int first = std::max(area.y / rowHeight_, 0);
    const int last = std::min(area.GetBottom() / rowHeight_, GetCount() - 1);
    dc.SetFont(ListFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // The rows painted together read their records in one read transaction;
    // the first read that finds the book locked ends the reading, so that
    // the window waits for the lock once per paint, not once per row.
    bool busy = false;
    {
      const CABReadScope reads(db);
      for (int row = first; row <= last; ++row)
        PaintRow(dc, row, wxRect(area.x, row * rowHeight_, area.width, rowHeight_), colours, busy);
    }
    // Shown once the read scope has ended, so that the book is not kept in a read transaction
    // meanwhile.
    if (busy) ShowBookBusy(*db);
    if (first <= last)
      FinishRows(dc, wxRect(area.x, first * rowHeight_, area.width, (last - first + 1) * rowHeight_), colours);
    // An area wholly below the rows must not be extended upwards: three rows of 16 end at 48, but
    // for an area from 80 this stays 80.
    below = std::max(below, (last + 1) * rowHeight_);
  }
  if (below <= area.GetBottom()) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colours.window));
    dc.DrawRectangle(area.x, below, area.width, area.GetBottom() - below + 1);
  }
}

void CABAddressList::ShowBookBusy(CABDatabase& db) {
  theUtility.SetStatusText(CABUtility::kMessagePane, db.LastErrorText());
}

void CABAddressList::PaintRow(wxDC& dc, int row, const wxRect& rect, const RowColours& colours, bool& busy) {
  ++rowsPainted_;
  const int32_t id = rows_.IdAt(row);
  CABDatabase& db = *Data()->GetDatabase();
  // The row open for editing shows the editor's working record.
  bool loaded = LoadEditedRow(row);
  if (!loaded && id != kPlaceholderRowId && !busy) {
    loaded = LoadRowRecord(db, row, id);
    // Only a locked book stops the reading. A record that fails to load for another reason blanks
    // its own row, and the next row is tried.
    busy = !loaded && db.IsBusy();
  }
  if (!loaded) {
    // A row without its record shows blank rather than another row's texts.
    CABUtility::ClearRecord(rowRecord_.get());
    rowMarks_->id = -1;
  }
  // The caret row looks selected while the list has the focus, even when Ctrl and an arrow key
  // brought the caret to an unselected row.
  const bool highlighted = rows_.IsSelected(row) || (row == rows_.Caret() && HasFocus());
  FillRowBackground(dc, row, rect, highlighted, colours);
  DrawRowCells(dc, row, rect, highlighted, colours);
}

// The column lines are drawn once down all the painted rows, not row by row,
// and the caret row's focus frame over them.
void CABAddressList::FinishRows(wxDC& dc, const wxRect& rows, const RowColours& colours) {
  if (RegisterEffect()) {
    // The line at each cell's right edge (no cell reaches another's edge).
    std::vector<int> edges;
    for (int column = 1; column <= GetColumnCount(); ++column) {
      const int left = Data()->GetColumnLeft(column);
      const int right = Data()->GetColumnRight(column);
      // Columns run from left to right, so the first one past the area ends the loop. GetRight is
      // the last pixel inside, hence the 1.
      if (left >= rows.GetRight() + 1) break;
      if (right > rows.x) edges.push_back(right - 1);
    }
    dc.SetPen(colours.grid);
    CABUtilityDraw::DrawVerticalLines(dc, edges, rows.y, rows.GetBottom() + 1);
  }
  const int caret = rows_.Caret();
  // A caret of -1 gives a negative position and so no frame. The frame spans the window, not the
  // columns, and stays in view when scrolled sideways.
  if (HasFocus() && caret * rowHeight_ >= rows.y && caret * rowHeight_ <= rows.GetBottom())
    wxRendererNative::Get().DrawFocusRect(this, dc,
                                          wxRect(GetScrollOffset(), caret * rowHeight_, GetClientSize().x, rowHeight_));
}

void CABAddressList::FillRowBackground(wxDC& dc, int row, const wxRect& rect, bool highlighted,
                                       const RowColours& colours) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  if (highlighted)
    dc.SetBrush(wxBrush(colours.highlight));
  else if (!RegisterEffect() || row % 2 == 0)
    dc.SetBrush(wxBrush(colours.window));
  else
    dc.SetBrush(colours.shade);
  dc.DrawRectangle(rect);
}

// The text colour is set only when it changes: setting it makes the drawing
// context's font again.
void CABAddressList::DrawRowCells(wxDC& dc, int row, const wxRect& rect, bool highlighted, const RowColours& colours) {
  const wxColour& textColour = highlighted ? colours.highlightText : colours.windowText;
  if (dc.GetTextForeground() != textColour) dc.SetTextForeground(textColour);
  std::string text;
  for (int column = 1; column <= GetColumnCount(); ++column) {
    const int left = Data()->GetColumnLeft(column);
    const int right = Data()->GetColumnRight(column);
    if (left >= rect.GetRight() + 1) break;
    if (right <= rect.x) continue;  // wholly left of the area
    Data()->GetColumnTextFor(rowRecord_.get(), rowMarks_.get(), column, text, false);
    DrawCell(dc, column, wxRect(left, rect.y, right - left, rect.height), text, highlighted);
  }
  // Closes the grid below the last row. DrawLine leaves out its end point, hence one pixel more on
  // the right.
  if (RegisterEffect() && row == GetCount() - 1) {
    dc.SetPen(colours.grid);
    dc.DrawLine(rect.x, rect.GetBottom(), rect.GetRight() + 1, rect.GetBottom());
  }
}

wxString CABAddressList::FitCellText(const wxDC& dc, const std::string& text, int width) {
  const wxString whole = wxString::FromUTF8(Cp1252::ToUtf8(text));
  // Most texts fit: measuring the whole text once is far cheaper than the
  // per-character measure that cutting it takes.
  if (dc.GetTextExtent(whole).x <= width) return whole;
  return wxControl::Ellipsize(whole, dc, wxELLIPSIZE_END, width, wxELLIPSIZE_FLAGS_NONE);
}

void CABAddressList::DrawCellText(wxDC& dc, const wxRect& cell, const std::string& text) const {
  const wxRect inner(cell.x + kCellLeftGap, cell.y, cell.width - kCellLeftGap - kCellRightGap, cell.height);
  if (inner.width <= 0 || text.empty()) return;
  // The text stands on the cell's bottom edge: a cell at y 32 and 16 high ends at 48, and text 13
  // high starts at 35.
  const int y = inner.GetBottom() + 1 - textHeight_;
  // Most texts fit, and are laid out once to be measured and drawn; the
  // others are cut to fit.
  if (CABUtilityDraw::DrawTextIfFits(dc, Cp1252::ToUtf8(text), inner.x, y, inner.width, inner)) return;
  CABUtilityDraw::DrawTextClipped(dc, FitCellText(dc, text, inner.width), inner.x, y, inner);
}

// ---- Keys and mouse ---------------------------------------------------------------------

void CABAddressList::OnKeyDown(wxKeyEvent& event) {
  AddressListHost* host = sources_.host;
  // Insert and Delete with Ctrl or Shift are the main window's keys of Copy,
  // Paste and Cut.
  const bool plain = !event.HasAnyModifiers();
  switch (event.GetKeyCode()) {
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT:
      if (!plain) break;
      if (host) host->AddAddress();
      return;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
      if (!plain) break;
      if (host) host->DeleteAddress();
      return;
    case WXK_F2:
      if (!plain) break;
      StartEditing();
      return;
    case WXK_SPACE:
      // A space without Ctrl is passed on and can reach OnChar as a typed character.
      if (event.ControlDown() && rows_.IsRow(rows_.Caret())) {
        rows_.Toggle(rows_.Caret());
        SelectionChanged();
        return;
      }
      break;
    default:
      if (Navigate(event)) return;
  }
  // wx makes the char event only from a key that is skipped here; without this, OnChar would see
  // no typed text.
  event.Skip();
}

bool CABAddressList::Navigate(const wxKeyEvent& event) {
  if (GetCount() == 0) return false;
  // Without a caret the keys count from row 0, so Down goes to row 1.
  const int caret = std::max(rows_.Caret(), 0);
  int target;
  switch (event.GetKeyCode()) {
    case WXK_UP:
    case WXK_NUMPAD_UP:
      target = caret - 1;
      break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
      target = caret + 1;
      break;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
      target = caret - RowsPerPage();
      break;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
      target = caret + RowsPerPage();
      break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
      target = 0;
      break;
    case WXK_END:
    case WXK_NUMPAD_END:
      target = GetCount() - 1;
      break;
    default:
      return false;
  }
  // Page Up from row 3 with 20 rows to a page gives -17, which becomes row 0; the end of the list
  // is kept to in the same way.
  target = std::clamp(target, 0, GetCount() - 1);
  // Shift is tested first, so it extends the selection even when Ctrl is down too.
  if (event.ShiftDown())
    rows_.ExtendTo(target);
  else if (event.ControlDown())
    rows_.SetCaret(target);  // moves the caret only; Ctrl+Space selects
  else
    rows_.SelectOnly(target);
  EnsureVisible(target);
  SelectionChanged();
  return true;
}

void CABAddressList::OnChar(wxKeyEvent& event) {
  AddressListHost* host = sources_.host;
  const int key = event.GetKeyCode();
  const bool enterAsTab = sources_.options && sources_.options->enterAsTab;
  const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
  // Enter acts as Tab only while a row is open and the option is set; at other times it goes to
  // the host's EditAddress.
  if (key == WXK_TAB || (enter && editor_->IsEditing() && enterAsTab)) {
    if (host) host->FocusNextPane();
    return;
  }
  if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
    if (host) host->EditAddress();
    return;
  }
  const wxChar typed = event.GetUnicodeKey();
  char byte = 0;
  const wchar_t wide[2] = {static_cast<wchar_t>(typed), 0};
  if (typed == WXK_NONE || event.HasAnyModifiers() ||
      Cp1252Conv().FromWChar(&byte, 1, wide, 1) != 1) {
    event.Skip();
    return;
  }
  const CTypeAhead::Step step = typeAhead_.Key(static_cast<unsigned char>(byte), NowMs());
  if (!step.handled) {
    event.Skip();
    return;
  }
  if (step.firstRow && GetCount() > 0) {
    rows_.SelectOnly(0);
    SetTopIndex(0);
  }
  // A match replaces the first row chosen just above, and without one the selection stays as it
  // was.
  if (const int found = step.find ? rows_.FindPrefix(typeAhead_.Buffer()) : -1; found >= 0) {
    SetTopIndex(found);
    rows_.SelectOnly(found);
  }
  SelectionChanged();
}

void CABAddressList::SelectWith(int row, bool shift, bool control) {
  if (shift)
    rows_.ExtendTo(row);
  else if (control)
    rows_.Toggle(row);
  else
    rows_.SelectOnly(row);
  SelectionChanged();
}

void CABAddressList::OnLeftDown(wxMouseEvent& event) {
  // The row editor sees the click first, and a false result ends the handling with focus and
  // selection untouched.
  if (!editor_->OnLButtonDown(event.GetPosition(), event.ControlDown())) return;
  SetFocus();
  const int row = RowAtY(event.GetY());
  // A click below the last row takes the focus but keeps the selection.
  if (row >= 0) SelectWith(row, event.ShiftDown(), event.ControlDown());
}

void CABAddressList::OnLeftDoubleClick(wxMouseEvent&) {
  if (!editor_->OnLButtonDblClk()) return;
  AddressListHost* host = sources_.host;
  // Opens the record only in browser mode and in a book that can be written to.
  if (host && host->IsBrowserMode() && !host->IsReadOnly()) host->EditAddress();
}

void CABAddressList::OnMouseMove(wxMouseEvent& event) {
  // Dragging with the left button extends the selection, as in a list box.
  // While a row is open, dragging selects nothing.
  const bool drags = event.LeftIsDown() && event.Dragging() && !editor_->IsEditing();
  const int row = drags ? RowAtY(event.GetY()) : -1;
  // Moves within the caret's row are ignored, so a drag does its work once per row crossed.
  if (row >= 0 && row != rows_.Caret()) {
    rows_.ExtendTo(row);
    EnsureVisible(row);
    SelectionChanged();
  }
  event.Skip();
}

void CABAddressList::OnSetFocus(wxFocusEvent& event) {
  if (sources_.host) sources_.host->RefreshCurrentRow();
  RefreshRow(rows_.Caret());
  // When an edit control has taken the focus, the list's own handling of the event is left out.
  if (editor_->FocusFirstControl()) return;
  event.Skip();
}

void CABAddressList::OnKillFocus(wxFocusEvent& event) {
  // The caret row's highlight and frame depend on the focus, so it is repainted when the focus
  // goes, as it is when the focus comes.
  RefreshRow(rows_.Caret());
  event.Skip();
}

void CABAddressList::OnSize(wxSizeEvent& event) {
  event.Skip();
  // The focus frame is as wide as the window, so painting only the newly uncovered strip would
  // leave its old right edge behind.
  Refresh();
  editor_->ShowEditedColumn();
}
