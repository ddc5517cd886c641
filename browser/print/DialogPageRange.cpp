#include "browser/print/DialogPageRange.h"

#include <wx/cmndata.h>

#include <algorithm>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <wx/gtk/print.h>
#endif

namespace {

#ifdef __WXGTK__
// The print system's operation of the print the data belong to; null when
// none runs. Copies of print data share the print system's part, which the
// print's dialog gives its operation.
GtkPrintOperation* OperationOf(const wxPrintData& data) {
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  return native ? native->GetPrintJob() : nullptr;
}

// The print system asks for the document's length once its begin step is
// over, before it draws the first chosen page.
gboolean GiveDocumentLength(GtkPrintOperation* operation, GtkPrintContext*, gpointer sheets) {
  gtk_print_operation_set_n_pages(operation, GPOINTER_TO_INT(sheets));
  return TRUE;
}
#endif

}  // namespace

void CDialogPageRange::Take(const wxPrintData& data, int sheets) {
  sheets_ = sheets;
  within_ = sheets;
  pastTheEnd_ = 0;
#ifdef __WXGTK__
  GtkPrintOperation* operation = OperationOf(data);
  GtkPrintSettings* settings = operation ? gtk_print_operation_get_print_settings(operation) : nullptr;
  if (!settings || gtk_print_settings_get_print_pages(settings) != GTK_PRINT_PAGES_RANGES || sheets < 1) return;
  gint count = 0;
  GtkPageRange* ranges = gtk_print_settings_get_page_ranges(settings, &count);
  within_ = 0;
  for (gint i = 0; i < count; ++i) {
    // Numbered from 0, both ends included; an open end runs to the last sheet.
    const int first = std::max(ranges[i].start, 0);
    const int last = ranges[i].end < 0 ? sheets - 1 : std::max(ranges[i].end, first);
    within_ += std::max(0, std::min(last, sheets - 1) - first + 1);
    pastTheEnd_ += std::max(0, last - std::max(first, sheets) + 1);
  }
  g_free(ranges);
  g_signal_connect(operation, "paginate", G_CALLBACK(GiveDocumentLength), GINT_TO_POINTER(sheets));
#else
  (void)data;
#endif
}
