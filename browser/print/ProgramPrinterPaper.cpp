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

// What the hook changes on a print operation's page set-up.
struct PageSetupChange {
  std::optional<ProgramPrinterPaper::Size> exact;  // a custom paper of this size
};

// Puts the change on the operation's page set-up (and a custom paper on its
// print settings), once: a paper the user picks afterwards in a shown print
// dialog stays the user's. The margins become 0: the framework moves the
// drawing's origin back by the page set-up's top and left margins, while
// the print system moves a landscape page in by its bottom and left ones,
// so that with letter's unequal margins a landscape drawing would land
// 0.31 inch off; without margins the origin is the paper's corner either
// way, where the printers draw from.
extern "C" void ApplyPageSetup(GObject* object, GParamSpec*, gpointer data) {
  const auto* change = static_cast<const PageSetupChange*>(data);
  GtkPrintOperation* operation = GTK_PRINT_OPERATION(object);
  GtkPageSetup* setup = gtk_print_operation_get_default_page_setup(operation);
  if (change->exact) {
    GtkPaperSize* paper = gtk_paper_size_new_custom(kPaperName, kPaperDisplayName, change->exact->width,
                                                    change->exact->length, GTK_UNIT_POINTS);
    if (setup) gtk_page_setup_set_paper_size(setup, paper);
    if (GtkPrintSettings* settings = gtk_print_operation_get_print_settings(operation))
      gtk_print_settings_set_paper_size(settings, paper);
    gtk_paper_size_free(paper);
  }
  if (setup) {
    gtk_page_setup_set_top_margin(setup, 0, GTK_UNIT_POINTS);
    gtk_page_setup_set_bottom_margin(setup, 0, GTK_UNIT_POINTS);
    gtk_page_setup_set_left_margin(setup, 0, GTK_UNIT_POINTS);
    gtk_page_setup_set_right_margin(setup, 0, GTK_UNIT_POINTS);
  }
  g_signal_handlers_disconnect_by_data(object, data);
}

extern "C" void FreePageSetupChange(gpointer data, GClosure*) { delete static_cast<PageSetupChange*>(data); }

// Called as every modal dialog begins; only the framework's print dialog
// is of interest. Its print operation exists by then, and the framework
// gives it its page set-up (a custom paper from the whole millimetres)
// right after.
class PageSetupHook : public wxModalDialogHook {
 public:
  int Enter(wxDialog* dialog) override {
    auto* print = dynamic_cast<wxGtkPrintDialog*>(dialog);
    if (!print) return wxID_NONE;
    const wxPrintData& data = print->GetPrintDialogData().GetPrintData();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    GtkPrintOperation* operation = native ? native->GetPrintJob() : nullptr;
    if (operation)
      g_signal_connect_data(operation, "notify::default-page-setup", G_CALLBACK(ApplyPageSetup),
                            new PageSetupChange{ProgramPrinterPaper::Attached(data)}, FreePageSetupChange,
                            GConnectFlags{});
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}
};

// The hook is made once and kept for the life of the process.
void EnsureHook() {
  static const bool registered = [] {
    (new PageSetupHook)->Register();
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
}

void ProgramPrinterPaper::Prepare() { EnsureHook(); }

std::optional<ProgramPrinterPaper::Size> ProgramPrinterPaper::Attached(const wxPrintData& data) {
  if (data.GetPrivDataLen() != static_cast<int>(sizeof(Size)) || !data.GetPrivData()) return std::nullopt;
  Size size;
  std::memcpy(&size, data.GetPrivData(), sizeof size);
  return size;
}
