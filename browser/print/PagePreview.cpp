#include "browser/print/PagePreview.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <wx/gtk/print.h>
#endif

#include "browser/print/PreviewPrintPrintout.h"
#include "core/services/ABUtility.h"
#include "core/services/TableText.h"
#include "platform/durable/DurableFile.h"
#include "resources/StringIds.h"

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

// Tells the user of chosen pages that the printout does not have: that none
// printed, or that those after its last page did not.
void TellPagesNotPrinted(const CDialogPageRange& chosen) {
  if (chosen.PastTheEnd() == 0) return;
  const int id = chosen.Within() == 0 ? kMsgNoChosenPages : kMsgPagesPastTheEnd;
  std::string text = TableText(id);
  if (const size_t at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(chosen.Sheets()));
  theUtility.MessageBoxText(text, wxOK | wxICON_EXCLAMATION, id);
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
  auto* printout = dynamic_cast<CPreviewPrintPrintout*>(GetPrintoutForPrinting());
  if (printout) printout->PrintWith(GetPrintDialogData().GetPrintData());
  const mode_t previous = ::umask(S_IRWXG | S_IRWXO);
  const bool printed = wxPrintPreview::Print(interactive);
  ::umask(previous);
  if (const std::string output = FilePrinterOutput(GetPrintDialogData().GetPrintData()); !output.empty())
    CDurableFile::MakePrivate(output);
  // A print of none of the chosen pages may end as a failed one.
  if (printout) TellPagesNotPrinted(printout->Chosen());
  return printed;
}
