#include "core/ui/frame/BookTabTooltip.h"

#include <gtk/gtk.h>
#include <wx/mdi.h>

// The main window's books are the pages of a GTK notebook; wx offers no
// tooltip per page, so the page's tab label takes it directly.

namespace BookTabTooltip {

namespace {

GtkWidget* TabLabel(wxMDIChildFrame& child) {
  wxMDIClientWindowBase* client = child.GetMDIParent() ? child.GetMDIParent()->GetClientWindow() : nullptr;
  if (!client || !GTK_IS_NOTEBOOK(client->GetHandle()) || !child.GetHandle()) return nullptr;
  return gtk_notebook_get_tab_label(GTK_NOTEBOOK(client->GetHandle()), child.GetHandle());
}

}  // namespace

void Set(wxMDIChildFrame& child, const wxString& path) {
  GtkWidget* label = TabLabel(child);
  if (!label || Get(child) == path) return;
  gtk_widget_set_tooltip_text(label, path.empty() ? nullptr : path.utf8_str().data());
}

wxString Get(wxMDIChildFrame& child) {
  GtkWidget* label = TabLabel(child);
  gchar* text = label ? gtk_widget_get_tooltip_text(label) : nullptr;
  const wxString tooltip = text ? wxString::FromUTF8(text) : wxString();
  g_free(text);
  return tooltip;
}

}  // namespace BookTabTooltip
