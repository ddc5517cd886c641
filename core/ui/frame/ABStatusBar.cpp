#include "core/ui/frame/ABStatusBar.h"

#include <wx/evtloop.h>
#include <wx/eventfilter.h>
#include <wx/dc.h>
#include <wx/settings.h>

#include <algorithm>
#include <vector>

#include "core/record/CommandIds.h"
#include "core/record/Cp1252.h"
#include "core/services/IntlTimeFormat.h"
#include "core/ui/draw/ScreenFont.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace {

// While installed, every keyboard and mouse event is dropped unhandled.
class DropInputFilter : public wxEventFilter {
 public:
  DropInputFilter() { wxEvtHandler::AddFilter(this); }
  ~DropInputFilter() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    return event.GetEventCategory() == wxEVT_CATEGORY_USER_INPUT ? Event_Ignore : Event_Skip;
  }
};

constexpr int kPaneWidths[CABStatusBar::kPaneCount] = {-1, 115, 115, 115, 70};
constexpr int kClockTextSize = 40;

// The meter area: the right end of the first pane, this far from its right
// edge, and the room for the percentage at its left.
constexpr int kMeterWidth = 107;
constexpr int kPercentWidth = 33;
constexpr int kBarOffset = 30;

// Room a pane needs beside its text: the field's margins on both sides.
constexpr int kPaneTextMargin = 14;

// How far a pane's border reaches outside its rectangle.
constexpr int kPaneBorder = 2;

wxString ToWindowText(const std::string& text) { return wxString::FromUTF8(Cp1252::ToUtf8(text)); }

}  // namespace

// No size grip: it would cover the clock in the last pane.
CABStatusBar::CABStatusBar(wxWindow* parent)
    : wxStatusBar(parent, WxCommandId(kIdwStatusBar), wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE),
      timer_(this, kTimerId) {
  Bind(wxEVT_TIMER, &CABStatusBar::OnTimer, this, kTimerId);
  Bind(wxEVT_LEFT_DOWN, &CABStatusBar::OnLeftDown, this);
  Bind(wxEVT_MOTION, &CABStatusBar::OnMotion, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
}

CABStatusBar::~CABStatusBar() {
  timer_.Stop();
  if (HasCapture()) ReleaseMouse();
}

bool CABStatusBar::CreatePanes() {
  SetFieldsCount(kPaneCount, kPaneWidths);
  const int pixelsPerInch = ScreenPixelsPerInch();
  statusFont_ = FontFromLogFont(SansLogFont(-8 * pixelsPerInch / 72, 400, kProofQuality), pixelsPerInch);
  if (statusFont_.IsOk()) SetFont(statusFont_);
  // The first pane shows the prompt of the highlighted command, and this
  // one while none is.
  SetStatusText(IdlePrompt(), 0);
  return SetMeterPane(kPaneCount - 1);
}

wxString CABStatusBar::IdlePrompt() {
  const char* prompt = StringTable::Find(kStrHelpPrompt);
  return ToWindowText(prompt ? prompt : "");
}

// A fixed pane grows to the width its text needs (this screen's fonts are
// wider than the panes' widths allow for); it never shrinks, so that panes
// do not jump as their texts change.
void CABStatusBar::FitPane(int pane, const wxString& text) {
  if (GetStatusWidth(pane) <= 0) return;
  const int needed = GetTextExtent(text).x + kPaneTextMargin;
  if (needed <= GetStatusWidth(pane)) return;
  std::vector<int> widths(GetFieldsCount());
  for (int i = 0; i < GetFieldsCount(); ++i) widths[i] = GetStatusWidth(i);
  widths[pane] = needed;
  SetStatusWidths(GetFieldsCount(), widths.data());
}

bool CABStatusBar::SetMeterPane(int pane) {
  if (!timer_.IsRunning() && !timer_.Start(kTimerPeriodMs)) return false;
  clockPane_ = pane;
  clockRunning_ = true;
  RefreshClock();
  return true;
}

void CABStatusBar::ToggleDateMode() {
  dateMode_ = !dateMode_;
  wxRect pane;
  if (GetFieldRect(clockPane_, pane)) {
    RefreshRect(pane);
    Update();
  }
  RefreshClock();
}

void CABStatusBar::RefreshClock() {
  char text[kClockTextSize];
  if (dateMode_) {
    theIntlTimeFormat.FormatToday(text, sizeof text);
  } else {
    if (!timer_.IsRunning() || !clockRunning_) return;
    theIntlTimeFormat.FormatTimeOfDay(text, sizeof text, false);
    if (text[0] == '\0') return;
  }
  SetStatusText(ToWindowText(text), clockPane_);
}

// The pane is repainted at once, before whatever work follows; the text it
// already shows needs no repaint (views set their panes again and again).
void CABStatusBar::SetPaneText(int pane, const std::string& text) {
  if (pane < 0 || pane >= GetFieldsCount()) return;
  const wxString shown = ToWindowText(text);
  if (shown == GetStatusText(pane)) return;
  FitPane(pane, shown);
  SetStatusText(shown, pane);
  Update();
}

void CABStatusBar::DoUpdateStatusText(int pane) {
  wxRect rect;
  if (GetFieldRect(pane, rect)) RefreshRect(rect);
}

void CABStatusBar::SetMeter(int percent, bool showPercent) {
  percent_ = std::clamp(percent, 0, 100);
  showPercent_ = showPercent;
  if (percent_ != 0 && !meterRunning_) {
    wxWindow* main = MainWindow();
    if (main && main->IsEnabled()) {
      main->Disable();
      disabledMainWindow_ = true;
    }
  }
  meterRunning_ = percent_ != 0;
  if (percent_ < 100) RefreshRect(GetMeterRect(), false);
  DrainEvents();
  if (percent_ < 100) return;
  meterRunning_ = false;
  RefreshRect(GetMeterRect(), true);
  percent_ = 0;
  if (disabledMainWindow_) {
    if (wxWindow* main = MainWindow()) main->Enable();
    disabledMainWindow_ = false;
  }
}

wxRect CABStatusBar::GetMeterRect() const {
  wxRect pane;
  if (!GetFieldRect(0, pane)) return wxRect();
  const int right = pane.GetRight() + 1;  // the pane's right edge, exclusive
  return wxRect(wxPoint(right - kMeterWidth, pane.y + 1), wxPoint(right - 2, pane.GetBottom() - 1));
}

// A paint of part of the bar (a step of the meter, one pane's new text)
// draws only what it reaches: laying out the text of every pane again at
// each step of the meter took a good part of a long job's wait.
bool CABStatusBar::PaneOutsidePaint(int pane) const {
  const wxRegion& painted = GetUpdateRegion();
  wxRect area;
  if (painted.IsEmpty() || !GetFieldRect(pane, area)) return false;
  // The pane's border is drawn around its rectangle.
  return painted.Contains(area.Inflate(kPaneBorder)) == wxOutRegion;
}

bool CABStatusBar::MeterAlonePainted() const {
  const wxRegion& painted = GetUpdateRegion();
  return meterRunning_ && !painted.IsEmpty() && GetMeterRect().Contains(painted.GetBox());
}

void CABStatusBar::DrawField(wxDC& dc, int i, int textHeight) {
  if (PaneOutsidePaint(i)) return;
  // The meter covers its part of the first pane whole: a paint of the meter
  // alone leaves the pane's text where it is.
  if (i != 0 || !MeterAlonePainted()) wxStatusBar::DrawField(dc, i, textHeight);
  if (i == 0 && meterRunning_) DrawMeter(dc);
}

void CABStatusBar::DrawMeter(wxDC& dc) {
  const wxRect area = GetMeterRect();
  if (area.IsEmpty()) return;
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(face));
  dc.DrawRectangle(area);

  const int left = area.x + (showPercent_ ? kBarOffset : 0);
  const int width = (area.GetRight() + 1 - left) * percent_ / 100;
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
  if (width > 0) dc.DrawRectangle(left, area.y + 2, width, area.height - 4);

  if (!showPercent_) return;
  dc.SetFont(statusFont_.IsOk() ? statusFont_ : GetFont());
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  dc.SetTextBackground(face);
  dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
  const wxRect text(area.x, area.y - 1, kPercentWidth, area.height);
  dc.DrawLabel(wxString::Format("%d%%", percent_), text, wxALIGN_RIGHT | wxALIGN_BOTTOM);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

// Takes every waiting event off the queue: painting (and, with dispatch-all,
// the rest) is handled, while the input the user gives during the job is
// dropped rather than delivered once the job is over.
void CABStatusBar::DrainEvents() {
  wxEventLoopGuarantor loop;  // a job may step the meter before the main loop runs
  DropInputFilter dropInput;
  wxEventLoopBase::GetActive()->YieldFor(dispatchAll_ ? wxEVT_CATEGORY_ALL
                                                      : wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
}

wxWindow* CABStatusBar::MainWindow() const { return wxGetTopLevelParent(const_cast<CABStatusBar*>(this)); }

bool CABStatusBar::IsOverClock(const wxPoint& point) const {
  wxRect pane;
  return GetFieldRect(clockPane_, pane) && pane.Contains(point);
}

void CABStatusBar::OnTimer(wxTimerEvent& event) {
  if (tickListener_) tickListener_();
  RefreshClock();
  event.Skip();
}

void CABStatusBar::OnLeftDown(wxMouseEvent& event) {
  if (IsOverClock(event.GetPosition())) {
    ToggleDateMode();
    SetFocus();
  }
  event.Skip();
}

void CABStatusBar::OnMotion(wxMouseEvent& event) {
  // The pointer is caught while it is over the clock pane, so that leaving
  // the pane is seen even when it leaves the bar at the same time.
  if (IsOverClock(event.GetPosition())) {
    if (!HasCapture()) CaptureMouse();
    SetCursor(wxCursor(wxCURSOR_HAND));
  } else {
    if (HasCapture()) ReleaseMouse();
    SetCursor(wxNullCursor);
  }
  event.Skip();
}
