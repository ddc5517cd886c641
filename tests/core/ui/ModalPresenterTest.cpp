#include "core/ui/ModalPresenter.h"

#include <gdk/gdkx.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include <X11/Xlib.h>

#include <functional>
#include <string>

#include "tests/support/CaseName.h"
#include "tests/support/EventPump.h"

namespace {

// The toolkit's own message box now shown; null when none is.
GtkWidget* ShownMessage() {
  GtkWidget* shown = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next)
    if (GTK_IS_MESSAGE_DIALOG(item->data) && gtk_widget_get_mapped(GTK_WIDGET(item->data)))
      shown = GTK_WIDGET(item->data);
  g_list_free(windows);
  return shown;
}

// The child of the display's root that holds the widget's window: the window
// itself, or the frame a window manager put around it.
Window TopOnRoot(Display* display, GtkWidget* widget) {
  Window window = GDK_WINDOW_XID(gtk_widget_get_window(widget));
  for (;;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    if (parent == root) return window;
    window = parent;
  }
}

// Whether the first widget's window stands in front of the second's.
bool InFront(GtkWidget* front, GtkWidget* behind) {
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  XSync(display, False);
  const Window a = TopOnRoot(display, front), b = TopOnRoot(display, behind);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
  // The root's children are listed from the bottom of the stack to its top.
  int atA = -1, atB = -1;
  for (unsigned n = 0; n < count; ++n) {
    if (children[n] == a) atA = static_cast<int>(n);
    if (children[n] == b) atB = static_cast<int>(n);
  }
  if (children) XFree(children);
  return atA >= 0 && atB >= 0 && atA > atB;
}

// How a window comes to be given back to the user while a message is up:
// at once, or when the event loop is idle after a window was activated (as
// a preview takes the activation its owner was given).
struct GivingBack {
  const char* name;
  std::function<void(wxFrame&)> give;
};

class ModalPresenterTest : public testing::TestWithParam<GivingBack> {};

// A window given back to the user never stands over a message box that is
// up: the message holds the program, and hidden behind the window it was
// answered blind (a label warning behind the preview's blank pages).
TEST_P(ModalPresenterTest, AMessageUpStaysInFrontOfTheWindowGivenBack) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Behind");
  frame->Show();
  ASSERT_TRUE(PumpUntil([frame] { return gtk_widget_get_mapped(frame->GetHandle()); }));
  bool up = false, inFront = false;
  frame->CallAfter([&] {
    up = PumpUntil([] { return ShownMessage() != nullptr; });
    if (!up) return;
    GetParam().give(*frame);
    // Both of the giving's turns have run once two more idle turns have.
    bool settled = false;
    frame->CallAfter([&] { frame->CallAfter([&] { settled = true; }); });
    PumpUntil([&] { return settled; });
    inFront = InFront(ShownMessage(), frame->GetHandle());
    gtk_dialog_response(GTK_DIALOG(ShownMessage()), GTK_RESPONSE_OK);
  });
  wxMessageBox("The address does not fit its label.", "Kelvor", wxOK, frame);
  EXPECT_TRUE(up) << "the message never came up";
  EXPECT_TRUE(inFront) << GetParam().name << " raised the window over the message";
  frame->Destroy();
}

INSTANTIATE_TEST_SUITE_P(
    EachWay, ModalPresenterTest,
    testing::Values(GivingBack{"Return", [](wxFrame& frame) { ModalPresenter::Return(frame, nullptr); }},
                    GivingBack{"Return when idle",
                               [](wxFrame& frame) {
                                 frame.CallAfter([&frame] { ModalPresenter::Return(frame, nullptr); });
                               }}),
    ByCaseName());

}  // namespace
