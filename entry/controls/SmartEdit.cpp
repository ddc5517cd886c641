/*
 * Completes typed text from a CSmartMatch and steps through its matches with the arrow keys. A
 * typed character passes through OnChar to the native control, and AfterChar then completes the
 * text or, for Backspace, resets the match. Text goes to the match as Windows-1252 bytes, and
 * SyncCompanion is called after each completion, shown match or reset.
 */
#include "entry/controls/SmartEdit.h"

#include "core/store/ABProgramSettings.h"
#include "core/record/Cp1252.h"
#include "entry/lists/SmartMatch.h"

namespace {

// True when Windows-1252 has a byte for the character.
bool Holds1252(wxChar c) { return !Cp1252::FromUtf8(wxString(c).utf8_string()).empty(); }

}  // namespace

CSmartEdit::CSmartEdit(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size,
                       long style)
    : wxTextCtrl(parent, id, value, pos, size, style) {
  Bind(wxEVT_KEY_DOWN, &CSmartEdit::OnKeyDown, this);
  Bind(wxEVT_CHAR, &CSmartEdit::OnChar, this);
}

// The edit keeps the bare pointer and does not delete it, so match has to stay alive while set.
// Null turns matching off.
void CSmartEdit::SetMatch(CSmartMatch* match, const ProgramOptions& options) {
  match_ = match;
  completionOn_ = options.smartDataEntry;
}

std::string CSmartEdit::GetText1252() const { return Cp1252::FromUtf8(GetValue().utf8_string()); }

void CSmartEdit::SetText1252(const std::string& text) { SetValue(wxString::FromUTF8(Cp1252::ToUtf8(text))); }

// If "Sm" is completed to "Smith", "ith" is appended and selected from 2 to 5, so the next typed
// character replaces it.
void CSmartEdit::CompleteText() {
  if (!match_) return;
  long start = 0, end = 0;
  GetSelection(&start, &end);
  const long length = GetLastPosition();
  if (start != length) return;  // the caret is not at the end

  const std::string typed = GetText1252();
  const std::string found = match_->Complete(typed);
  // Windows-1252 uses one byte per character, so cutting at typed.size() cannot split one.
  if (found.size() > typed.size()) {
    const wxString added = wxString::FromUTF8(Cp1252::ToUtf8(found.substr(typed.size())));
    AppendText(added);
    SetSelection(length, length + static_cast<long>(added.length()));
  } else if (found.empty()) {
    match_->Reset();
  }
  match_->SyncCompanion();
}

void CSmartEdit::ShowMatch(const std::string& text) {
  if (text.empty()) return;
  SetText1252(text);
  // With everything selected, typing starts a new text in place of the shown match.
  SelectAll();
  if (match_) match_->SyncCompanion();
}

void CSmartEdit::ShowNext() {
  if (match_) ShowMatch(match_->Next(GetText1252()));
}

void CSmartEdit::ShowPrevious() {
  if (match_) ShowMatch(match_->Previous(GetText1252()));
}

void CSmartEdit::ResetCompanion() {
  if (!match_) return;
  match_->Reset();
  match_->SyncCompanion();
}

// True means the key is used up. Delete returns false so that the edit still removes the text
// after the reset.
bool CSmartEdit::HandleKey(int keyCode) {
  switch (keyCode) {
    case WXK_UP:
    case WXK_NUMPAD_UP:
      ShowPrevious();
      return true;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
      ShowNext();
      return true;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
      ResetCompanion();
      return false;
    default:
      return false;
  }
}

bool CSmartEdit::PreviewKey(wxKeyEvent&) { return false; }

void CSmartEdit::OnKeyDown(wxKeyEvent& event) {
  if (PreviewKey(event)) return;
  const bool modified = event.ShiftDown() || event.ControlDown() || event.AltDown();
  // Modified keys skip HandleKey, which leaves combinations such as Shift with an arrow to the
  // native edit.
  if (modified || !completionOn_ || !HandleKey(event.GetKeyCode())) event.Skip();
}

// The edit takes the character first (the skipped event reaches the native
// control); what follows from it runs once that is done.
void CSmartEdit::OnChar(wxKeyEvent& event) {
  if (PreviewKey(event)) return;
  const wxChar c = event.GetUnicodeKey();
  const bool isCharacter = c != WXK_NONE && c != WXK_DELETE;  // keys such as the arrows carry no character
  // Control characters below the space, such as Backspace, pass without the test.
  if (isCharacter && c >= ' ' && !Holds1252(c)) return;  // typed, but not storable
  event.Skip();
  // The control inserts the character only after this handler returns, so completing here directly
  // would work on the old text.
  if (isCharacter) CallAfter([this, c] { AfterChar(c); });
}

void CSmartEdit::AfterChar(wxChar c) {
  // Completing after Backspace could put the removed text straight back. The reset happens even
  // with completion off.
  if (c == WXK_BACK)
    ResetCompanion();
  else if (completionOn_)
    CompleteText();
}
