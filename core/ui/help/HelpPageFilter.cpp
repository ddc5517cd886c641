/*
 * Claims pages by their file extension and leaves the reading itself to the toolkit's own HTML
 * filter, which is created by its class name at run time.
 */
#include "core/ui/help/HelpPageFilter.h"

#include <wx/html/htmlwin.h>

CHelpPageFilter::CHelpPageFilter()
    : html_(wxDynamicCast(wxCreateDynamicObject("wxHtmlFilterHTML"), wxHtmlFilter)) {}

void CHelpPageFilter::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  wxHtmlWindow::AddFilter(new CHelpPageFilter);
}

bool CHelpPageFilter::CanRead(const wxFSFile& file) const {
  if (!html_) return false;
  // The last name of the location, also of a page inside an archive.
  const wxString name = file.GetLocation().AfterLast('/');
  // Without a dot AfterLast returns the whole name, so a file called just "html" would pass.
  if (!name.Contains(".")) return false;
  const wxString extension = name.AfterLast('.').Lower();
  return extension == "htm" || extension == "html";
}

wxString CHelpPageFilter::ReadFile(const wxFSFile& file) const { return html_->ReadFile(file); }
