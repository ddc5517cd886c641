#pragma once

#include <wx/bookctrl.h>
#include <wx/propdlg.h>

#include <memory>
#include <string>
#include <vector>

#include "printcustom/CustomKinds.h"
#include "printcustom/CustomSheetContext.h"
#include "printcustom/CustomWizardChoice.h"

class CABLayoutPage;
class CPrCusPage;

// The customise sheet: the stored print definition the print wizard chose,
// edited page by page (the pages of its printout, each loaded when first
// shown) and written back over the stored one (Save) or stored as a new
// definition under a name of the user's own (Save As). Below the pages a
// band shows the definition's title and name; the buttons read Save, Save
// As, Cancel, Help, and Tab, Shift+Tab and the arrow keys move among them.
// Run returns after Save, Save As or Cancel; the definition's position is
// then the one the wizard should print (a new one after Save As).
class CPrCusSht : public wxPropertySheetDialog {
 public:
  CPrCusSht(wxWindow* parent, const wxString& caption);
  ~CPrCusSht() override;

  // What the caller sets before Run: the wizard's printout and chosen
  // definition, the book being printed, the program options and the band
  // text (the title of the chosen definition).
  void SetWizardChoice(const CustomWizardChoice& choice);
  void SetDocument(const CKelvorDocData* document) { context_.document = document; }
  void SetOptions(const ProgramOptions* options) { context_.options = options; }
  void SetBandText(const std::string& text) { bandText_ = text; }

  // Builds the pages and the definition, shows the sheet modally and
  // returns 1.
  int Run();
  // The building of Run without showing the sheet.
  void Build();

  int GetDefinitionPosition() const { return context_.position; }
  const std::string& GetBandText() const { return bandText_; }
  CustomSheetContext& Context() { return context_; }
  // The pages added, in tab order, and the page of a kind (null when the
  // sheet has none).
  const std::vector<wxWindow*>& Pages() const { return pages_; }
  wxWindow* PageOf(CustomPage page) const;

  // The buttons' commands.
  void Save();
  void SaveAs();

 private:
  void AddPages();
  void ShowTab(size_t index, bool shown);
  // A page that makes its controls only when it is first shown (the Layout
  // page) may need more room than the sheet had when it was laid out: the
  // sheet grows by what the page lacks.
  void MakeRoomFor(wxWindow* page);
  // Writes the pages into the definition in tab order; the Layout page
  // writes its template when it was shown (Save) or is left out (Save As).
  void StorePages(bool saveLayout);
  // Ends the sheet (a sheet shown without its modal loop is hidden).
  void End(int result);
  // Copies the template for Save As through the Layout page.
  int CopyTemplate(const std::string& currentName, const std::string& newName);
  void OnPageChanged(wxBookCtrlEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void OnHelp(wxCommandEvent& event);
  void OnPaint(wxPaintEvent& event);

  CustomWizardChoice choice_;
  CustomSheetContext context_;
  std::unique_ptr<CABBaseReportDef> definition_;
  std::string bandText_;
  std::vector<CustomPage> kinds_;  // the page kind of each page
  std::vector<wxWindow*> pages_;
  CABLayoutPage* layout_ = nullptr;
};
