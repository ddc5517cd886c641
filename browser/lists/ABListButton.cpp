/*
 * Offers each key to the row editor first and lets the check box handle only those it declines;
 * toggling the box marks it changed.
 */
#include "browser/lists/ABListButton.h"

#include "browser/lists/ABListEditor.h"

CABListButton::CABListButton(wxWindow* list, CABListEditor& editor, int fieldId, const wxRect& rect)
    : wxCheckBox(list, wxID_ANY, wxEmptyString, rect.GetPosition(), rect.GetSize()),
      editor_(editor),
      field_(fieldId) {
  Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { changed_ = true; });
  auto preview = [this](wxKeyEvent& event) {
    if (!editor_.OnControlKey(event, this)) event.Skip();
  };
  Bind(wxEVT_KEY_DOWN, preview);
  Bind(wxEVT_CHAR, preview);
}
