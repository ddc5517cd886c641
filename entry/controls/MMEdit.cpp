/*
 * Filters two kinds of key before the text control sees them. OnChar counts Enter characters in
 * enterCount_, which OnKeyUp clears on the release of any key, and passes Tab on to the parent.
 */
#include "entry/controls/MMEdit.h"

#include <wx/utils.h>

CMMEdit::CMMEdit(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size,
                 long style)
    : wxTextCtrl(parent, id, value, pos, size, style | wxTE_MULTILINE | wxTE_PROCESS_TAB) {
  Bind(wxEVT_CHAR, &CMMEdit::OnChar, this);
  Bind(wxEVT_KEY_UP, &CMMEdit::OnKeyUp, this);
}

void CMMEdit::OnChar(wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      // With 15 allowed, the 16th Enter beeps and returns without Skip, so no line break is
      // inserted.
      if (++enterCount_ > kMostRepeatedEnters) {
        wxBell();
        return;
      }
      break;
    case WXK_TAB: {
      wxWindow* parent = GetParent();
      if (!parent) return;
      // The copy names the parent as its source, so handlers there see the Tab as their own.
      wxKeyEvent tab(event);
      tab.SetEventObject(parent);
      tab.SetId(parent->GetId());
      parent->GetEventHandler()->ProcessEvent(tab);
      return;
    }
    default:
      break;
  }
  event.Skip();
}

void CMMEdit::OnKeyUp(wxKeyEvent& event) {
  enterCount_ = 0;
  event.Skip();
}
