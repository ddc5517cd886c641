#include "core/ui/frame/FirstUnmaximise.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

FirstUnmaximise::~FirstUnmaximise() { Stop(); }

void FirstUnmaximise::Watch(wxTopLevelWindow& window, const wxRect& normal) {
  Stop();
  window_ = &window;
  normal_ = normal;
  shownMaximised_ = false;
  auto changed = +[](GtkWidget*, GdkEventWindowState* event, gpointer self) -> gboolean {
    // Only the state of a window on the screen counts: the toolkit notes a
    // window to be maximised before the window manager has shown it.
    if ((event->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) && !(event->new_window_state & GDK_WINDOW_STATE_WITHDRAWN))
      static_cast<FirstUnmaximise*>(self)->StateChanged((event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0);
    return FALSE;
  };
  handler_ = g_signal_connect(window.GetHandle(), "window-state-event", G_CALLBACK(changed), this);
}

void FirstUnmaximise::StateChanged(bool maximised) {
  if (maximised) {
    shownMaximised_ = true;
    return;
  }
  if (!shownMaximised_) return;
  GtkWindow* window = GTK_WINDOW(window_->GetHandle());
  Stop();
  // The toolkit puts the frame's top-left corner where the window is moved
  // and sizes the window inside its frame: the normal rectangle's terms.
  gtk_window_move(window, normal_.x, normal_.y);
  gtk_window_resize(window, normal_.width, normal_.height);
}

void FirstUnmaximise::Stop() {
  if (handler_ && window_ && window_->GetHandle()) g_signal_handler_disconnect(window_->GetHandle(), handler_);
  handler_ = 0;
}
