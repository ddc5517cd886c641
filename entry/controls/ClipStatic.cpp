/*
 * Creates the label with automatic resizing off, so changing its text keeps its size.
 */
#include "entry/controls/ClipStatic.h"

bool CClipStatic::Attach(wxWindowID id, wxWindow* parent, const wxString& label, const wxPoint& pos,
                         const wxSize& size) {
  return Create(parent, id, label, pos, size, wxST_NO_AUTORESIZE);
}
