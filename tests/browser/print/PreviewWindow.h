#pragma once

#include <wx/image.h>
#include <wx/print.h>

#include <algorithm>

// The control bar of a preview window (its page buttons and Print); null
// for another window.
inline wxPreviewControlBar* ControlBarOf(wxFrame& frame) {
  for (wxWindow* child : frame.GetChildren())
    if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child)) return bar;
  return nullptr;
}

// The print preview a preview window shows; null for another window.
inline wxPrintPreviewBase* PreviewOf(wxFrame& frame) {
  wxPreviewControlBar* bar = ControlBarOf(frame);
  return bar ? bar->GetPrintPreview() : nullptr;
}

// Two drawn pages are the same, pixel for pixel.
inline bool SameImage(const wxImage& a, const wxImage& b) {
  return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
         std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}
