#pragma once

#include <wx/html/htmlfilt.h>

#include <memory>

// Reads the help book's pages as HTML by their names (".htm", ".html"),
// whatever type the system's MIME tables give those names: some take ".htm"
// for XHTML, and the help window shows a page of a type it does not read as
// HTML as its source text.
class CHelpPageFilter : public wxHtmlFilter {
 public:
  CHelpPageFilter();

  // Adds the filter to the HTML windows' filters, once per program run
  // (the HTML windows own it from then on).
  static void Install();

  bool CanRead(const wxFSFile& file) const override;
  wxString ReadFile(const wxFSFile& file) const override;

 private:
  // The toolkit's own reader of HTML (its character set from the page).
  std::unique_ptr<wxHtmlFilter> html_;
};
