/*
 * Reads and writes a window's accessible name through the ATK object of its GTK widget; while
 * there is no widget, setting does nothing and getting returns an empty string.
 */
#include "printwizard/ui/AccessibleName.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace AccessibleName {

namespace {

AtkObject* AccessibleOf(wxWindow& window) {
  GtkWidget* widget = window.GetHandle();
  return widget ? gtk_widget_get_accessible(widget) : nullptr;
}

}  // namespace

void Set(wxWindow& window, const wxString& name) {
  if (AtkObject* accessible = AccessibleOf(window)) atk_object_set_name(accessible, name.utf8_str().data());
}

wxString Get(wxWindow& window) {
  AtkObject* accessible = AccessibleOf(window);
  const char* name = accessible ? atk_object_get_name(accessible) : nullptr;
  return name ? wxString::FromUTF8(name) : wxString();
}

}  // namespace AccessibleName
