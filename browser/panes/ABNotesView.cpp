/*
 * Shows and edits one note in a multi-line text control that is created late. Until MakeEdit runs,
 * the text, font and read-only state wait in members and are applied when the control is made.
 * ShowNote puts a note in and clears the modified flag; TakeChangedText hands back what the user
 * changed since then. Typing and pasting pass through handlers that keep to the length limit and
 * to characters Windows-1252 can hold.
 */
#include "browser/panes/ABNotesView.h"

#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <iterator>

#include "core/record/CommandIds.h"
#include "core/record/Cp1252.h"
#include "core/services/WindowText.h"
#include "core/ui/draw/ABUtilityDraw.h"

namespace {

constexpr int kEditCommands[] = {kCmdCopy, kCmdCut, kCmdPaste, kCmdSelectAll, kCmdUndo, kCmdClear};
constexpr int kListCommands[] = {kCmdAddAddress,     kCmdEditAddress,  kCmdDeleteAddress,
                                 kCmdCardTracker,    kCmdAddressBrowser, kCmdOptionsWizard,
                                 kCmdEventReminder,  kCmdPrintPreview, kCmdPrint};

template <size_t N>
bool OneOf(const int (&commands)[N], int command) {
  return std::find(std::begin(commands), std::end(commands), command) != std::end(commands);
}

// Relies on the conversion giving an empty result for a character that has no Windows-1252 form.
bool Holds1252(wxChar c) { return !Cp1252::FromUtf8(wxString(c).utf8_string()).empty(); }

}  // namespace

CABNotesView::CABNotesView(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  Bind(wxEVT_SIZE, &CABNotesView::OnSize, this);
  Bind(wxEVT_PAINT, &CABNotesView::OnPaint, this);
  Bind(wxEVT_SET_FOCUS, &CABNotesView::OnSetFocus, this);
  // Runs once control returns to the event loop, so the control is not made during construction.
  CallAfter(&CABNotesView::MakeEdit);
}

void CABNotesView::MakeEdit() {
  // GetEdit may have made the control before the deferred call arrives; a second one must not be
  // made.
  if (edit_) return;
  edit_ = new wxTextCtrl(this, kEditId, note_, wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxVSCROLL | wxTAB_TRAVERSAL);
  // From here on the control holds the text, and note_ is not used again.
  note_.clear();
  if (font_.IsOk()) edit_->SetFont(font_);
  edit_->SetEditable(!readOnly_);
  edit_->SetInsertionPoint(0);
  edit_->DiscardEdits();
  edit_->Bind(wxEVT_CHAR, &CABNotesView::OnEditChar, this);
  edit_->Bind(wxEVT_KEY_DOWN, &CABNotesView::OnEditKeyDown, this);
  edit_->Bind(wxEVT_TEXT_PASTE, &CABNotesView::OnPaste, this);
  edit_->SetSize(EditRect());
  Refresh();
}

wxTextCtrl* CABNotesView::GetEdit() {
  MakeEdit();
  return edit_;
}

wxRect CABNotesView::EditRect() const {
  const wxSize size = GetClientSize();
  // OnPaint may ask before the control exists; then only the pane's size counts.
  const wxSize least = edit_ ? edit_->GetEffectiveMinSize() : wxSize(0, 0);
  return wxRect(kBorder, kBorder, std::max(least.x, size.x - 2 * kBorder), std::max(least.y, size.y - 2 * kBorder));
}

// Setting a text view's text costs a new layout, so a note already shown
// (the same address shown again, or no note after no note) is left as it is.
void CABNotesView::ShowNote(const char* note) {
  const wxString text = note ? WindowText(note) : wxString();
  if (!edit_) {
    note_ = text;
    return;
  }
  if (text != edit_->GetValue()) {
    // ChangeValue sends no text event, unlike SetValue, so showing a note does not look like
    // typing.
    edit_->ChangeValue(text);
    edit_->Refresh();
  }
  // Done even when the text was equal, so edits not yet fetched with TakeChangedText no longer
  // count as changes.
  edit_->DiscardEdits();
}

bool CABNotesView::IsTextChanged() const { return edit_ && edit_->IsModified(); }

bool CABNotesView::TakeChangedText(const char* storedNote, std::string& text) {
  if (!IsTextChanged()) return false;
  // The flag is cleared on reading, so a second call returns false until the user edits again.
  edit_->DiscardEdits();
  text = BookText(edit_->GetValue());
  // Text typed and then changed back to the stored note is no change. With no stored note, any
  // edit counts as one, even if the text is now empty.
  return !storedNote || text != storedNote;
}

void CABNotesView::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (edit_) edit_->SetEditable(!readOnly);
}

bool CABNotesView::HasFocus() const { return edit_ && wxWindow::FindFocus() == edit_; }

bool CABNotesView::IsEditCommand(int command) { return OneOf(kEditCommands, command); }

bool CABNotesView::IsListCommand(int command) { return OneOf(kListCommands, command); }

bool CABNotesView::IsEditCommandEnabled(int command) const {
  if (!edit_) return false;
  long from = 0, to = 0;
  edit_->GetSelection(&from, &to);
  const bool selection = from != to;
  switch (command) {
    case kCmdCopy:
    case kCmdClear:
      return selection;
    case kCmdCut:
      return selection && edit_->IsEditable();
    case kCmdPaste:
      return edit_->IsEditable();
    case kCmdUndo:
      return edit_->IsModified();
    default:
      return command == kCmdSelectAll;
  }
}

void CABNotesView::RunEditCommand(int command) {
  if (!edit_) return;
  switch (command) {
    case kCmdCopy:
      edit_->Copy();
      break;
    case kCmdCut:
      edit_->Cut();
      break;
    case kCmdPaste:
      edit_->Paste();
      break;
    case kCmdUndo:
      edit_->Undo();
      break;
    case kCmdClear:
      // Remove is a call from code and would also work on a read-only control, so the state is
      // tested here.
      if (edit_->IsEditable()) {
        long from = 0, to = 0;
        edit_->GetSelection(&from, &to);
        edit_->Remove(from, to);
      }
      break;
    // Any command not named above selects all, so callers should pass only commands that
    // IsEditCommand accepts.
    default:
      edit_->SelectAll();
      edit_->ShowPosition(edit_->GetInsertionPoint());
      break;
  }
}

void CABNotesView::SetEditFont(const wxFont& font) {
  font_ = font;
  if (edit_) edit_->SetFont(font);
}

long CABNotesView::Room() const {
  long from = 0, to = 0;
  edit_->GetSelection(&from, &to);
  // Selected text counts as free because typing or pasting replaces it: 10 characters below the
  // limit with 4 selected gives 14. The result is negative when a shown note is longer than the
  // limit. The control must exist.
  return kTypingLimit - (edit_->GetLastPosition() - (to - from));
}

// The edit never gets less than its scroll bar needs: while the panes are
// first laid out the pane can be a few pixels high, and a text view squeezed
// below its scroll bar makes the toolkit complain.
void CABNotesView::OnSize(wxSizeEvent& event) {
  if (edit_) edit_->SetSize(EditRect());
  Refresh();
  event.Skip();
}

void CABNotesView::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  CABUtilityDraw::DrawSunkenFrame(dc, edit_ ? edit_->GetRect() : EditRect(), false);
}

// Typing stops at the limit; a character Windows-1252 cannot hold is
// ignored. Keys that add nothing (moves, deletes) pass.
void CABNotesView::OnEditChar(wxKeyEvent& event) {
  const wxChar c = event.GetUnicodeKey();
  // Keys without a character, such as the arrows, give 0 here and so add nothing. Return is below
  // the blank and has to be named.
  const bool adds = (c >= ' ' && c != WXK_DELETE) || c == WXK_RETURN;
  if (!adds || event.ControlDown() || !edit_->IsEditable()) {
    event.Skip();
    return;
  }
  if (!Holds1252(c)) return;
  if (Room() < 1) {
    wxBell();
    return;
  }
  event.Skip();
}

void CABNotesView::OnEditKeyDown(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_TAB && !event.ControlDown() && hooks_.tab) {
    // Not skipped, so the control does not insert a tab character; the hook learns from Shift
    // which way to go.
    hooks_.tab(event.ShiftDown());
    return;
  }
  event.Skip();
}

// A paste takes only as much of the clipboard's text as fits.
void CABNotesView::OnPaste(wxClipboardTextEvent&) {
  // The event is never skipped, so the control's own paste does not run and WriteText below is the
  // only insertion.
  if (!edit_->IsEditable()) return;
  wxString text;
  if (wxTheClipboard->Open()) {
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data)) text = data.GetText();
    wxTheClipboard->Close();
  }
  // Converted to the book's form and back first, so the length is measured on the text as it would
  // be kept.
  text = WindowText(BookText(text));
  // Room can be negative, and the cast to size_t below would turn that into a huge length.
  const long room = std::max(0L, Room());
  if (static_cast<long>(text.length()) > room) {
    wxBell();
    text.Truncate(static_cast<size_t>(room));
  }
  if (!text.empty()) edit_->WriteText(text);
}

void CABNotesView::OnSetFocus(wxFocusEvent&) { GetEdit()->SetFocus(); }
