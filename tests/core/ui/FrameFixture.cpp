/*
 * Registers the test book and view for creation by class name, and gives each view a splitter
 * frame as its window.
 */
#include "tests/core/ui/FrameFixture.h"

#include "core/ui/frame/3WaySplitterFrame.h"

wxIMPLEMENT_DYNAMIC_CLASS(TestBook, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(TestBookView, wxView);

CMainFrame* TestBookView::mainFrame = nullptr;

bool TestBookView::OnCreate(wxDocument* doc, long) {
  auto* frame = new C3WaySplitterFrame(doc, this, mainFrame, "Book", BookPaneMakers{});
  SetFrame(frame);
  frame->Show();
  return true;
}
