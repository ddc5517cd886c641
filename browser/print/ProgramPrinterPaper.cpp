#include "browser/print/ProgramPrinterPaper.h"

#include <wx/cmndata.h>
#include <wx/modalhook.h>

#include <cstddef>
#include <cstring>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <wx/gtk/print.h>
#endif

namespace {

// The private bytes of the print data: the size's two doubles as they lie
// in memory (they never leave the process).
static_assert(offsetof(ProgramPrinterPaper::Size, width) == 0);
static_assert(offsetof(ProgramPrinterPaper::Size, length) == sizeof(double));
static_assert(sizeof(ProgramPrinterPaper::Size) == 2 * sizeof(double));

#ifdef __WXGTK__

// The name the print settings keep the paper under.
constexpr char kPaperName[] = "custom_exact";
constexpr char kPaperDisplayName[] = "Custom";

// Puts a custom paper of the size on the operation's page set-up and print
// settings, once: a paper the user picks afterwards in a shown print dialog
// stays the user's.
extern "C" void ApplyExactPaper(GObject* object, GParamSpec*, gpointer data) {
  const auto* size = static_cast<const ProgramPrinterPaper::Size*>(data);
  GtkPrintOperation* operation = GTK_PRINT_OPERATION(object);
  GtkPaperSize* paper =
      gtk_paper_size_new_custom(kPaperName, kPaperDisplayName, size->width, size->length, GTK_UNIT_POINTS);
  if (GtkPageSetup* setup = gtk_print_operation_get_default_page_setup(operation))
    gtk_page_setup_set_paper_size_and_default_margins(setup, paper);
  if (GtkPrintSettings* settings = gtk_print_operation_get_print_settings(operation))
    gtk_print_settings_set_paper_size(settings, paper);
  gtk_paper_size_free(paper);
  g_signal_handlers_disconnect_by_data(object, data);
}

extern "C" void FreeExactPaper(gpointer data, GClosure*) { delete static_cast<ProgramPrinterPaper::Size*>(data); }

// Called as every modal dialog begins; only the framework's print dialog
// of print data with an exact size is of interest. Its print operation
// exists by then, and the framework gives it its page set-up (from the
// whole millimetres) right after.
class ExactPaperHook : public wxModalDialogHook {
 public:
  int Enter(wxDialog* dialog) override {
    auto* print = dynamic_cast<wxGtkPrintDialog*>(dialog);
    if (!print) return wxID_NONE;
    const wxPrintData& data = print->GetPrintDialogData().GetPrintData();
    const std::optional<ProgramPrinterPaper::Size> size = ProgramPrinterPaper::Attached(data);
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    GtkPrintOperation* operation = native ? native->GetPrintJob() : nullptr;
    if (size && operation)
      g_signal_connect_data(operation, "notify::default-page-setup", G_CALLBACK(ApplyExactPaper),
                            new ProgramPrinterPaper::Size(*size), FreeExactPaper, GConnectFlags{});
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}
};

// The hook is made once and kept for the life of the process.
void EnsureHook() {
  static const bool registered = [] {
    (new ExactPaperHook)->Register();
    return true;
  }();
  (void)registered;
}

#else

void EnsureHook() {}

#endif

}  // namespace

void ProgramPrinterPaper::Attach(wxPrintData& data, Size size) {
  char bytes[sizeof(Size)];
  std::memcpy(bytes, &size, sizeof bytes);
  data.SetPrivData(bytes, static_cast<int>(sizeof bytes));
  EnsureHook();
}

std::optional<ProgramPrinterPaper::Size> ProgramPrinterPaper::Attached(const wxPrintData& data) {
  if (data.GetPrivDataLen() != static_cast<int>(sizeof(Size)) || !data.GetPrivData()) return std::nullopt;
  Size size;
  std::memcpy(&size, data.GetPrivData(), sizeof size);
  return size;
}
