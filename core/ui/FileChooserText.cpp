#include "core/ui/FileChooserText.h"

#include <gtk/gtk.h>
#include <wx/filedlg.h>

#include "core/ui/GtkWidgetSearch.h"

namespace {

GtkWidget* ChooserOf(const wxFileDialog& dialog) {
  GtkWidget* chooser = dialog.GetHandle();
  return chooser && GTK_IS_DIALOG(chooser) ? chooser : nullptr;
}

GtkWidget* AcceptButtonOf(const wxFileDialog& dialog) {
  GtkWidget* chooser = ChooserOf(dialog);
  return chooser ? gtk_dialog_get_widget_for_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT) : nullptr;
}

// The text as GTK marks the letter of a key: '_' instead of '&'.
wxString WithUnderline(const wxString& text) {
  wxString mnemonic = text;
  mnemonic.Replace("_", "__");
  mnemonic.Replace("&", "_");
  return mnemonic;
}

// A label of text put first in the box that holds labelled, naming it to
// assistive tools; null when labelled is not in a box.
GtkWidget* LabelBefore(GtkWidget* labelled, const wxString& text) {
  GtkWidget* box = labelled ? gtk_widget_get_parent(labelled) : nullptr;
  if (!box || !GTK_IS_BOX(box)) return nullptr;
  GtkWidget* label = gtk_label_new_with_mnemonic(WithUnderline(text).utf8_str());
  gtk_box_pack_start(GTK_BOX(box), label, FALSE, FALSE, 0);
  gtk_box_reorder_child(GTK_BOX(box), label, 0);
  gtk_widget_show(label);
  AtkObject* labelAtk = gtk_widget_get_accessible(label);
  AtkObject* labelledAtk = gtk_widget_get_accessible(labelled);
  atk_object_add_relationship(labelAtk, ATK_RELATION_LABEL_FOR, labelledAtk);
  atk_object_add_relationship(labelledAtk, ATK_RELATION_LABELLED_BY, labelAtk);
  return label;
}

// The chooser's widget of the type named; null when it has none.
GtkWidget* ChooserPart(const wxFileDialog& dialog, const char* typeName) {
  return GtkWidgetSearch::FirstOfType(ChooserOf(dialog), typeName);
}

// The folder bar's key takes the focus to the button of the folder shown,
// since the bar itself takes no focus.
gboolean FocusShownFolder(GtkWidget*, gboolean, gpointer pathBar) {
  GList* buttons = gtk_container_get_children(GTK_CONTAINER(pathBar));
  for (GList* button = buttons; button; button = button->next)
    if (GTK_IS_TOGGLE_BUTTON(button->data) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button->data)))
      gtk_widget_grab_focus(GTK_WIDGET(button->data));
  g_list_free(buttons);
  return TRUE;
}

// After the chooser's own selection of the name without its extension.
void SelectWhole(GtkWidget* entry, gpointer) { gtk_editable_select_region(GTK_EDITABLE(entry), 0, -1); }

}  // namespace

void FileChooserText::SetAcceptButton(wxFileDialog& dialog, const wxString& text) {
  GtkWidget* button = AcceptButtonOf(dialog);
  if (!button || !GTK_IS_BUTTON(button)) return;
  gtk_button_set_use_underline(GTK_BUTTON(button), TRUE);
  gtk_button_set_label(GTK_BUTTON(button), WithUnderline(text).utf8_str());
}

void FileChooserText::SetFolderLabel(wxFileDialog& dialog, const wxString& text) {
  GtkWidget* pathBar = ChooserPart(dialog, "GtkPathBar");
  if (GtkWidget* label = LabelBefore(pathBar, text))
    g_signal_connect(label, "mnemonic-activate", G_CALLBACK(FocusShownFolder), pathBar);
}

void FileChooserText::SetTypeLabel(wxFileDialog& dialog, const wxString& text) {
  GtkWidget* types = ChooserPart(dialog, "GtkComboBox");
  if (GtkWidget* label = LabelBefore(types, text)) gtk_label_set_mnemonic_widget(GTK_LABEL(label), types);
}

void FileChooserText::SelectWholeName(wxFileDialog& dialog) {
  GtkWidget* name = ChooserPart(dialog, "GtkFileChooserEntry");
  if (name && GTK_IS_EDITABLE(name)) g_signal_connect_after(name, "grab-focus", G_CALLBACK(SelectWhole), nullptr);
}
