#pragma once

#include <wx/splitter.h>

// The splitters of a book window. The active pane is the pane that holds the
// keyboard focus, or else the window that has the focus.
class CABSplitWnd : public wxSplitterWindow {
 public:
  CABSplitWnd(wxWindow* parent, wxWindowID id);

  wxWindow* GetActivePane() const;
};
