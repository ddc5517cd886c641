/*
 * Lets the user type a return address or compose it from a listed name, and choose a graphic with
 * a live preview. The constructor fills the name list and then the controls from the envelope or
 * label record, picked by the printout's kind; Store writes the controls back by the same choice.
 * The controls hold the edits in between, so the record stays unchanged until a save method runs.
 */
#include "printwizard/ui/PrCusP11.h"

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/WindowText.h"
#include "core/store/DocViewLink.h"
#include "core/store/KelvorDocData.h"
#include "core/ui/TextLimit.h"
#include "entry/settings/PictureOpenDialog.h"
#include "printengine/PrintPicture.h"
#include "printwizard/CustomPageIds.h"
#include "printwizard/PrintWizardState.h"
#include "printwizard/ui/PrCusGraphicPreview.h"
#include "printwizard/ui/PrWizControls.h"
#include "printwizard/ui/PrWizSht.h"

namespace {

// What the user may type into the return text and the graphic's path.
constexpr int kReturnTextLength = 250;
constexpr int kGraphicPathLength = 255;

// Paths are kept as the file system names them, in UTF-8.
wxString PathText(const std::string& path) { return wxString::FromUTF8(path); }

}  // namespace

// The names must be listed before the stored options are shown, because an empty return text is
// composed from the first of them.
CPrCusP11::CPrCusP11(CPrWizSht* sheet) : CPrWizOptionPage(sheet, kIdReturnAddressPage) {
  LayOutControls();
  FillNames();
  ShowStoredOptions();
  nameList_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ComposeFromChosenName(); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSelectGraphic(); }, kIdSelectGraphic);
  // The example follows the path as it is typed: the picture shows once the
  // path names a file that is there.
  graphicPath_->Bind(wxEVT_TEXT,
                     [this](wxCommandEvent&) { preview_->ShowPicture(graphicPath_->GetValue().utf8_string()); });
}

void CPrCusP11::LayOutControls() {
  auto* names = new wxStaticBoxSizer(wxVERTICAL, this, "Select &a Name");
  nameList_ = new wxListBox(names->GetStaticBox(), kIdReturnNames, wxDefaultPosition, wxSize(200, 220));
  names->Add(nameList_, 1, wxEXPAND | wxALL, 4);

  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(new wxStaticText(this, wxID_ANY, "Return Address:"));
  text_ = new wxTextCtrl(this, kIdReturnText, wxEmptyString, wxDefaultPosition, wxSize(260, 90), wxTE_MULTILINE);
  LimitMultiLineText(*text_, kReturnTextLength);
  right->Add(text_, 0, wxEXPAND | wxTOP, 2);
  includeText_ = new wxCheckBox(this, kIdIncludeReturnText, "Include &Return Address");
  right->Add(includeText_, 0, wxTOP, 4);
  right->Add(new wxStaticText(this, wxID_ANY, "&Graphic Name and Directory:"), 0, wxTOP, 8);
  graphicPath_ = new wxTextCtrl(this, kIdGraphicPath);
  graphicPath_->SetMaxLength(kGraphicPathLength);
  right->Add(graphicPath_, 0, wxEXPAND | wxTOP, 2);
  auto* graphicRow = new wxBoxSizer(wxHORIZONTAL);
  includeGraphic_ = new wxCheckBox(this, kIdIncludeGraphic, "&Include Return Address Graphic");
  graphicRow->Add(includeGraphic_, 1, wxALIGN_CENTER_VERTICAL);
  graphicRow->Add(new wxButton(this, kIdSelectGraphic, "&Select Graphic"), 0, wxLEFT, 8);
  right->Add(graphicRow, 0, wxEXPAND | wxTOP, 4);
  right->Add(new wxStaticText(this, wxID_ANY, "Graphic Placement Example:"), 0, wxTOP, 8);
  preview_ = new CPrCusGraphicPreview(this, kIdGraphicPreview);
  right->Add(preview_, 0, wxEXPAND | wxTOP, 2);

  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  columns->Add(names, 0, wxEXPAND | wxALL, 4);
  columns->Add(right, 1, wxALL, 4);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(columns, 1, wxEXPAND);
  SetSizer(top);
}

// The options are taken by value because LoadGraphic may replace an empty path with the proposed
// one; it therefore has to run before the path is put into its edit.
void CPrCusP11::ShowOptions(ReturnAddressOptions options) {
  LoadGraphic(options.graphicPath);
  text_->ChangeValue(WindowText(options.text));
  includeText_->SetValue(options.includeText != 0);
  // Return labels print their text in any case, so the box is shown ticked, from the loaded 1, but
  // cannot be changed.
  includeText_->Enable(!ForReturnLabels());
  graphicPath_->ChangeValue(PathText(options.graphicPath));
  includeGraphic_->SetValue(options.includeGraphic != 0);
  // Only an empty stored text is composed, so a text the user saved earlier is kept. With no names
  // listed it stays empty.
  if (options.text.empty() && !nameList_->IsEmpty()) {
    SelectListRows(*nameList_, {0});
    ComposeFromChosenName();
  }
}

void CPrCusP11::ShowStoredOptions() {
  PrintWizardState& state = Sheet().State();
  ShowOptions(ForReturnLabels() ? LoadReturnAddress(state.Label().Settings())
                                : LoadReturnAddress(state.Envelope().Settings()));
}

// Reads the record again, so edits in the controls that were not stored are replaced.
bool CPrCusP11::Refill() {
  ShowStoredOptions();
  return true;
}

bool CPrCusP11::ForReturnLabels() const { return Sheet().State().Kind() == kWizardReturnLabel; }

void CPrCusP11::FillNames() {
  CKelvorDocData* book = Sheet().State().Book();
  DocViewLink* view = book ? book->GetView() : nullptr;
  // Without a book or view, or while the sheet is only measuring, names_ stays unset and the list
  // empty, and composing then does nothing.
  if (!view || Sheet().Measuring()) return;
  names_.emplace(*book, view->GetListedRecordIds(), true);
  wxArrayString texts;
  // The list gets its texts in the order of names_, so a selected row number is also the index of
  // its record.
  for (const WizardAddressList::Row& row : names_->Rows()) texts.push_back(WindowText(row.text));
  nameList_->Append(texts);
}

void CPrCusP11::LoadGraphic(std::string& path) {
  if (path.empty()) {
    path = DefaultGraphicPath();
  } else if (!wxFileExists(PathText(path))) {
    // The path is left as it was, so the edit still shows the missing file's name. The message
    // waits for OnSetActive, since this also runs while the page is being constructed.
    missingGraphic_ = path;
    return;
  }
  preview_->ShowPicture(path);
}

void CPrCusP11::OnSetActive() {
  CPrWizOptionPage::OnSetActive();
  if (missingGraphic_.empty()) return;
  const wxString message = wxString::Format(CPrintPicture::kGraphicNotFound, PathText(missingGraphic_));
  // Cleared before the box opens, so the same missing file is not told again when the page is next
  // activated.
  missingGraphic_.clear();
  theUtility.MessageBoxText(BookText(message), wxOK | wxICON_EXCLAMATION, kHelpCustomizeReturnAddress);
}

void CPrCusP11::ComposeFromChosenName() {
  const int row = nameList_->GetSelection();
  CKelvorDocData* book = Sheet().State().Book();
  // The row is used as an index into names_, so both a selection and a filled list are required
  // first.
  if (row == wxNOT_FOUND || !names_ || !book) return;
  // Replaces whatever was typed. Composing also moves the book's current record to the chosen one.
  text_->ChangeValue(WindowText(ComposeReturnAddress(*book, names_->Rows()[static_cast<size_t>(row)].id)));
}

void CPrCusP11::OnSelectGraphic() {
  std::string path = graphicPath_->GetValue().utf8_string();
  // When the dialog gives no picture, the path, the preview and the include box stay as they were.
  if (!BrowseForPicture(this, path)) return;
  graphicPath_->ChangeValue(PathText(path));
  // ChangeValue sends no text event, so the handler that follows typing does not run and the
  // preview is updated here.
  preview_->ShowPicture(path);
  includeGraphic_->SetValue(true);
  FindWindow(kIdSelectGraphic)->SetFocus();
}

ReturnAddressOptions CPrCusP11::Options() const {
  // The record keeps flags as 0 or 1, so the boxes are converted. The path goes back as UTF-8,
  // matching PathText, while the return text passes through BookText.
  return {BookText(text_->GetValue()), includeText_->GetValue() ? 1 : 0, graphicPath_->GetValue().utf8_string(),
          includeGraphic_->GetValue() ? 1 : 0};
}

void CPrCusP11::SaveToEnvelopeSettings() { StoreReturnAddress(Options(), Sheet().State().Envelope().Settings()); }

// The label overload stores no include flag for the text, so that part of the options is dropped
// here.
void CPrCusP11::SaveToReturnLabelSettings() { StoreReturnAddress(Options(), Sheet().State().Label().Settings()); }

// Tests the same kind as ShowStoredOptions, so values return to the record they were loaded from.
void CPrCusP11::Store() {
  if (ForReturnLabels())
    SaveToReturnLabelSettings();
  else
    SaveToEnvelopeSettings();
}
