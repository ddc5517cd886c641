#pragma once

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/print.h>
#include <wx/timer.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/browser/print/PreviewWindow.h"

// Presses the preview window's Print and answers the print system's dialog
// that it opens: answer is asked about the shown dialog until it has
// answered it (true); false when no dialog was answered.
inline bool PressPreviewPrint(wxFrame& frame, const std::function<bool(GtkPrintUnixDialog*)>& answer) {
  wxPreviewControlBar* bar = ControlBarOf(frame);
  if (!bar) return false;
  bool answered = false;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&answered, &answer](wxTimerEvent&) {
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window && !answered; window = window->next)
      if (GTK_IS_PRINT_UNIX_DIALOG(window->data) && gtk_widget_get_visible(GTK_WIDGET(window->data)))
        answered = answer(GTK_PRINT_UNIX_DIALOG(window->data));
    g_list_free(windows);
  });
  timer.Start(50);
  wxCommandEvent press(wxEVT_BUTTON, wxID_PREVIEW_PRINT);
  press.SetEventObject(bar);
  bar->GetEventHandler()->ProcessEvent(press);
  timer.Stop();
  return answered;
}

// Chooses the pages (numbered from 1, both ends included) in the dialog.
inline void ChoosePages(GtkPrintUnixDialog* dialog, const std::vector<std::pair<int, int>>& ranges) {
  GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
  if (ranges.empty()) {
    gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_ALL);
  } else {
    std::vector<GtkPageRange> pages;
    for (const auto& [first, last] : ranges) pages.push_back({first - 1, last - 1});
    gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_RANGES);
    gtk_print_settings_set_page_ranges(settings, pages.data(), static_cast<int>(pages.size()));
  }
  gtk_print_unix_dialog_set_settings(dialog, settings);
  g_object_unref(settings);
}

// Prints once the dialog has chosen the printer of that name.
inline bool PrintOn(GtkPrintUnixDialog* dialog, const std::string& printer) {
  GtkPrinter* chosen = gtk_print_unix_dialog_get_selected_printer(dialog);
  if (!chosen || gtk_printer_get_name(chosen) != printer) return false;
  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  return true;
}

namespace preview_print_detail {

// The dialog's list of printers.
inline GtkTreeView* PrinterList(GtkWidget* widget) {
  if (GTK_IS_TREE_VIEW(widget)) return GTK_TREE_VIEW(widget);
  GtkTreeView* found = nullptr;
  if (GTK_IS_CONTAINER(widget)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* child = children; child && !found; child = child->next) found = PrinterList(GTK_WIDGET(child->data));
    g_list_free(children);
  }
  return found;
}

}  // namespace preview_print_detail

// Chooses the print system's file printer in the dialog, writing a PDF to
// path, and prints once it is chosen.
inline bool PrintToFile(GtkPrintUnixDialog* dialog, const std::string& path) {
  constexpr const char* kFilePrinter = "Print to File";
  GtkPrinter* chosen = gtk_print_unix_dialog_get_selected_printer(dialog);
  if (chosen && gtk_printer_get_name(chosen) == std::string(kFilePrinter)) return PrintOn(dialog, kFilePrinter);
  // The file printer takes its file from the settings when it is chosen.
  GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  g_free(uri);
  gtk_print_settings_set_printer(settings, kFilePrinter);
  gtk_print_unix_dialog_set_settings(dialog, settings);
  g_object_unref(settings);
  GtkTreeView* list = preview_print_detail::PrinterList(GTK_WIDGET(dialog));
  GtkTreeModel* model = list ? gtk_tree_view_get_model(list) : nullptr;
  GtkTreeIter row;
  for (bool more = model && gtk_tree_model_get_iter_first(model, &row); more;
       more = gtk_tree_model_iter_next(model, &row)) {
    gchar* name = nullptr;
    // The list's second column is the printer's name.
    gtk_tree_model_get(model, &row, 1, &name, -1);
    const bool file = name && std::string(name) == kFilePrinter;
    g_free(name);
    if (file) gtk_tree_selection_select_iter(gtk_tree_view_get_selection(list), &row);
  }
  return false;
}
