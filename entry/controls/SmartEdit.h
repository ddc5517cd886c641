#pragma once

#include <wx/textctrl.h>

#include <string>

class CSmartMatch;
struct ProgramOptions;

// A single-line edit that completes what the user types from a completing
// list. Typing at the end of the text adds the rest of the first list entry
// that begins with it, selected, keeping the typed characters as typed; Up and
// Down step to the previous and next entries; Backspace and Delete let a city
// edit empty its state edit. Typed characters that Windows-1252 cannot hold
// are ignored. Completion is on while the "Smart Data Entry" option was on
// when the edit was bound to its matcher.
class CSmartEdit : public wxTextCtrl {
 public:
  CSmartEdit(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

  // Binds the edit to its matcher (not owned; nullptr for none) and takes the
  // "Smart Data Entry" option as its completion flag.
  void SetMatch(CSmartMatch* match, const ProgramOptions& options);
  bool IsCompletionOn() const { return completionOn_; }

  // Completes the text when the caret stands at its end.
  void CompleteText();
  // Shows a text found by the matcher, wholly selected; an empty one leaves
  // the edit as it is.
  void ShowMatch(const std::string& text);
  void ShowNext();
  void ShowPrevious();
  // Up and Down step through the list (true: the key is used up); Delete
  // empties the companion and goes on to the edit (false).
  bool HandleKey(int keyCode);

  // The edit's text in Windows-1252.
  std::string GetText1252() const;
  void SetText1252(const std::string& text);

 protected:
  // A key down or a character the owner of the edit sees first; true when
  // the owner used it up. Nothing is used up here.
  virtual bool PreviewKey(wxKeyEvent& event);

 private:
  void OnKeyDown(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  // Runs once the edit has taken the typed character.
  void AfterChar(wxChar c);
  void ResetCompanion();

  bool completionOn_ = true;
  CSmartMatch* match_ = nullptr;
};
