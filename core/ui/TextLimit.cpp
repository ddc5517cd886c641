/*
 * Cuts the text back after each change; a text event from the cut itself finds nothing more to
 * remove.
 */
#include "core/ui/TextLimit.h"

#include <wx/textctrl.h>
#include <wx/utils.h>

void LimitMultiLineText(wxTextCtrl& edit, long limit) {
  edit.Bind(wxEVT_TEXT, [&edit, limit](wxCommandEvent& event) {
    if (edit.GetLastPosition() > limit) {
      edit.Remove(limit, edit.GetLastPosition());
      wxBell();
    }
    event.Skip();
  });
}
