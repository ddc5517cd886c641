/*
 * Shows a running job's printer and page, and carries a cancel from its button to the document
 * being printed. Cancel only sets a flag; the printout's call at the next page start finds it,
 * runs the canceller set for the current document and gets false back. The flag is not cleared
 * again, so one window serves one job.
 */
#include "browser/print/PrintStatusWindow.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <string>

#include "core/services/ABUtility.h"
#include "core/services/WindowText.h"
#include "resources/StringIds.h"

namespace {

constexpr int kTextWidth = 280;
// The space between the status window's texts, in pixels.
constexpr int kStatusGap = 8;

// A string-table text with "%1" or "%u" replaced by the value.
wxString Filled(int stringId, const char* placeholder, const std::string& value) {
  std::string text;
  theUtility.LoadText(stringId, text);
  // Only the first placeholder is replaced; a text without one is shown as it stands.
  const size_t at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, std::char_traits<char>::length(placeholder), value);
  return WindowText(text);
}

}  // namespace

CPrintStatusWindow::CPrintStatusWindow(wxWindow* parent, const std::string& documentName)
    : wxDialog(parent, wxID_ANY, "Printing", wxDefaultPosition, wxDefaultSize, wxCAPTION) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* name = new wxStaticText(this, wxID_ANY, WindowText(documentName), wxDefaultPosition, wxSize(kTextWidth, -1),
                                wxST_NO_AUTORESIZE | wxALIGN_CENTRE_HORIZONTAL | wxST_ELLIPSIZE_END);
  // The label is empty when the window is laid out and gets its text later, so its width is fixed.
  // A printer name too long for it ends in an ellipsis.
  printer_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(kTextWidth, -1),
                              wxST_NO_AUTORESIZE | wxALIGN_CENTRE_HORIZONTAL | wxST_ELLIPSIZE_END);
  port_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(kTextWidth, -1),
                           wxST_NO_AUTORESIZE | wxALIGN_CENTRE_HORIZONTAL | wxST_ELLIPSIZE_END);
  page_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(kTextWidth, -1),
                           wxST_NO_AUTORESIZE | wxALIGN_CENTRE_HORIZONTAL);
  for (wxStaticText* text : {name, printer_, port_, page_}) top->Add(text, 0, wxLEFT | wxRIGHT | wxTOP, 2 * kStatusGap);
  auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
  cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Cancel(); });
  top->Add(cancel, 0, wxALL | wxALIGN_CENTRE_HORIZONTAL, 2 * kStatusGap);
  SetSizerAndFit(top);
  Centre();
  // Only the Cancel button stops the job: Escape, which the pass dialogs
  // asked above this window take as their own Cancel, never reaches it.
  SetEscapeId(wxID_NONE);
}

void CPrintStatusWindow::SetPrinter(const std::string& printer, const std::string& port) {
  printer_->SetLabel(WindowText(printer));
  port_->SetLabel(Filled(kStrPrintingOnPort, "%1", port));
}

bool CPrintStatusWindow::PageStarts(int page) {
  page_->SetLabel(Filled(kStrPrintingPage, "%u", std::to_string(page)));
  // No canceller is set between documents, and calling an empty function would throw.
  if (cancelled_ && cancelDocument_) cancelDocument_();
  return !cancelled_;
}

// A cancel during the last page meets no further page start; the job loop finds it through
// IsCancelled when the document ends.
void CPrintStatusWindow::Cancel() { cancelled_ = true; }

wxString CPrintStatusWindow::GetPrinterText() const { return printer_->GetLabel(); }

wxString CPrintStatusWindow::GetPortText() const { return port_->GetLabel(); }

wxString CPrintStatusWindow::GetPageText() const { return page_->GetLabel(); }
