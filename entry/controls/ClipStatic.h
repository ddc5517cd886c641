#pragma once

#include <wx/stattext.h>

// A static label made as its parent's item of a given id (the custom field
// labels). Windows here never draw over their siblings, so the label needs
// no clipping style of its own.
class CClipStatic : public wxStaticText {
 public:
  CClipStatic() = default;
  bool Attach(wxWindowID id, wxWindow* parent, const wxString& label, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);
};
