/*
 * Edits one row of an address list in place, inside boxes laid over the cell of one column.
 * Opening a row loads its record into a working copy; text boxes and year check boxes are filled
 * from that copy and committed back into it. Leaving the row hands the copy to the host, which
 * stores it, and the editor then finds its row again by record id. Keys, mouse clicks and a
 * one-shot timer all end in the same few opening, committing and closing calls. A commit checks
 * the boxes, then writes them, then saves, so a refusal leaves the row open.
 */
#include "browser/lists/ABListEditor.h"

#include <wx/settings.h>
#include <wx/textentry.h>
#include <wx/utils.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <memory>
#include <string>

#include "browser/lists/ABColumnHeader.h"
#include "browser/lists/ABListButton.h"
#include "browser/lists/ABListEditPanel.h"
#include "browser/lists/ABListSmartEdit.h"
#include "browser/lists/AddressListHost.h"
#include "browser/lists/ColumnSubFieldTable.h"
#include "browser/lists/DlgInvalidAddress.h"
#include "core/record/CardMark.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "core/store/ABDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/BookEdits.h"
#include "core/store/KelvorDocData.h"
#include "core/ui/draw/ABDisplayFonts.h"
#include "entry/controls/SmartListAttach.h"

namespace {

constexpr const char* kSaveQuestion =
    "Do you want to save changes to this address?\nCaution: 'No' removes all current changes to this address.";
// A year cell's check box is centred in the cell, at least a square this
// big.
constexpr int kYearBox = 12;
// A single text box starts this far into its cell.
constexpr int kSingleIndent = 2;
// Texts are stored up to this many characters.
constexpr size_t kLongestText = 99;
// Without a system double-click time.
constexpr int kDefaultDoubleClickMs = 500;

// Relies on the year fields being numbered without gaps from kFieldSent1994 to kFieldReceived2003.
// StoreYearMark works out the year and the half of the mark from the distance to the first of
// them.
bool IsYearField(int field) { return field >= kFieldSent1994 && field <= kFieldReceived2003; }

// A field whose text a commit can store (the composed fields, the note and
// the last-modified date have no place a text box could write).
bool IsStoredField(int field) {
  const FieldStore store = GetFieldPlace(field).store;
  return field != kFieldLastModified && (store == FieldStore::Main || store == FieldStore::MainDate || store == FieldStore::Ext);
}

// A field whose maxLength is 31 takes 30 characters. A field without an entry in the table, or
// with a maxLength of 1 or less, takes kLongestText.
int MaxTextLength(int field) {
  // The event dates take the length of a birthday text.
  const int lengthField = field == kFieldEvent1Date || field == kFieldEvent2Date ? kFieldChild1Birthday : field;
  const FieldInfo* info = GetFieldInfo(lengthField);
  return info && info->maxLength > 1 ? info->maxLength - 1 : static_cast<int>(kLongestText);
}

bool IsNameField(int field) {
  return field == kFieldNameOrOrganization || field == kFieldName || field == kFieldSpouseName;
}

}  // namespace

// The timer names the list as its owner, so its event reaches the list under kStartTimerId and the
// list has to pass it on to OnTimer.
CABListEditor::CABListEditor(CABAddressList& list, bool cardTracker)
    : list_(list),
      yearBox_(kYearBox, kYearBox),
      clickTimer_(&list, kStartTimerId),
      working_(std::make_unique<AddrRec>()),
      workingExt_(std::make_unique<AddrRecExt>()),
      workingMarks_(std::make_unique<CardMarksRec>()),
      cardTracker_(cardTracker) {
  std::memset(static_cast<AddrRecImage*>(working_.get()), 0, sizeof(AddrRecImage));
  std::memset(workingExt_.get(), 0, sizeof(AddrRecExt));
  std::memset(workingMarks_.get(), 0, sizeof(CardMarksRec));
  // The record reaches its extension through this pointer, while workingExt_ keeps the ownership.
  // Both buffers live as long as the editor.
  working_->ext = workingExt_.get();
  workingMarks_->id = -1;
}

CABListEditor::~CABListEditor() = default;

// The sources hold pointers the editor only borrows. Until a data object is set here, BeginEdit
// refuses every row.
void CABListEditor::Init(CABColumnHeader* header, const AddressListSources& sources) {
  header_ = header;
  sources_ = sources;
}

CABDatabase* CABListEditor::Db() const { return Data() ? Data()->GetDatabase() : nullptr; }

// ---- Opening ---------------------------------------------------------------------------------

bool CABListEditor::LoadRow(int row) {
  // Replaces all state of the row before, including its unsaved commits, so that row has to be
  // stored or given up first. The blank copy made here is also what a new row starts from.
  const int32_t id = list_.GetItemData(row);
  newRecord_ = id == kPlaceholderRowId;
  CBookEdits::BlankAddress(*working_, workingMarks_.get());
  dirty_ = false;
  committed_ = false;
  changedFields_.clear();
  // A placeholder row has nothing to read, and a list without a database opens on the blank record
  // as well.
  if (newRecord_ || !Db()) return true;
  // An address without a side record keeps the blank marks; a record or
  // marks that cannot be read leave the row closed, with the reason shown.
  if (Db()->LoadRecordInto(id, working_.get()) &&
      (!cardTracker_ || working_->cardMarksId < 0 || Db()->LoadCardMarksInto(id, workingMarks_.get())))
    return true;
  Db()->ShowLastError();
  return false;
}

// Opens a cell, or moves the open editor to another one. Within the same row the working copy is
// kept, so earlier commits show in the new boxes; another row is stored first and then replaced by
// a fresh load.
bool CABListEditor::BeginEdit(int row, int column) {
  if (row < 0 || row >= list_.GetCount() || !Data()) return false;
  if (IsEditing()) {
    const bool otherRow = row != editRow_;
    const int32_t target = list_.GetItemData(row);
    // The target's id is read before this call because a changed name can re-sort the list. If row
    // 7 is clicked and the save moves the open row from 2 to 9, the clicked address is now on row
    // 6.
    if (!EndEdit(otherRow)) return false;
    // Storing the open row may have moved the rows: the target is found again.
    if (otherRow && target != kPlaceholderRowId) row = list_.FindRowOfId(target);
    if (row < 0) return false;
  }
  if (row != editRow_ && !LoadRow(row)) {
    // The row before was stored (or never changed): nothing is lost.
    DropEdit();
    return false;
  }
  // The new boxes are complete before the old ones are given up, so a failure here leaves the open
  // cell as it was.
  std::vector<wxWindow*> made;
  CABListEditPanel* panel = nullptr;
  if (!CreateControls(row, column, made, panel)) return false;
  DestroyControls();
  controls_ = std::move(made);
  panel_ = panel;
  editRow_ = row;
  editColumn_ = column;
  // Bringing the column into view can change the scroll offset the boxes were placed with, so
  // Relayout has to come after it.
  ShowEditedColumn();
  Relayout();
  FocusFirstControl();
  assert(IsEditing() && editRow_ >= 0);  // open
  return true;
}

// Works out the boxes from the current column widths, scroll offset and row position.
// CreateControls and Relayout both use it, so new and moved boxes follow the same rules.
std::vector<CABListEditor::SubFieldPlace> CABListEditor::PlaceSubFields(int row, int column) const {
  const int field = Data()->GetColumnField(column);
  int left = 0, right = 0;
  Data()->GetColumnExtent(column, left, right);
  const wxRect rowRect = list_.GetItemRect(row);
  // Column extents do not include scrolling. A column from 300 to 420 with the list scrolled by 50
  // gives a cell at x 250, 120 wide.
  const wxRect cell(left - list_.GetScrollOffset(), rowRect.y, right - left, rowRect.height);
  std::vector<SubFieldPlace> places;
  if (ColumnSubFieldTable::HasLayout(field)) {
    // Without options the last name comes first.
    const bool lastFirst = !sources_.options || sources_.options->lastFirst;
    const std::vector<ColumnSubField> subs = ColumnSubFieldTable::Of(field, lastFirst);
    const int charWidth = sources_.fonts ? sources_.fonts->GetMaxCharWidth() : list_.GetCharWidth();
    const std::vector<int> widths = ColumnSubFieldTable::Widths(subs, cell.width, charWidth);
    // Sub-fields lie edge to edge: widths of 40 and 80 in a cell at x 250 put the boxes at 250 and
    // 290. Widths must return one entry for each sub-field.
    int x = cell.x;
    for (size_t i = 0; i < subs.size(); ++i) {
      places.push_back({subs[i].field, wxRect(x, cell.y, widths[i], cell.height), subs[i].caption});
      x += widths[i];
    }
  } else if (IsYearField(field)) {
    places.push_back({field, YearBoxIn(cell), ""});
  } else {
    places.push_back({field, wxRect(cell.x + kSingleIndent, cell.y, cell.width - kSingleIndent, cell.height), ""});
  }
  return places;
}

wxRect CABListEditor::YearBoxIn(const wxRect& cell) const {
  // A cell at (250, 40) that is 100 by 20 has its centre at (300, 50), so a 12 by 12 box starts at
  // (294, 44). Given a rectangle it returned earlier, it finds the same centre again, which lets a
  // box grow in place.
  const wxPoint centre(cell.x + cell.width / 2, cell.y + cell.height / 2);
  return wxRect(wxPoint(centre.x - yearBox_.x / 2, centre.y - yearBox_.y / 2), yearBox_);
}

bool CABListEditor::CreateControls(int row, int column, std::vector<wxWindow*>& made, CABListEditPanel*& panel) {
  const std::vector<SubFieldPlace> places = PlaceSubFields(row, column);
  std::vector<wxString> captions;
  for (const SubFieldPlace& place : places) {
    wxWindow* control = MakeControl(place);
    if (!control) {
      for (wxWindow* window : made) window->Destroy();
      made.clear();
      return false;
    }
    made.push_back(control);
    captions.emplace_back(place.caption);
  }
  // The strip gets its own copy of the box list and is kept out of made. The count IsEditing
  // returns is therefore the number of sub-fields alone.
  if (made.size() >= 2) panel = new CABListEditPanel(&list_, made, captions);
  return true;
}

// Takes the text from the working copy and not from the database, so a cell opened again shows
// what was committed but not yet stored.
wxWindow* CABListEditor::MakeControl(const SubFieldPlace& place) {
  std::string text;
  Data()->GetFieldTextFor(working_.get(), workingMarks_.get(), place.field, text, false, false, false);
  if (IsYearField(place.field)) {
    auto* box = new CABListButton(&list_, *this, place.field, place.rect);
    // The box takes the room its theme draws it in: squeezed into less, the
    // toolkit draws it cut and complains on the error output.
    yearBox_.IncTo(box->GetBestSize());
    // The place was computed before yearBox_ may have grown, so the box is centred again at its
    // new size.
    box->SetSize(YearBoxIn(place.rect));
    // A year field counts as checked when its text is not empty.
    box->SetValue(!text.empty());
    return box;
  }
  // A field that a commit could not store is shown read-only, so nothing can be typed there and
  // then lost.
  const long style = wxBORDER_SIMPLE | (IsStoredField(place.field) ? 0 : wxTE_READONLY);
  auto* edit = new CABListSmartEdit(&list_, *this, place.field, place.rect, style);
  const wxFont* font = sources_.fonts ? sources_.fonts->GetListFontObject() : nullptr;
  if (font && font->IsOk()) edit->SetFont(*font);
  edit->ShowText(text);
  edit->SetMaxLength(static_cast<unsigned long>(MaxTextLength(place.field)));
  if (sources_.smartLists) AttachSmartList(edit->GetMatch(), *sources_.smartLists, place.field);
  if (sources_.options) edit->SetMatch(&edit->GetMatch(), *sources_.options);
  return edit;
}

// The boxes go once the event that closed them is over: a box may be
// closing itself from its own key handler. They are the list's children, so
// a list destroyed first takes them (and the queued call) with it.
void CABListEditor::DestroyControls() {
  // The list of boxes is emptied before a window is touched, so the editor reads as closed at once
  // although the windows still exist.
  std::vector<wxWindow*> gone = std::move(controls_);
  controls_.clear();
  if (panel_) gone.push_back(panel_);
  panel_ = nullptr;
  if (gone.empty()) return;
  for (wxWindow* window : gone) window->Hide();
  // The lambda holds its own copy of the pointers and does not use the editor, which may already
  // have new boxes by the time it runs.
  list_.CallAfter([gone] {
    for (wxWindow* window : gone) window->Destroy();
  });
}

// ---- Committing --------------------------------------------------------------------------------

bool CABListEditor::AnyChanged() const {
  for (wxWindow* control : controls_) {
    if (auto* edit = dynamic_cast<CABListSmartEdit*>(control); edit && edit->IsChanged()) return true;
    if (auto* box = dynamic_cast<CABListButton*>(control); box && box->IsChanged()) return true;
  }
  return false;
}

// Has to pass before StoreControls runs, since that writes box by box and could otherwise stop
// halfway. Only changed date boxes are parsed: an old text that is no valid date does not block
// the row as long as it is left alone. The refused box gets the focus.
bool CABListEditor::ValidateControls() {
  for (wxWindow* control : controls_) {
    auto* edit = dynamic_cast<CABListSmartEdit*>(control);
    if (!edit || !edit->IsChanged() || edit->GetValueType() != kValueDate) continue;
    uint8_t day = 0, month = 0;
    int16_t year = 0;
    if (!theUtility.ParseDate(edit->GetText1252().c_str(), day, month, year, true)) {
      edit->SetFocus();
      return false;
    }
  }
  return true;
}

// Clears each box's changed flag once its value is in the working copy, so a second commit of the
// same boxes writes nothing.
void CABListEditor::StoreControls() {
  for (wxWindow* control : controls_) {
    if (auto* edit = dynamic_cast<CABListSmartEdit*>(control); edit && edit->IsChanged()) {
      // The text is brought into its final form before it is read, so the record gets the
      // reformatted value and not the typed one.
      edit->Reformat();
      CABDatabase::SetFieldIn(edit->GetField(), edit->GetText1252().substr(0, kLongestText).c_str(), working_.get());
      // Each field is noted once, however often it is edited. TakeStoredRecord goes through this
      // list to put the row's changes onto a newer stored record.
      if (std::find(changedFields_.begin(), changedFields_.end(), edit->GetField()) == changedFields_.end())
        changedFields_.push_back(edit->GetField());
      edit->SetChanged(false);
      dirty_ = committed_ = true;
    } else if (auto* box = dynamic_cast<CABListButton*>(control); box && box->IsChanged()) {
      // Year marks are not noted in changedFields_, because SaveRow passes the marks on as a
      // whole, apart from the record.
      StoreYearMark(box->GetField(), box->GetValue());
      box->SetChanged(false);
      dirty_ = committed_ = true;
    }
  }
}

void CABListEditor::StoreYearMark(int field, bool checked) {
  const int cardList = Data()->GetCardList();
  if (!Db() || cardList < 0) return;
  // Each year has two fields in a row, sent and then received. The field 5 places after
  // kFieldSent1994 gives 5 / 2 = 2, so kFirstCardYear + 2, and the remainder 1 makes it the
  // received half.
  const int year = kFirstCardYear + (field - kFieldSent1994) / 2;
  const char half = (field - kFieldSent1994) % 2 == 0 ? CardMark::kSent : CardMark::kReceived;
  // Sent and received share one mark, so the current one is read first and only this box's half is
  // added or removed.
  const char current = Db()->GetCardMark(cardList, year, workingMarks_.get());
  Db()->SetCardMark(cardList, year, checked ? CardMark::With(current, half) : CardMark::Without(current, half),
                    workingMarks_.get());
}

// Without save the changes stay in the working copy and dirty_ remembers them, so a later call
// with save stores them even if no box has changed since.
bool CABListEditor::EndEdit(bool save) {
  if (!IsEditing()) return true;
  if (!ValidateControls()) return false;
  const bool changed = AnyChanged();
  StoreControls();
  if (!save || !(dirty_ || changed)) return true;
  // The name is checked only when the row is to be stored. A new row can therefore be filled in
  // any column order and stay nameless while moving between its cells.
  if (!CABUtility::RecordHasName(working_.get())) return RefuseNameless();
  return SaveRow();
}

// Returns false for both answers, so the caller gives up its move: either the row stays open for
// correction, or it has been deleted.
bool CABListEditor::RefuseNameless() {
  if (CDlgInvalidAddress::Ask(wxGetTopLevelParent(&list_))) return false;
  // The row number is kept because DropEdit resets editRow_, and the boxes have to go before the
  // row under them does. The row is selected next because the host deletes the selection.
  const int row = editRow_;
  DropEdit();
  list_.SelectRow(row);
  if (sources_.host)
    sources_.host->DeleteSelected(false);
  else
    list_.DeleteRow(row);
  return false;
}

// If the row changed the name while another pane stored a new note, the result holds both: the
// stored record is the base and only the fields in changedFields_ are laid over it. A separate
// buffer is needed because rec supplies those texts and is overwritten only at the end.
void CABListEditor::TakeStoredRecord(const AddrRec& stored, AddrRec& rec) const {
  const auto merged = std::make_unique<AddrRecBuffer>();
  CABDatabase::CopyRecord(&merged->rec, &stored);
  for (const int field : changedFields_) {
    std::string text;
    Data()->GetFieldTextFor(&rec, nullptr, field, text, false, false, false);
    CABDatabase::SetFieldIn(field, text.c_str(), &merged->rec);
  }
  CABUtility::CopyRecordParts(&rec, &merged->rec);
}

// The change flags are cleared only after the book took the record, so a refused save can be tried
// again with nothing forgotten.
bool CABListEditor::SaveRow() {
  AddressListHost* host = sources_.host;
  if (!host || !Db()) return false;
  CardMarksRec* marks = cardTracker_ ? workingMarks_.get() : nullptr;
  const auto merge = [this](const AddrRec& stored, AddrRec& rec) { TakeStoredRecord(stored, rec); };
  // A new record has no stored version to merge with, so only an existing one is given the merge
  // step.
  if (newRecord_ ? !SaveNewRow(*host, marks) : !host->SaveEditedRow(*working_, marks, merge)) return false;
  dirty_ = committed_ = false;
  changedFields_.clear();
  // The working copy is the record as stored (with its date and ids), and
  // the editor follows its row to wherever the order put it.
  editRow_ = list_.FindRowOfId(working_->id);
  // The record is stored but the list has no row for it, so the editor closes. This still counts
  // as success, and callers have to check IsEditing before they go on using the row.
  if (editRow_ < 0) {
    DropEdit();
    return true;
  }
  Relayout();
  return true;
}

// The placeholder row leaves before the record is added, so that the row
// the view selects for it is where the view put it; the list's only row
// stays until then. When the book refuses the record, the placeholder comes
// back and stays open as it was. The row then stands for the record added:
// later commits update it.
bool CABListEditor::SaveNewRow(AddressListHost& host, CardMarksRec* marks) {
  const bool onlyRow = list_.GetCount() <= 1;
  if (!onlyRow) list_.DeleteRow(editRow_);
  if (!host.SaveNewRecord(*working_, marks)) {
    // editRow_ has not changed since the deletion, so the placeholder returns to its old position
    // under the boxes that are still open.
    if (!onlyRow) list_.InsertPlaceholderAt(editRow_);
    Relayout();
    return false;
  }
  // Looked up by id because adding the record may have moved the placeholder from its old
  // position.
  if (onlyRow) list_.DeleteRow(list_.FindRowOfId(kPlaceholderRowId));
  newRecord_ = false;
  return true;
}

// ---- Closing ---------------------------------------------------------------------------------------

bool CABListEditor::CloseEdit(bool save) {
  // A row can be set without boxes, as AddIntoList does for a moment, so both are tested.
  if (!IsEditing() && editRow_ < 0) return true;  // nothing open
  if (save && !EndEdit(true)) return false;
  const int row = editRow_;
  DestroyControls();
  // With no row set, the next BeginEdit loads its record afresh. This is what discards the commits
  // in the working copy when closing without save.
  editRow_ = -1;
  assert(!IsEditing());  // closed
  list_.SetFocus();
  // The boxes may have covered the row's text. A row scrolled off above the top needs no
  // repainting.
  if (!save && row >= list_.GetTopIndex()) list_.RefreshRect(list_.GetItemRect(row));
  return true;
}

// Also cancels a waiting slow click, which could otherwise open a cell after the rows have
// changed. Unlike CloseEdit it does not move the focus to the list.
void CABListEditor::DropEdit() {
  clickTimer_.Stop();
  DestroyControls();
  editRow_ = -1;
  assert(!IsEditing());  // closed
}

bool CABListEditor::AddIntoList() {
  if (!EndEdit(true)) return false;
  // The new row goes in at the open row, else at the caret, else at the first row shown. editRow_
  // is read after EndEdit because storing can move the row.
  int row = editRow_;
  if (row < 0) row = list_.GetCaretIndex();
  if (row < 0) row = list_.GetTopIndex();
  DestroyControls();
  row = list_.InsertPlaceholderAt(row);
  list_.SelectRow(row);
  editRow_ = -1;
  // The row is loaded here and set as the edited one, so MoveEdit starts from it and BeginEdit
  // does not load it a second time.
  LoadRow(row);
  editRow_ = row;
  if (MoveEdit(kFirstColumn)) {
    // Only dirty_ is set. Leaving the new row untouched therefore still runs the name check, while
    // Esc, which looks at committed_, removes it without asking.
    dirty_ = true;
    return true;
  }
  list_.DeleteRow(row);
  editRow_ = -1;
  return false;
}

// ---- Moving --------------------------------------------------------------------------------------------

bool CABListEditor::MoveEdit(int direction) {
  // While nothing is open, only the moves to the first and last column can open a cell; the others
  // have no starting point.
  if (!IsEditing() && direction != kFirstColumn && direction != kLastColumn) return true;
  // A closed editor starts from the first selected row, or from the first row shown when none is
  // selected.
  int row = editRow_;
  if (row < 0 && list_.GetSelCount() > 0) row = list_.GetSelItems().front();
  if (row < 0 && list_.GetCount() > 0) row = list_.GetTopIndex();
  if (row < 0 || row >= list_.GetCount()) return false;
  int column = IsEditing() ? editColumn_ : 0;
  switch (direction) {
    case kPreviousColumn:
      --column;
      break;
    case kNextColumn:
      ++column;
      break;
    case kRowAbove:
      if (row == 0) return false;
      --row;
      break;
    case kRowBelow:
      if (row == list_.GetCount() - 1) return false;
      ++row;
      break;
    case kFirstColumn:
      column = 1;
      break;
    default:
      column = ColumnCount();
      break;
  }
  // Columns count from 1. With five columns, the next one after column 5 is 6, which fails this
  // test and closes the row instead.
  if (column >= 1 && column <= ColumnCount()) {
    if (!BeginEdit(row, column)) return false;
    if (direction == kRowAbove || direction == kRowBelow) {
      // editRow_ is used and not row, since storing the row just left may have moved the target.
      list_.SelectRow(editRow_);
      Relayout();
    }
    return true;
  }
  // The result is reversed on purpose: false tells KeyDown that the row was left and the list may
  // have the key, true that the close was refused and the key is used up.
  return !CloseEdit(true);
}

// Stepping between boxes of one cell commits nothing. With three boxes, Tab in the first goes to
// the second, and Tab in the third goes on to MoveEdit. Going back into the previous column lands
// on its first box.
bool CABListEditor::MoveFocus(int direction) {
  const int index = ControlIndex(wxWindow::FindFocus());
  if (index >= 0 && (direction == kPreviousColumn || direction == kNextColumn)) {
    const int next = index + (direction == kNextColumn ? 1 : -1);
    if (next >= 0 && next < IsEditing()) {
      controls_[static_cast<size_t>(next)]->SetFocus();
      return true;
    }
  }
  return MoveEdit(direction);
}

int CABListEditor::ControlIndex(const wxWindow* window) const {
  const auto found = std::find(controls_.begin(), controls_.end(), window);
  return found == controls_.end() ? -1 : static_cast<int>(found - controls_.begin());
}

// A focused check box also gives true although no text action runs, so the command counts as used
// by the editor.
bool CABListEditor::OnFocusedText(void (*action)(wxTextEntry&)) {
  wxWindow* focus = wxWindow::FindFocus();
  if (ControlIndex(focus) < 0) return false;
  if (auto* text = dynamic_cast<wxTextEntry*>(focus)) action(*text);
  return true;
}

bool CABListEditor::CutFocused() {
  return OnFocusedText([](wxTextEntry& text) { text.Cut(); });
}

bool CABListEditor::CopyFocused() {
  return OnFocusedText([](wxTextEntry& text) { text.Copy(); });
}

bool CABListEditor::PasteFocused() {
  return OnFocusedText([](wxTextEntry& text) {
    if (text.CanPaste()) text.Paste();
  });
}

bool CABListEditor::SelectAllFocused() {
  return OnFocusedText([](wxTextEntry& text) { text.SelectAll(); });
}

bool CABListEditor::IsControl(const wxWindow* window) const {
  // The caption strip belongs to the editor but is no box, so it has no index and is compared
  // separately.
  return window && (ControlIndex(window) >= 0 || window == panel_);
}

// ---- Mouse and timer ------------------------------------------------------------------------------------

bool CABListEditor::OnLButtonDown(const wxPoint& point, bool control) {
  if (list_.GetSelCount() == 1) {
    const int row = point.x > 0 && point.y > 0 ? list_.RowAtY(point.y) : -1;
    if (row < 0) return false;
    // A click on another row stores the open one first. If that is refused, the list does not get
    // the click and the selection stays.
    if (IsEditing() && row != editRow_ && !EndEdit(true)) return false;
  }
  wxRect caret;
  // A click on the caret cell of the only selected row may be the start of a double-click. Opening
  // waits for the double-click time, in which OnLButtonDblClk can cancel it; if the timer cannot
  // start, the cell opens at once.
  if (list_.GetSelCount() == 1 && !control && list_.GetCaretRect(caret) && caret.Contains(point)) {
    clickPoint_ = point;
    const int interval = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    if (!clickTimer_.StartOnce(interval > 0 ? interval : kDefaultDoubleClickMs)) OnTimer();
    return true;
  }
  // A click away from the open row keeps what was typed in it.
  return !IsEditing() || CloseEdit(true);
}

void CABListEditor::OnTimer() {
  clickTimer_.Stop();
  wxRect caret;
  // The selection or the scroll position may have changed during the wait, so the conditions of
  // the click are tested again.
  if (list_.GetSelCount() != 1 || wxGetKeyState(WXK_CONTROL) || !list_.GetCaretRect(caret) ||
      !caret.Contains(clickPoint_))
    return;
  const int row = list_.RowAtY(clickPoint_.y);
  if (row < 0) {
    DropEdit();
    return;
  }
  BeginEdit(row, list_.ColumnAtPoint(clickPoint_.x, clickPoint_.y));
}

// False keeps the list from acting on the double-click while the open row holds a value or a
// record that was refused.
bool CABListEditor::OnLButtonDblClk() {
  clickTimer_.Stop();
  if (!IsEditing()) return true;
  if (!EndEdit(true)) return false;
  DropEdit();
  return true;
}

// ---- Layout -------------------------------------------------------------------------------------------------

void CABListEditor::Relayout() {
  if (!IsEditing() || editRow_ < 0) return;
  const std::vector<SubFieldPlace> places = PlaceSubFields(editRow_, editColumn_);
  // The boxes go back to the places computed from the columns, which drops widths dragged in the
  // caption strip. The strip comes last because it takes its extents from the boxes.
  for (size_t i = 0; i < controls_.size() && i < places.size(); ++i) {
    controls_[i]->SetSize(places[i].rect);
    controls_[i]->Refresh();
  }
  PlacePanel();
}

void CABListEditor::PlacePanel() {
  if (panel_) panel_->PlaceAt(list_.GetRowHeight(), editRow_ != list_.GetTopIndex());
}

void CABListEditor::OnColumnResized(int column) {
  // Only the resized column and those after it move. With column 2 open, resizing column 4 changes
  // nothing, while resizing column 1 shifts the boxes.
  if (IsEditing() && editColumn_ >= column) Relayout();
}

void CABListEditor::RefreshNameColumn() {
  // Opening the same cell again commits the boxes first, so typed names survive and reappear in
  // the new order.
  if (IsEditing() && IsNameField(Data()->GetColumnField(editColumn_))) BeginEdit(editRow_, editColumn_);
}

void CABListEditor::ApplyFont() {
  const wxFont* font = sources_.fonts ? sources_.fonts->GetListFontObject() : nullptr;
  for (wxWindow* control : controls_)
    if (font && font->IsOk() && dynamic_cast<CABListSmartEdit*>(control)) control->SetFont(*font);
  if (panel_) panel_->RefreshFont();
}

bool CABListEditor::FocusFirstControl() {
  if (controls_.empty()) return false;
  controls_.front()->SetFocus();
  return true;
}

void CABListEditor::ShowEditedColumn() {
  if (IsEditing()) list_.MakeColumnVisible(editColumn_);
}

// ---- Keys ---------------------------------------------------------------------------------------------------

bool CABListEditor::OnControlKey(wxKeyEvent& event, wxWindow* control) {
  if (event.GetEventType() == wxEVT_KEY_DOWN) return KeyDown(event, control);
  // A character typed into a box: its column comes into view.
  ShowEditedColumn();
  return false;
}

// True keeps the key from the box itself; false lets the box handle it as usual text input.
bool CABListEditor::KeyDown(wxKeyEvent& event, wxWindow* control) {
  const int key = event.GetKeyCode();
  const bool enterAsTab = sources_.options && sources_.options->enterAsTab;
  switch (key) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      if (!enterAsTab) {
        PassToList(WXK_RETURN, false);
        return true;
      }
      [[fallthrough]];
    case WXK_TAB:
      // The list gets the key only when the move closed the row. When a value was refused the row
      // is still open, and the key ends here.
      if (!MoveFocus(event.ShiftDown() ? kPreviousColumn : kNextColumn) && !IsEditing()) PassToList(key, event.ShiftDown());
      return true;
    case WXK_ESCAPE:
      EscapeRow();
      return true;
    case WXK_SPACE:
      if (!event.ControlDown()) return false;
      CloseEdit(true);
      return true;
    case WXK_UP:
    case WXK_DOWN:
      // Plain arrows change the row, while with Ctrl they step through the box's own suggestions.
      // A check box has none, but the key is used up all the same.
      if (!event.ControlDown()) {
        MoveEdit(key == WXK_UP ? kRowAbove : kRowBelow);
      } else if (auto* edit = dynamic_cast<CABListSmartEdit*>(control)) {
        if (key == WXK_UP)
          edit->ShowPrevious();
        else
          edit->ShowNext();
      }
      return true;
    case WXK_HOME:
    case WXK_END:
      if (!event.ControlDown()) return false;
      MoveEdit(key == WXK_HOME ? kFirstColumn : kLastColumn);
      return true;
    default:
      return false;
  }
}

void CABListEditor::EscapeRow() {
  // Boxes not yet committed count as well as earlier commits. If the user answers yes and the save
  // is refused, the row stays open.
  if ((committed_ || AnyChanged()) && theUtility.MessageBoxText(kSaveQuestion, wxYES_NO | wxICON_QUESTION, -1) == wxYES) {
    CloseEdit(true);
    return;
  }
  const bool placeholder = newRecord_;
  // CloseEdit resets editRow_, so the row is kept for the deletion below. An existing address
  // needs no undoing, since its changes were only in the working copy.
  const int row = editRow_;
  CloseEdit(false);
  if (!placeholder) return;
  list_.DeleteRow(row);
  list_.Refresh();
}

void CABListEditor::PassToList(int key, bool shift) {
  // The key is sent as a character event in the list's name and is handled before this returns, so
  // the list may already have changed the selection or the rows by then.
  wxKeyEvent event(wxEVT_CHAR);
  event.m_keyCode = key;
  event.m_shiftDown = shift;
  event.SetEventObject(&list_);
  list_.GetEventHandler()->ProcessEvent(event);
}
