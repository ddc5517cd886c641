#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>

class wxStaticText;

// The window that shows a print job going: the document's name, the
// printer, "on" its port, the page being printed, and Cancel, which stops
// the document being printed and the job (the printouts ask it before every
// page); the Escape key does not. It stays up, without holding the program
// modal, while the job's documents print.
class CPrintStatusWindow : public wxDialog {
 public:
  CPrintStatusWindow(wxWindow* parent, const std::string& documentName);

  // The printer's name and port (Windows-1252).
  void SetPrinter(const std::string& printer, const std::string& port);
  // How the document being printed is stopped; set for every document.
  void SetDocumentCanceller(std::function<void()> cancel) { cancelDocument_ = std::move(cancel); }
  // Shows the page about to print; false after Cancel (the document is then
  // being stopped).
  bool PageStarts(int page);
  bool IsCancelled() const { return cancelled_; }
  // The texts shown, for a reader of the window.
  wxString GetPrinterText() const;
  wxString GetPortText() const;
  wxString GetPageText() const;

  // Stops the job as the Cancel button does.
  void Cancel();

 private:
  wxStaticText* printer_ = nullptr;
  wxStaticText* port_ = nullptr;
  wxStaticText* page_ = nullptr;
  std::function<void()> cancelDocument_;
  bool cancelled_ = false;
};
