/*
 * Lays out captioned groups of labels and values, then fills them once from SystemFacts,
 * DefaultPrinter and the toolkit. Each value static is made empty under its own id, and ShowFacts
 * finds it again by that id, so the controls must exist before it runs. The dialog is fitted to
 * its contents only after that, so its size allows for the real texts.
 */
#include "core/about/DlgSystemInfo.h"

#include <wx/artprov.h>
#include <wx/display.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/about/CloseKeys.h"
#include "core/about/DefaultPrinter.h"
#include "core/about/SystemFacts.h"
#include "core/ui/draw/3DPicBtn.h"

namespace {

// From this depth on the number of colours is shown as -1 instead of being worked out.
constexpr int kTrueColourBits = 32;

}  // namespace

CDlgSystemInfo::CDlgSystemInfo(wxWindow* parent) : wxDialog(parent, kId, "System Information") {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* head = new wxBoxSizer(wxHORIZONTAL);
  head->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)), 0,
            wxRIGHT, 12);
  auto* facts = new wxBoxSizer(wxVERTICAL);
  facts->Add(Group("Memory", {{"Physical RAM", kPhysicalRam}, {"Swap file", kSwapFile}}), 0, wxEXPAND | wxBOTTOM, 8);
  facts->Add(Group("System", {{"Version", kVersion},
                              {"Desktop", kDesktop},
                              {"Temp file", kTempFile},
                              {"Processor", kProcessor},
                              {"Printer", kPrinter},
                              {"Fonts", kFonts}}),
             0, wxEXPAND | wxBOTTOM, 8);
  facts->Add(Group("Display", {{"Settings", kSettings}}), 0, wxEXPAND | wxBOTTOM, 8);
  auto* drives = new wxStaticBoxSizer(wxVERTICAL, this, "Local Drive(s)");
  drives->Add(new wxListBox(drives->GetStaticBox(), kDrives, wxDefaultPosition, wxSize(-1, 90)), 1, wxEXPAND | wxALL,
              5);
  facts->Add(drives, 0, wxEXPAND);
  head->Add(facts, 1);
  top->Add(head, 1, wxEXPAND | wxALL, 12);
  top->Add(new C3DPicBtn(this, kClose, "Close", true, wxDefaultPosition, wxSize(90, 28)), 0,
           wxALIGN_CENTER | wxBOTTOM, 12);
  // kClose is not one of the toolkit's standard closing ids, so the button needs its own handler
  // to end the dialog.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, kClose);
  CloseOnEnterOrEscape(*this);
  ShowFacts();
  SetSizerAndFit(top);
  CentreOnParent();
}

// Makes one row per pair: the caption in the first column and an empty static with the given id in
// the second, which takes the spare width. The returned sizer belongs to no other yet; the caller
// must add it to one.
wxSizer* CDlgSystemInfo::Group(const wxString& title, std::initializer_list<std::pair<const char*, int>> rows) {
  auto* box = new wxStaticBoxSizer(wxVERTICAL, this, title);
  auto* grid = new wxFlexGridSizer(2, wxSize(12, 4));
  grid->AddGrowableCol(1);
  for (const auto& [label, id] : rows) {
    grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, label));
    grid->Add(new wxStaticText(box->GetStaticBox(), id, wxString()), 1, wxEXPAND);
  }
  box->Add(grid, 1, wxEXPAND | wxALL, 5);
  return box;
}

// The id must be that of a value static made by Group, because the window found is used directly.
// The text must be UTF-8.
void CDlgSystemInfo::SetValue(int id, const std::string& text) {
  static_cast<wxStaticText*>(FindWindow(id))->SetLabel(wxString::FromUTF8(text));
}

// Read once; the dialog is not refreshed while it is up.
void CDlgSystemInfo::ShowFacts() {
  SetValue(kPhysicalRam, SystemFacts::PhysicalMemory());
  SetValue(kVersion, SystemFacts::SystemVersion());
  SetValue(kDesktop, SystemFacts::Desktop());
  SetValue(kTempFile, SystemFacts::TempFolder());
  SetValue(kProcessor, SystemFacts::Processor());
  std::string printer;
  SetValue(kPrinter, DefaultPrinter::DefaultPrinterVersionText(printer) ? printer : std::string());
  SetValue(kFonts, std::to_string(wxFontEnumerator::GetFacenames().size()));
  // Asks for the parent's display, since this dialog has not been placed yet; when the window is
  // on no known display, the first one is used.
  const int display = wxDisplay::GetFromWindow(GetParent() ? GetParent() : this);
  const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetGeometry();
  SetValue(kSettings, DisplaySettingsText(screen.width, screen.height, wxDisplayDepth()));
  SetValue(kSwapFile, SystemFacts::SwapSpace());
  auto* drives = static_cast<wxListBox*>(FindWindow(kDrives));
  for (const std::string& line : SystemFacts::LocalDrives()) drives->Append(wxString::FromUTF8(line));
}

// A screen of 1920 by 1080 at 24 bits gives "1920 x 1080  16777216 colors"; at 32 bits the count
// becomes -1.
std::string CDlgSystemInfo::DisplaySettingsText(int width, int height, int bitsPerPixel) {
  const long long colours = bitsPerPixel >= kTrueColourBits ? -1 : 1LL << bitsPerPixel;
  return std::to_string(width) + " x " + std::to_string(height) + "  " + std::to_string(colours) + " colors";
}
