#include "core/ui/ModalPresenter.h"

#include <gdk/gdk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/textentry.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

namespace ModalPresenter {

namespace {

void Present(wxDialog& dialog, wxWindow& focus) {
  if (!dialog.IsShown()) return;
  dialog.Raise();
  focus.SetFocus();
}

// Activates the window now, in the user's place: a window manager refuses an
// activation without a time, or with one before its own last change of the
// active window (the user's last key may be older than that).
void Activate(wxTopLevelWindow& shown) {
  guint32 time = GDK_CURRENT_TIME;
#ifdef GDK_WINDOWING_X11
  GdkWindow* window = gtk_widget_get_window(shown.GetHandle());
  if (window && GDK_IS_X11_WINDOW(window)) time = gdk_x11_get_server_time(window);
#endif
  gtk_window_present_with_time(GTK_WINDOW(shown.GetHandle()), time);
}

// Gives the window the focus. A text field keeps its caret and selection:
// the toolkit selects a field's whole text when it takes the focus, and the
// next key typed would replace what the user wrote.
void FocusAsLeft(wxWindow& window) {
  auto* field = dynamic_cast<wxTextEntry*>(&window);
  long from = 0, to = 0;
  if (field) field->GetSelection(&from, &to);
  window.SetFocus();
  if (field) field->SetSelection(from, to);
}

// Whether a message box of the toolkit's own is up: it is no wxDialog, so
// InnermostModal does not see it.
bool MessageUp() {
  bool up = false;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next)
    if (GTK_IS_MESSAGE_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data))) up = true;
  g_list_free(windows);
  return up;
}

void GiveBack(const wxWeakRef<wxTopLevelWindow>& window, const wxWeakRef<wxWindow>& focus) {
  // A message up stays in front: the window raised over it would hide it
  // while it holds the program (a label warning under the preview's pages).
  if (!window || !window->IsShown() || MessageUp()) return;
  // Once the user has the window again, the focus stays where the user put it.
  const wxWindow* now = wxWindow::FindFocus();
  if (window->IsActive() && now && wxGetTopLevelParent(const_cast<wxWindow*>(now)) == window.get()) return;
  Activate(*window);
  if (focus) FocusAsLeft(*focus);
}

}  // namespace

void Return(wxTopLevelWindow& window, wxWindow* focus) {
  const wxWeakRef<wxTopLevelWindow> back(&window);
  const wxWeakRef<wxWindow> to(focus);
  GiveBack(back, to);
  window.CallAfter([back, to] { GiveBack(back, to); });
}

void PresentOnShow(wxDialog& dialog, wxWindow& focus) {
  dialog.Bind(wxEVT_SHOW, [&dialog, &focus](wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown()) return;
    Present(dialog, focus);
    // The window manager may still be placing the main window; present once
    // more when the events of this show have been handled.
    dialog.CallAfter([&dialog, &focus] { Present(dialog, focus); });
  });
}

wxDialog* InnermostModal() {
  wxDialog* modal = nullptr;
  // dynamic_cast, as wxDynamicCast first casts statically down to wxDialog,
  // which is undefined for a window of another class.
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) modal = dialog;
  return modal;
}

}  // namespace ModalPresenter
