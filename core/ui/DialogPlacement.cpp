#include "core/ui/DialogPlacement.h"

#include <gdk/gdk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <algorithm>

#include "core/ui/ScreenPlacedDialog.h"

extern WXDLLIMPEXP_DATA_BASE(wxList) wxPendingDelete;

namespace {

wxRect WorkAreaOf(const wxWindow& window) {
  const int display = wxDisplay::GetFromWindow(&window);
  return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}

// Inside the area as far as the size allows, the top-left corner first.
wxPoint Inside(wxPoint at, const wxSize& size, const wxRect& area) {
  at.x = std::clamp(at.x, area.x, std::max(area.x, area.GetRight() + 1 - size.x));
  at.y = std::clamp(at.y, area.y, std::max(area.y, area.GetBottom() + 1 - size.y));
  return at;
}

wxPoint CentreOf(const wxRect& rect) { return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2); }

// The top-left corner of a window of the size centred in the rectangle.
wxPoint CentredIn(const wxRect& rect, const wxSize& size) { return CentreOf(rect) - wxPoint(size.x / 2, size.y / 2); }

void MoveTo(wxTopLevelWindow& window, const wxPoint& at) {
  window.Move(at);
  // The toolkit moves a shown window only when its own idea of the position
  // changes; a window manager that put the window elsewhere is asked again.
  if (window.IsShown()) gtk_window_move(GTK_WINDOW(window.GetHandle()), at.x, at.y);
}

// A dialog the program builds itself; the toolkit's own dialogs (messages,
// files) have no window yet, or one that places itself.
bool IsOwnDialog(wxDialog& dialog) {
  GtkWidget* widget = dialog.GetHandle();
  return widget && GTK_IS_WINDOW(widget) && !GTK_IS_DIALOG(widget);
}

// A dialog is no smaller than its controls need: a window the toolkit has
// to grow after showing it grows from its top-left corner.
void GrowToControls(wxDialog& dialog) {
  wxSizer* sizer = dialog.GetSizer();
  if (!sizer) return;
  wxSize client = dialog.GetClientSize();
  const wxSize needed = sizer->GetMinSize();
  if (client.x >= needed.x && client.y >= needed.y) return;
  client.IncTo(needed);
  dialog.SetClientSize(client);
}

// Whether the dialog's code put it somewhere itself.
bool PlacedByItself(const wxDialog& dialog) { return dialog.GetPosition() != wxDefaultPosition; }

// The program's window shown whose window is the toolkit's window; null for
// none.
wxWindow* ShownWindowOf(GtkWindow* gtkWindow) {
  for (wxWindow* window : wxTopLevelWindows)
    if (gtkWindow && window->GetHandle() == GTK_WIDGET(gtkWindow) && DialogPlacement::CanOwn(window)) return window;
  return nullptr;
}

// How far the window manager's frame of a window reaches beyond its inside,
// on the left and top (position) and in all (size); none without a frame.
wxRect FrameBeyondInside(const wxWindow& window) {
  GdkWindow* inside = gtk_widget_get_window(window.GetHandle());
  if (!inside) return wxRect();
  int x = 0, y = 0;
  gdk_window_get_origin(inside, &x, &y);
  const wxRect frame = DialogPlacement::FrameRect(window);
  return wxRect(x - frame.x, y - frame.y, frame.width - gdk_window_get_width(inside),
                frame.height - gdk_window_get_height(inside));
}

// Centres one of the toolkit's dialogs, as it is mapped, on the window of
// the program it stands over, its frame on that window's frame, whole on
// the screen. Its frame is taken to reach as far as that window's does.
gboolean PlaceToolkitDialog(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
  GtkWidget* widget = count > 0 ? GTK_WIDGET(g_value_get_object(&values[0])) : nullptr;
  if (!widget || !GTK_IS_DIALOG(widget)) return TRUE;
  const wxWindow* owner = ShownWindowOf(gtk_window_get_transient_for(GTK_WINDOW(widget)));
  if (!owner) return TRUE;
  const wxRect beyond = FrameBeyondInside(*owner);
  const wxSize size(gtk_widget_get_allocated_width(widget) + beyond.width,
                    gtk_widget_get_allocated_height(widget) + beyond.height);
  const wxPoint at = Inside(CentredIn(DialogPlacement::FrameRect(*owner), size), size, WorkAreaOf(*owner));
  // The frame's corner goes there; the toolkit no longer centres the inside.
  gtk_window_set_position(GTK_WINDOW(widget), GTK_WIN_POS_NONE);
  gtk_window_move(GTK_WINDOW(widget), at.x, at.y);
  if (GdkWindow* window = gtk_widget_get_window(widget)) gdk_window_move(window, at.x, at.y);
  return TRUE;
}

// A hidden window of the program is told the frame extents the window
// manager leaves on it when it takes the frame away (openbox leaves none).
// The toolkit would note them as the extents of every window of its kind
// and take the next dialog shown to have no frame: placed a title bar off
// its middle and grown once the window manager frames it. The extents of a
// window no longer framed are taken away before the toolkit reads them; it
// then keeps what it had noted while the window was shown.
gboolean ForgetExtentsOfHidden(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
  GtkWidget* widget = count > 1 ? GTK_WIDGET(g_value_get_object(&values[0])) : nullptr;
  const auto* event = widget ? static_cast<const GdkEventProperty*>(g_value_get_boxed(&values[1])) : nullptr;
  const GdkAtom extents = gdk_atom_intern_static_string("_NET_FRAME_EXTENTS");
  if (!event || event->state != GDK_PROPERTY_NEW_VALUE || event->atom != extents) return TRUE;
  for (const wxWindow* window : wxTopLevelWindows)
    if (window->GetHandle() == widget && !window->IsShown()) gdk_property_delete(event->window, extents);
  return TRUE;
}

// (A signal is known once its class is: the program may place its first
// window before any other is made.)
guint WidgetSignal(const char* name) {
  static const bool known = [] { return g_type_class_ref(GTK_TYPE_WINDOW) != nullptr; }();
  return known ? g_signal_lookup(name, GTK_TYPE_WIDGET) : 0;
}

}  // namespace

DialogPlacement::DialogPlacement() {
  Register();
  mapHook_ = g_signal_add_emission_hook(WidgetSignal("map"), 0, PlaceToolkitDialog, nullptr, nullptr);
  extentsHook_ =
      g_signal_add_emission_hook(WidgetSignal("property-notify-event"), 0, ForgetExtentsOfHidden, nullptr, nullptr);
}

DialogPlacement::~DialogPlacement() {
  g_signal_remove_emission_hook(WidgetSignal("property-notify-event"), extentsHook_);
  g_signal_remove_emission_hook(WidgetSignal("map"), mapHook_);
  Unregister();
  while (!centres_.empty()) Forget(centres_.begin()->first);
}

wxRect DialogPlacement::FrameRect(const wxWindow& window) {
#ifdef GDK_WINDOWING_X11
  GdkWindow* shown = window.IsTopLevel() && window.IsShownOnScreen() ? gtk_widget_get_window(window.GetHandle()) : nullptr;
  if (shown && GDK_IS_X11_WINDOW(shown) && gdk_window_is_visible(shown)) {
    GdkRectangle frame{};
    gdk_window_get_frame_extents(shown, &frame);
    if (frame.width > 0 && frame.height > 0) return wxRect(frame.x, frame.y, frame.width, frame.height);
  }
#endif
  return window.GetScreenRect();
}

bool DialogPlacement::CanOwn(const wxWindow* window) {
  return window && window->IsShownOnScreen() && !window->IsBeingDeleted() &&
         !wxPendingDelete.Member(const_cast<wxWindow*>(window));
}

wxWindow* DialogPlacement::Owner(const wxWindow* parent, const wxWindow* dialog) {
  const auto fits = [dialog](const wxWindow* window) { return window != dialog && CanOwn(window); };
  if (wxWindow* top = parent ? wxGetTopLevelParent(const_cast<wxWindow*>(parent)) : nullptr; fits(top)) return top;
  wxWindow* owner = nullptr;
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* modal = dynamic_cast<wxDialog*>(window); modal && modal->IsModal() && fits(modal)) owner = modal;
  if (owner) return owner;
  if (wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr; fits(main)) return main;
  for (wxWindow* window : wxTopLevelWindows)
    if (dynamic_cast<wxFrame*>(window) && fits(window)) return window;
  return nullptr;
}

void DialogPlacement::CentreOn(wxTopLevelWindow& window, const wxWindow* owner) {
  const wxRect area = WorkAreaOf(owner ? *owner : window);
  const wxSize size = window.GetSize();
  MoveTo(window, Inside(CentredIn(owner ? FrameRect(*owner) : area, size), size, area));
}

void DialogPlacement::KeepOnScreen(wxTopLevelWindow& window) {
  const wxRect rect = window.GetRect();
  const wxPoint at = Inside(rect.GetPosition(), rect.GetSize(), WorkAreaOf(window));
  if (at != rect.GetPosition()) MoveTo(window, at);
}

// The set step aside from the middle of its parent where the dialog's code
// put it, which stays. The step is measured from the parent as the toolkit
// has it, as the dialog's code measured it. A dialog already standing in
// the middle of its owner as the window manager shows the owner (centred
// on it by CentreOn) has none, though the toolkit's idea of the owner's
// place may stand a title bar off; a place taken over a parent that is
// hidden or going says nothing.
wxPoint DialogPlacement::StepAside(const wxDialog& dialog, const wxWindow* owner, const wxRect& area) {
  const wxWindow* parent = dialog.GetParent();
  if (!PlacedByItself(dialog) || !CanOwn(parent) || !CanOwn(wxGetTopLevelParent(const_cast<wxWindow*>(parent))))
    return wxPoint();
  const wxSize size = dialog.GetSize();
  const wxPoint at = dialog.GetPosition();
  if (owner && at == Inside(CentredIn(FrameRect(*owner), size), size, area)) return wxPoint();
  return at - Inside(CentredIn(parent->GetScreenRect(), size), size, area);
}

// Where the dialog goes: on its owner, after the step its code gave it; a
// dialog that stands on the screen goes there, whatever its owner.
wxPoint DialogPlacement::PlaceOf(wxDialog& dialog) {
  const wxWindow* owner = Owner(dialog.GetParent(), &dialog);
  const wxRect area = WorkAreaOf(owner ? *owner : dialog);
  if (const auto* onScreen = dynamic_cast<const ScreenPlacedDialog*>(&dialog)) {
    GrowToControls(dialog);
    const wxSize size = dialog.GetSize();
    return Inside(CentredIn(area, size) + onScreen->StepFromScreenMiddle(), size, area);
  }
  // (The step is taken at the size the dialog's code placed it at.)
  const wxPoint aside = StepAside(dialog, owner, area);
  GrowToControls(dialog);
  const wxSize size = dialog.GetSize();
  return Inside(CentredIn(owner ? FrameRect(*owner) : area, size) + aside, size, area);
}

int DialogPlacement::Enter(wxDialog* dialog) {
  if (!dialog || !IsOwnDialog(*dialog)) return wxID_NONE;
  MoveTo(*dialog, PlaceOf(*dialog));
  // A window the user may size is left where the user takes it.
  if (dialog->HasFlag(wxRESIZE_BORDER)) return wxID_NONE;
  Placed& placed = centres_[dialog];
  if (!placed.dialog) {
    placed.dialog = dialog;
    dialog->Bind(wxEVT_SIZE, &DialogPlacement::OnSize, this);
  }
  placed.centre = CentreOf(dialog->GetRect());
  return wxID_NONE;
}

void DialogPlacement::Exit(wxDialog* dialog) { Forget(dialog); }

void DialogPlacement::Forget(const wxDialog* dialog) {
  const auto placed = centres_.find(dialog);
  if (placed == centres_.end()) return;
  if (wxDialog* shown = placed->second.dialog) shown->Unbind(wxEVT_SIZE, &DialogPlacement::OnSize, this);
  centres_.erase(placed);
}

void DialogPlacement::OnSize(wxSizeEvent& event) {
  event.Skip();
  auto* dialog = dynamic_cast<wxDialog*>(event.GetEventObject());
  const auto placed = dialog ? centres_.find(dialog) : centres_.end();
  if (placed == centres_.end() || !dialog->IsShown()) return;
  const wxSize size = dialog->GetSize();
  const wxPoint at = Inside(CentredIn(wxRect(placed->second.centre, wxSize()), size), size, WorkAreaOf(*dialog));
  if (at != dialog->GetPosition()) MoveTo(*dialog, at);
}
