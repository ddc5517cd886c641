/*
 * Copies the context's settings on construction and writes them back when Restore is called.
 * Nothing is restored on destruction, so the caller must call Restore itself, and the context must
 * outlive this object because it is held by reference.
 */
#include "core/ui/draw/DCStateSaver.h"

CDCStateSaver::CDCStateSaver(wxDC& dc)
    : dc_(dc),
      mapMode_(dc.GetMapMode()),
      deviceOrigin_(dc.GetDeviceOrigin()),
      logicalOrigin_(dc.GetLogicalOrigin()),
      pen_(dc.GetPen()),
      brush_(dc.GetBrush()),
      background_(dc.GetBackground()),
      font_(dc.GetFont()),
      textForeground_(dc.GetTextForeground()),
      textBackground_(dc.GetTextBackground()),
      backgroundMode_(dc.GetBackgroundMode()),
      function_(dc.GetLogicalFunction()) {
  dc.GetUserScale(&userScaleX_, &userScaleY_);
  dc.GetLogicalScale(&logicalScaleX_, &logicalScaleY_);
}

void CDCStateSaver::Restore() {
  // The mapping mode first: setting it resets the logical scale.
  dc_.SetMapMode(mapMode_);
  dc_.SetLogicalScale(logicalScaleX_, logicalScaleY_);
  dc_.SetUserScale(userScaleX_, userScaleY_);
  dc_.SetDeviceOrigin(deviceOrigin_.x, deviceOrigin_.y);
  dc_.SetLogicalOrigin(logicalOrigin_.x, logicalOrigin_.y);
  dc_.SetPen(pen_);
  dc_.SetBrush(brush_);
  dc_.SetBackground(background_);
  // A context that had no valid font when saved keeps the font it has now.
  if (font_.IsOk()) dc_.SetFont(font_);
  dc_.SetTextForeground(textForeground_);
  dc_.SetTextBackground(textBackground_);
  dc_.SetBackgroundMode(backgroundMode_);
  dc_.SetLogicalFunction(function_);
}
