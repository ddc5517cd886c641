/*
 * Turns the preview's pages from the keyboard by calling the handlers of the control bar's own
 * buttons. Keys it does not use are skipped, so that they go on to the focused control.
 */
#include "browser/print/PreviewFrame.h"

#include <wx/textentry.h>

CPreviewFrame::CPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title, const wxSize& size)
    : wxPreviewFrame(preview, parent, title, wxDefaultPosition, size) {
  // The char hook comes to the frame before the focused child gets the key, so Page Up and Page
  // Down work from the page number's field too.
  Bind(wxEVT_CHAR_HOOK, &CPreviewFrame::OnPageKey, this);
}

void CPreviewFrame::OnPageKey(wxKeyEvent& event) {
  wxPreviewControlBar* bar = GetControlBar();
  const bool inField = dynamic_cast<wxTextEntry*>(FindFocus()) != nullptr;
  if (!bar || event.HasAnyModifiers()) {
    event.Skip();
    return;
  }
  switch (event.GetKeyCode()) {
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
      bar->OnNext();
      break;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
      bar->OnPrevious();
      break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
      if (inField) event.Skip();
      else bar->OnFirst();
      break;
    case WXK_END:
    case WXK_NUMPAD_END:
      if (inField) event.Skip();
      else bar->OnLast();
      break;
    default:
      event.Skip();
  }
}
