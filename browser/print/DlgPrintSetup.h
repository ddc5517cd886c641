#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxChoice;
class wxStaticText;

// The program's Print Setup: the print system's queues, one of which the
// user makes the program's printer (the one Print prints on without a
// dialog), with what the chosen queue offers (paper sizes, paper sources,
// two-sided printing) and what it is doing. Orientation and paper are not
// chosen here: every printout takes them from its print definition. Every
// question to the print server has a short time limit, so a queue that does
// not answer shows that as its status instead of holding the window. Help
// (the button and F1) opens the Print Setup topic.
class CDlgPrintSetup : public wxDialog {
 public:
  static constexpr int kDialogId = 1539;
  // The controls that show the chosen queue, for a reader of the window.
  enum Control {
    kName = 100,  // the queues to choose from
    kStatus,
    kType,
    kWhere,
    kComment,
    kSizes,
    kSources,
    kSides,
  };

  explicit CDlgPrintSetup(wxWindow* parent);

  // Shows the dialog; after OK the chosen queue is the program's printer.
  // True for OK.
  static bool Run(wxWindow* parent);

  // The queue chosen in the list; empty when the list is empty.
  std::string GetChosenQueue() const;
  // The text a control shows.
  wxString GetText(Control control) const;

 private:
  // Asks the server about the chosen queue and shows its answer.
  void ShowChosenQueue();
  void SetText(Control control, const std::string& text);

  wxChoice* name_ = nullptr;
  std::vector<std::string> queues_;
};
