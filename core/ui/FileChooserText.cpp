#include "core/ui/FileChooserText.h"

#include <gtk/gtk.h>
#include <wx/filedlg.h>

namespace {

GtkWidget* AcceptButtonOf(const wxFileDialog& dialog) {
  GtkWidget* chooser = dialog.GetHandle();
  return chooser && GTK_IS_DIALOG(chooser)
             ? gtk_dialog_get_widget_for_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT)
             : nullptr;
}

}  // namespace

void FileChooserText::SetAcceptButton(wxFileDialog& dialog, const wxString& text) {
  GtkWidget* button = AcceptButtonOf(dialog);
  if (!button || !GTK_IS_BUTTON(button)) return;
  wxString mnemonic = text;
  mnemonic.Replace("_", "__");
  mnemonic.Replace("&", "_");
  gtk_button_set_use_underline(GTK_BUTTON(button), TRUE);
  gtk_button_set_label(GTK_BUTTON(button), mnemonic.utf8_str());
}
