/*
 * Saves screen rows 460 to 559, the bottom strip of a frame placed 800 by 560 at the origin.
 */
#include <wx/dcscreen.h>
#include <wx/dcmemory.h>
#include "core/ABUtility.h"
#include "core/WindowPlacement.h"
#include "tests/frame/FrameFixture.h"
TEST_F(FrameTest, Shot) {
  config_->PutPlacement(WindowPlacement::Make(1, wxRect(0, 0, 800, 560)));
  MakeFrame(); frame_->Show(); OpenBook(); Pump(500);
  theUtility.SetStatusText(0, "Ready");
  wxScreenDC screen; wxBitmap bmp(800, 100); wxMemoryDC mem(bmp); mem.Blit(0, 0, 800, 100, &screen, 0, 460);
  // The bitmap is released from the memory DC before saving.
  mem.SelectObject(wxNullBitmap); bmp.SaveFile("/tmp/h7-shot2.png", wxBITMAP_TYPE_PNG);
}
