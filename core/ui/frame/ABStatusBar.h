#pragma once

#include <wx/font.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include <functional>
#include <string>

#include "core/services/StatusPanes.h"

// The main window's status bar: a stretching text pane for messages, three
// further text panes, and a clock pane that shows the time or, toggled by a
// click or Ctrl+T, the date. A progress meter is drawn over the right end of
// the first pane; while it runs the main window is disabled and each step
// lets the windows repaint, so long jobs on the user-interface thread keep
// the screen painted.
class CABStatusBar : public wxStatusBar, public StatusPanes {
 public:
  static constexpr int kPaneCount = 5;
  static constexpr int kTimerId = 20480;
  static constexpr int kTimerPeriodMs = 1000;

  explicit CABStatusBar(wxWindow* parent);
  ~CABStatusBar() override;

  // Five panes (the first stretches, three of 115 pixels, one of 70), the
  // status font, then the clock in the last pane. False when the clock's
  // timer cannot be started.
  bool CreatePanes();
  // What the first pane shows while no command is highlighted.
  static wxString IdlePrompt();

  // Makes the pane the clock pane and starts the one-second timer unless it
  // runs; false when it cannot be started.
  bool SetMeterPane(int pane);

  // Switches the clock between the time and the date and shows it at once.
  void ToggleDateMode();
  bool IsDateMode() const { return dateMode_; }
  int GetClockPane() const { return clockPane_; }

  // Shows the time, or the date in date mode, in the clock pane.
  void RefreshClock();

  // Called on every tick of the one-second timer, before the clock is
  // refreshed (the dialer's popup counts its ticks with it).
  void SetTickListener(std::function<void()> listener) { tickListener_ = std::move(listener); }

  // StatusPanes
  void SetPaneText(int pane, const std::string& text) override;
  void SetDispatchAll(bool dispatchAll) override { dispatchAll_ = dispatchAll; }
  void SetMeter(int percent, bool showPercent) override;

  bool IsMeterRunning() const { return meterRunning_; }
  int GetMeterPercent() const { return percent_; }

  // The area of the first pane that the meter covers.
  wxRect GetMeterRect() const;

 protected:
  void DrawField(wxDC& dc, int i, int textHeight) override;
  // A changed text repaints its pane with the next paint. The program's own
  // texts are drawn at once by SetPaneText; the prompts of menus and tools
  // wait, since drawing at once draws the whole main window, also while its
  // windows are still being placed (the toolkit warns of such drawing).
  void DoUpdateStatusText(int pane) override;

 private:
  void FitPane(int pane, const wxString& text);
  // True while painting a part of the bar that leaves the pane out.
  bool PaneOutsidePaint(int pane) const;
  // True while painting the running meter and nothing else.
  bool MeterAlonePainted() const;
  void DrawMeter(wxDC& dc);
  // Hands the waiting events to their windows: all of them, or only painting.
  void DrainEvents();
  wxWindow* MainWindow() const;
  bool IsOverClock(const wxPoint& point) const;

  void OnTimer(wxTimerEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);

  bool clockRunning_ = false;
  bool showPercent_ = true;
  bool dateMode_ = false;
  bool disabledMainWindow_ = false;
  wxFont statusFont_;
  wxTimer timer_;
  int percent_ = 0;
  int clockPane_ = 0;
  bool meterRunning_ = false;
  bool dispatchAll_ = true;
  std::function<void()> tickListener_;
};
