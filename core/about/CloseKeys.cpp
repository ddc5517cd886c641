/*
 * Ends a modal dialog from the keyboard through a char hook, which sees keys before the focused
 * control does.
 */
#include "core/about/CloseKeys.h"

#include <wx/dialog.h>

void CloseOnEnterOrEscape(wxDialog& dialog) {
  dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
      case WXK_RETURN:
      case WXK_NUMPAD_ENTER:
      case WXK_ESCAPE:
        dialog.EndModal(wxID_OK);
        break;
      default:
        event.Skip();
    }
  });
}
