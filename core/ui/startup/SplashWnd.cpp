#include "core/ui/startup/SplashWnd.h"

#include <wx/dcclient.h>

#include "core/ui/draw/BitmapResource.h"

namespace {

// The size of a splash window whose picture is missing.
const wxSize kPlainSize(400, 250);

}  // namespace

CSplashWnd::CSplashWnd()
    : wxFrame(nullptr, kId, wxString(), wxDefaultPosition, wxDefaultSize,
              wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | wxBORDER_SIMPLE) {
  LoadBitmapResource("SPLASHU", picture_);
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetClientSize(picture_.IsOk() ? picture_.GetSize() : kPlainSize);
  CentreOnScreen();
  Bind(wxEVT_PAINT, &CSplashWnd::OnPaint, this);
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
      Destroy();
    else
      event.Skip();
  });
}

void CSplashWnd::OnPaint(wxPaintEvent&) {
  // The window has the picture's size.
  wxPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  if (picture_.IsOk()) dc.DrawBitmap(picture_, 0, 0);
}
