#include "core/ui/startup/SplashWnd.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/dcclient.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <memory>

#include "core/ui/draw/BitmapResource.h"

namespace {

// The size of a splash window whose picture is missing.
const wxSize kPlainSize(400, 250);
// The longest the start-up waits for the window manager to show the splash.
constexpr long kPaintWaitMs = 1000;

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

void CSplashWnd::ShowPainted() {
  Show();
  // Only the toolkit's own events (the window being mapped and exposed) are
  // taken; keys and clicks wait for the program to be ready.
  // Before the program's main loop runs, a loop of its own takes them.
  std::unique_ptr<wxEventLoopBase> own;
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (!loop) {
    own.reset(wxTheApp->GetTraits()->CreateEventLoop());
    loop = own.get();
  }
  const wxStopWatch waited;
  while (!painted_ && waited.Time() < kPaintWaitMs) {
    loop->YieldFor(wxEVT_CATEGORY_UI);
    if (!painted_) wxMilliSleep(5);
  }
}

void CSplashWnd::OnPaint(wxPaintEvent&) {
  painted_ = true;
  // The window has the picture's size.
  wxPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  if (picture_.IsOk()) dc.DrawBitmap(picture_, 0, 0);
}
