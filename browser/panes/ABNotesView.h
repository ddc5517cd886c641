#pragma once

#include <wx/font.h>
#include <wx/panel.h>

#include <functional>
#include <string>

class wxTextCtrl;

// The notes pane: a multi-line edit (child id 101) holding the current
// address's note, inside a 10-pixel border with a sunken frame. Typing
// stops at 22,528 characters, but a longer note from the book is shown
// whole. In a book that cannot be written the edit takes no typing.
//
// The edit is the costliest window of a book's view to make, so a new pane
// makes it once the book window has been painted (or sooner, when it is
// asked for); until then the pane keeps the note, font and read-only state
// it is given and paints its frame.
class CABNotesView : public wxPanel {
 public:
  static constexpr int kEditId = 101;
  static constexpr long kTypingLimit = 0x5800;  // 22,528 characters
  static constexpr int kBorder = 10;

  struct Hooks {
    // A Tab (backwards with Shift) reached the pane: the list takes over.
    std::function<void(bool backwards)> tab;
  };

  explicit CABNotesView(wxWindow* parent);
  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

  // Shows a note (Windows-1252), unmodified; nullptr empties the edit.
  void ShowNote(const char* note);
  // The edit's text when the user changed it since it was shown and it
  // differs from the stored note (exact comparison); the modified flag is
  // cleared either way. False when there is nothing to store.
  bool TakeChangedText(const char* storedNote, std::string& text);
  // Whether the user changed the edit's text since it was shown.
  bool IsTextChanged() const;
  void SetReadOnly(bool readOnly);

  // The edit commands (Copy, Cut, Paste, Select All, Undo, Clear) while the
  // edit has the focus: whether the command is one of them, whether it is
  // enabled, and running it.
  bool HasFocus() const;
  static bool IsEditCommand(int command);
  bool IsEditCommandEnabled(int command) const;
  void RunEditCommand(int command);
  // The book commands that, given while the notes are active, hand the
  // focus back to the list before they run.
  static bool IsListCommand(int command);
  void SetEditFont(const wxFont& font);
  // The edit, made when it was not yet.
  wxTextCtrl* GetEdit();

 private:
  void MakeEdit();
  // Where the edit goes: inside the border, never smaller than the least
  // the edit takes.
  wxRect EditRect() const;
  void OnSize(wxSizeEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnEditChar(wxKeyEvent& event);
  void OnEditKeyDown(wxKeyEvent& event);
  void OnPaste(wxClipboardTextEvent& event);
  void OnSetFocus(wxFocusEvent& event);
  // The characters the edit may still take when the selection is replaced.
  long Room() const;

  wxTextCtrl* edit_ = nullptr;
  // What the edit is made with.
  wxString note_;
  wxFont font_;
  bool readOnly_ = false;
  Hooks hooks_;
};
