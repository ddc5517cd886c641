#pragma once

#include <wx/panel.h>

#include <string>

#include "printdefs/ABAddrRecTemp.h"

class CFieldGrid;
class CKelvorDocData;
class wxButton;
class wxFont;
class wxListBox;
struct ProgramOptions;

// The "Layout" page of the customise sheet: the address-record template of
// a printout edited in a grid (which field in which cell, texts before and
// after, bold cells, rows, columns and widths) from a sorted list of the
// record's fields. The sheet sets the book, the call-log flag and the name of
// the template to edit before the page is first shown; the page is made ready
// when it gets wxEVT_INIT_DIALOG (InitDialog). Edits go into the page's
// template at once and reach the store only through SaveTemplate and
// SaveTemplateAs.
class CABLayoutPage : public wxPanel {
 public:
  explicit CABLayoutPage(wxWindow* parent);

  // What the owner sets before the page is shown.
  void SetDocument(const CKelvorDocData* document) { document_ = document; }
  void SetCallLogOnly(bool callLogOnly) { callLogOnly_ = callLogOnly; }
  void SetTemplateName(const std::string& name) { templateName_ = name; }
  // Where the widths' unit and the cell fonts come from (optional).
  void SetOptions(const ProgramOptions* options) { options_ = options; }
  void SetFonts(const wxFont* plain, const wxFont* bold);

  const std::string& GetTemplateName() const { return templateName_; }
  // The template's position among the saved ones; -1 for a new template not
  // yet stored.
  int GetPosition() const { return position_; }
  bool IsShown() const { return shown_; }
  CABAddrRecTemp& Template() { return template_; }
  CFieldGrid* GetGrid() const { return grid_; }

  // Loads the saved template at the position into the page and the grid.
  bool LoadTemplate(int position);
  // Writes the edited template back at its position (a new template is added
  // as a new record); false, after string 409, when it has no name.
  bool SaveTemplate();
  void SaveIfShown();
  // Stores the edited template (or, when the page was never shown, the one
  // named currentName) as a new record named newName with a default copy;
  // the new position, or -1 when the kind is full.
  int SaveTemplateAs(const std::string& currentName, const std::string& newName);
  // SaveTemplate; when it succeeds, the dialog hosting the page ends with OK.
  bool OnOK();

 private:
  void BuildControls();
  void OnInitDialog(wxInitDialogEvent& event);
  // Ends the hosting dialog with Cancel after "Invalid Import Data".
  void RefuseTemplate();
  void FillFieldList();
  void UpdateRemoveButtons();
  // The grid's widths and the option into the template.
  void TakeGridIntoTemplate();
  void ShowMessage(int stringId);
  void RepaintCurrentCell();

  void OnInsertLine(wxCommandEvent& event);
  void OnRemoveLine(wxCommandEvent& event);
  void OnInsertColumn(wxCommandEvent& event);
  void OnRemoveColumn(wxCommandEvent& event);
  void OnInsertField(wxCommandEvent& event);
  void OnBoldField(wxCommandEvent& event);
  void OnRemoveField(wxCommandEvent& event);
  void OnAddText(wxCommandEvent& event);

  CABAddrRecTemp template_;
  CFieldGrid* grid_ = nullptr;
  wxListBox* fields_ = nullptr;
  wxButton* removeLine_ = nullptr;
  wxButton* removeColumn_ = nullptr;
  const CKelvorDocData* document_ = nullptr;
  const ProgramOptions* options_ = nullptr;
  const wxFont* plainFont_ = nullptr;
  const wxFont* boldFont_ = nullptr;
  bool callLogOnly_ = false;
  int32_t templateOption_ = 0;
  std::string templateName_;
  int position_ = 0;
  bool shown_ = false;
};
