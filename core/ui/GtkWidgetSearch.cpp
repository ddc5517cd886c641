/*
 * Resolves a GTK type by its registered name, then searches the widget tree recursively and stops
 * at the first match.
 */
#include "core/ui/GtkWidgetSearch.h"

#include <gtk/gtk.h>

namespace {

GtkWidget* FirstOf(GtkWidget* root, GType type) {
  if (G_TYPE_CHECK_INSTANCE_TYPE(root, type)) return root;
  if (!GTK_IS_CONTAINER(root)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(root));
  GtkWidget* found = nullptr;
  for (GList* child = children; child && !found; child = child->next) found = FirstOf(GTK_WIDGET(child->data), type);
  // Frees only the list, which is a copy; the widgets stay their container's.
  g_list_free(children);
  return found;
}

}  // namespace

GtkWidget* GtkWidgetSearch::FirstOfType(GtkWidget* root, const char* typeName) {
  const GType type = g_type_from_name(typeName);
  return root && type ? FirstOf(root, type) : nullptr;
}
