#pragma once

#include <wx/control.h>

#include <cstdint>

// The horizontal progress meter that dialogs and long jobs show (window class
// "DWORDMeterBar"): it keeps a range and a position as unsigned 32-bit
// numbers, draws the done part as a raised block and the rest as a thinner
// sunken channel, and shows the percentage (style kMeterShowPercent) or its
// own text (at most 15 characters). A new meter has range 2 and position 1.

// The meter's style bit that shows the percentage instead of the text.
constexpr long kMeterShowPercent = 0x0001;

// The meter's messages for MeterBarWndProc (WM_APP + 700 to 703).
enum MeterBarMessage : unsigned {
  kMeterSetRange = 0x8000 + 700,  // range in lParam; answers 0
  kMeterGetRange = 0x8000 + 701,  // answers the range
  kMeterSetPos = 0x8000 + 702,    // position in lParam; answers the position
  kMeterGetPos = 0x8000 + 703,    // answers the position
};

// The meter's numbers, in unsigned 32-bit arithmetic as the meter keeps them
// (so positions of 42,949,673 and more overflow the percentage).
struct MeterBarState {
  uint32_t range = 2;
  uint32_t position = 1;

  // position x 100 / range; 0 when the range is 0.
  uint32_t Percent() const { return range ? position * 100u / range : 0; }
  // position x client width / range; 0 when the range is 0.
  uint32_t FilledWidth(uint32_t clientWidth) const { return range ? position * clientWidth / range : 0; }
};

class MeterBar : public wxControl {
 public:
  static constexpr const char* kClassName = "DWORDMeterBar";

  // style: kMeterShowPercent or 0.
  MeterBar(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos = wxDefaultPosition,
           const wxSize& size = wxDefaultSize, long style = 0);

  uint32_t GetRange() const { return state_.range; }
  uint32_t GetPosition() const { return state_.position; }
  // Each repaints at once when the shown percentage or the filled width
  // changes, and not otherwise.
  void SetRange(uint32_t range);
  void SetPosition(uint32_t position);

  // The text the meter shows: the percentage ("%3d %%") or its own text.
  wxString GetShownText() const;

  // Draws the meter onto dc at (0, 0) over the client size.
  void Render(wxDC& dc);

 protected:
  wxSize DoGetBestClientSize() const override { return wxSize(200, 20); }

 private:
  void Change(const MeterBarState& next);

  MeterBarState state_;
};

// Makes the meter's window class known to the process: a non-zero number the
// first time, 0 on every later call. Start-up treats 0 as a failure.
uint16_t RegisterMeterBarClass();

// The meter's message handling for callers that speak in messages: the four
// MeterBarMessage values with their lParam; 0 for any other message or a
// window that is not a meter.
uint32_t MeterBarWndProc(wxWindow* window, unsigned message, uint32_t lParam);
