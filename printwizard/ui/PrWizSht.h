#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

#include "printwizard/PrintWizardState.h"

class wxSimplebook;
class CKelvorDocData;
class CPrWizPage;
class CPrWizPg1;

// The print wizard: the kind page first, then the chain of pages of the
// chosen printout, rebuilt each time the user goes on from the kind page.
// Back, Next, Finish, Cancel and Help below the pages; each page says which
// of the first three it offers. Finish (or a page's PRINT) keeps the pages'
// choices, fills the print job and ends the wizard with kResultPrint; Cancel
// ends it with kResultNothing and fills nothing. The last-used settings are
// saved however it ends. The sheet is sized once, for the largest page of
// any printout (a size kept from an earlier measurement under the same
// layout, WizardSheetSize), and shown whole on the screen.
class CPrWizSht : public wxDialog {
 public:
  static constexpr int kResultFailed = 0;
  static constexpr int kResultPrint = 1;
  static constexpr int kResultNothing = 2;

  // Starts on the kind of the last printout; preview: the wizard runs for
  // Print Preview.
  CPrWizSht(wxWindow* parent, CKelvorDocData* book, bool preview);

  // Shows the wizard modally, whole on the screen and centred on the window
  // it belongs to (the main window when parent cannot take it), the focus on
  // the printout chosen: kResultPrint, kResultNothing or kResultFailed.
  int Run();

  PrintWizardState& State() { return state_; }
  wxSimplebook* Book() const { return book_; }
  CPrWizPg1& KindPage() const { return *kindPage_; }
  // The pages in order, the kind page first.
  const std::vector<CPrWizPage*>& Pages() const { return pages_; }
  CPrWizPage* ActivePage() const;
  // True while the sheet builds every chain only to measure its pages: a
  // page then leaves out what does not change its size, the rows of its
  // address lists.
  bool Measuring() const { return measuring_; }
  // What the pages' sizes follow (WizardSheetSize), as the sheet was made.
  const std::string& LayoutKey() const { return layoutKey_; }

  // Offers Back, Next and Finish as given (the others are disabled; Finish
  // takes Next's place when it is offered); Enter presses Next or Finish.
  void SetWizardButtons(bool back, bool next, bool finish);
  // Drops every page after the kind page and adds the chain of kind.
  void BuildChain(PrintWizardKind kind);
  // Goes on to the next page, as the Next button does, when the page shown
  // takes its values.
  void Next();
  // Keeps the choices of the pages from the first after the kind page up to
  // and including last, fills the print job and ends with kResultPrint.
  void PrintNow(const CPrWizPage* last);
  // The letters are merged: keeps the choices, fills the print job for them
  // and ends with kResultNothing, so that nothing is printed.
  void EndMerged();

 private:
  void ShowPage(size_t index);
  void DropChain();
  // Gives the pages room for the largest page of every chain, as kept or
  // measured afresh.
  void SizeForLargestPage();
  static bool Holds(const wxSize& room, const wxSize& page);
  // Grows the sheet to hold every page of the chain built, should one
  // outgrow the size kept.
  void HoldChain();
  // The largest size of the kind page and of every page of every chain.
  wxSize MeasureEveryChain();
  // Makes a page of a chain and adds it after the pages there are.
  CPrWizPage* AddChainPage(PrintWizardPage page);
  // Centres the sheet on the window it belongs to, whole on the screen.
  void Place();
  // Keeps the choices of the pages up to and including last and fills the
  // print job.
  void StoreAndFill(const CPrWizPage* last);
  void OnBack(wxCommandEvent&);
  void OnNext(wxCommandEvent&);
  void OnFinish(wxCommandEvent&);
  void OnCancel(wxCommandEvent&);
  void OnHelp(wxCommandEvent&);
  void OnCharHook(wxKeyEvent& event);

  PrintWizardState state_;
  wxSimplebook* book_;
  CPrWizPg1* kindPage_;
  std::vector<CPrWizPage*> pages_;
  bool measuring_ = false;
  std::string layoutKey_;
};
