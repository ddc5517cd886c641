#pragma once

#include <wx/string.h>

class wxMDIChildFrame;

// The tab of a book's window in the main window names the book by its file
// name; its tooltip gives the full path.
namespace BookTabTooltip {

// Sets the tooltip of the child's tab (nothing happens before the tab exists).
void Set(wxMDIChildFrame& child, const wxString& path);
// The tooltip the child's tab shows; empty when none.
wxString Get(wxMDIChildFrame& child);

}  // namespace BookTabTooltip
