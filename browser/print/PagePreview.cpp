#include "browser/print/PagePreview.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <wx/gtk/print.h>
#endif

#include "platform/durable/DurableFile.h"

namespace {

// The file the print system's file printer wrote for a print with these
// data; empty when the print went to a queue.
std::string FilePrinterOutput(const wxPrintData& data) {
#ifdef __WXGTK__
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  GtkPrintSettings* settings = native ? native->GetPrintConfig() : nullptr;
  if (!settings) return std::string();
  // The toolkit names its file printer in the user's language.
  const char* printer = gtk_print_settings_get_printer(settings);
  if (!printer || std::strcmp(printer, g_dgettext("gtk30", "Print to File")) != 0) return std::string();
  const char* uri = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI);
  gchar* path = uri ? g_filename_from_uri(uri, nullptr, nullptr) : nullptr;
  const std::string output = path ? path : "";
  g_free(path);
  return output;
#else
  (void)data;
  return std::string();
#endif
}

}  // namespace

bool CPagePreview::UpdatePageRendering() {
  drawing_ = true;
  const bool drawn = wxPrintPreview::UpdatePageRendering();
  drawing_ = false;
  return drawn;
}

bool CPagePreview::PaintPage(wxPreviewCanvas* canvas, wxDC& dc) {
  if (drawing_) return DrawBlankPage(canvas, dc);
  return wxPrintPreview::PaintPage(canvas, dc);
}

// A new file is made without permissions for others, so that no one reads
// it while it is written; an older file that the printer wrote over keeps
// its permissions, which are then taken back to the user's alone.
bool CPagePreview::Print(bool interactive) {
  const mode_t previous = ::umask(S_IRWXG | S_IRWXO);
  const bool printed = wxPrintPreview::Print(interactive);
  ::umask(previous);
  if (const std::string output = FilePrinterOutput(GetPrintDialogData().GetPrintData()); !output.empty())
    CDurableFile::MakePrivate(output);
  return printed;
}
