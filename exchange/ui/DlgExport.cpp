/*
 * Lets the user settle an export's format, file, folder, rows and fields, and holds the answers
 * for the caller. The text of the chosen format row drives the rest: TakeFormat derives the
 * extension, the file filter, the state of the Options button and the field flags from it. The
 * format and the flags follow the controls at once, while the row choice, file name and folder are
 * taken over in OnOK after its checks pass. Names and folders stay in UTF-8; format texts are
 * compared in Windows-1252, the string table's encoding.
 */
#include "exchange/ui/DlgExport.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpLayer.h"
#include "core/services/TableText.h"
#include "exchange/io/ExportFieldChoice.h"
#include "exchange/ui/DlgExportOptions.h"
#include "exchange/ui/ExchangeDialogLayout.h"
#include "exchange/ui/ExchangeDialogText.h"
#include "resources/StringIds.h"

namespace {

constexpr int kEditWidth = 300;
constexpr int kMaxEditLength = 260;
// The format the dialog starts with: row 2 of the sorted list, "Mail Merge".
constexpr int kFirstFormatRow = 2;
constexpr const char* kTextFormats[] = {"Comma Delimited", "Tab Delimited", "Fixed Width"};
// Names the system keeps for devices.
constexpr const char* kDeviceNames[] = {"CON", "PRN", "AUX", "NUL", "LPT1", "COM1", "COM2", "COM3", "COM4", "CLOCK$"};

bool SameNoCase(const std::string& a, const std::string& b) { return CompareNoCase1252(a.c_str(), b.c_str()) == 0; }

// The record writers' formats, which take no field choice.
bool TakesNoFields(const std::string& format) {
  // These two formats leave the Options button disabled, so TakeFormat does not load a field
  // choice for them.
  return SameNoCase(format, TableText(kStrFormatQuorvel)) || SameNoCase(format, TableText(kStrFormatPhoneTree));
}

bool IsMailMergeFile(const std::string& format) {
  return format == TableText(kStrFormatMailMerge) || format == TableText(kStrFormatQuorvel) ||
         format == TableText(kStrFormatPhoneTree);
}

bool IsTextFormat(const std::string& format) {
  // The fixed texts in kTextFormats both fill the list and are matched here, so a format added to
  // that array gets the text extension and filter as well.
  return std::find(std::begin(kTextFormats), std::end(kTextFormats), format) != std::end(kTextFormats);
}

bool IsDeviceName(const std::string& name) {
  return std::any_of(std::begin(kDeviceNames), std::end(kDeviceNames),
                     [&](const char* device) { return SameNoCase(name, device); });
}

// Cuts at the last dot: "a.b.txt" gives "a.b". Without a dot rfind returns npos and the whole name
// is kept.
std::string NamePart(const std::string& fileName) { return fileName.substr(0, fileName.rfind('.')); }

std::string Utf8(const wxTextCtrl* edit) { return edit->GetValue().utf8_string(); }

}  // namespace

// The order matters: the controls must exist before the formats are filled in, and the name must
// stand in its box before TakeFormat swaps its extension.
CDlgExport::CDlgExport(wxWindow* parent, CKelvorDocData& document, const std::string& folder,
                       const std::string& fileName, bool allRows)
    : wxDialog(parent, kIdDialog, "Export"), document_(document) {
  CreateControls(folder, allRows);
  FillFormats();
  nameEdit_->ChangeValue(wxString::FromUTF8(fileName));
  if (formats_->GetCount() > kFirstFormatRow) {
    formats_->SetSelection(kFirstFormatRow);
    // SetSelection sends no choice event, so OnFormat would not run for the starting row; its work
    // is done here directly.
    TakeFormat(CExchangeDialogText::From(formats_->GetString(kFirstFormatRow)));
  }
  Bind(wxEVT_CHOICE, &CDlgExport::OnFormat, this, kIdFormat);
  Bind(wxEVT_BUTTON, &CDlgExport::OnBrowse, this, kIdBrowse);
  Bind(wxEVT_BUTTON, &CDlgExport::OnOptions, this, kIdOptions);
  Bind(wxEVT_BUTTON, &CDlgExport::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpContext);
  }, kIdHelp);
  Centre();
}

void CDlgExport::CreateControls(const std::string& folder, bool allRows) {
  auto* grid = new wxFlexGridSizer(2, wxSize(8, 8));
  grid->AddGrowableCol(1);
  // Because the list sorts itself, a row number says nothing about the order of the Append calls.
  // The handlers therefore work with the row's text.
  formats_ = new wxChoice(this, kIdFormat, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_SORT);
  nameEdit_ = new wxTextCtrl(this, kIdFileName, wxEmptyString, wxDefaultPosition, wxSize(kEditWidth, -1));
  folderEdit_ = new wxTextCtrl(this, kIdFolder, wxString::FromUTF8(folder), wxDefaultPosition, wxSize(kEditWidth, -1));
  for (wxTextCtrl* edit : {nameEdit_, folderEdit_}) edit->SetMaxLength(kMaxEditLength);
  grid->Add(new wxStaticText(this, wxID_ANY, "Export &Format:"), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(formats_, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, wxID_ANY, "Export File &Name:"), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(nameEdit_, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, wxID_ANY, "Directory &Location:"), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(folderEdit_, 1, wxEXPAND);

  // wxRB_GROUP starts the group, and the radio button created next joins it; another radio button
  // created between the two would join the group too.
  all_ = new wxRadioButton(this, kIdAllRows, "Export &all addresses currently shown", wxDefaultPosition,
                           wxDefaultSize, wxRB_GROUP);
  selected_ = new wxRadioButton(this, kIdSelectedRows, "Export &selected addresses only");
  (allRows ? all_ : selected_)->SetValue(true);
  auto* current = new wxBoxSizer(wxHORIZONTAL);
  // Stays empty until ShowChoice sets it, so a starting format without field choice shows no
  // options text.
  currentOptions_ = new wxStaticText(this, kIdCurrentOptions, wxEmptyString);
  current->Add(new wxStaticText(this, wxID_ANY, "Current Options are:"), 0, wxRIGHT, 6);
  current->Add(currentOptions_);

  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(grid, 0, wxEXPAND | wxBOTTOM, 12);
  left->Add(all_, 0, wxBOTTOM, 6);
  left->Add(selected_, 0, wxBOTTOM, 12);
  left->Add(current);

  auto* ok = new wxButton(this, wxID_OK);
  ok->SetDefault();
  // Kept in a member, unlike Help and Browse, because TakeFormat switches it with the format.
  options_ = new wxButton(this, kIdOptions, "&Options");
  auto* help = new wxButton(this, kIdHelp, "&Help");
  help->Enable(HelpLayer::Installed() != nullptr);
  CExchangeDialogLayout::Arrange(this, left,
                                 {ok, new wxButton(this, wxID_CANCEL), new wxButton(this, kIdBrowse, "&Browse"),
                                  options_, help});
}

void CDlgExport::FillFormats() {
  // Table turns the Windows-1252 text into a wxString and CExchangeDialogText::From turns it back
  // when a row is chosen, so the row can be compared with TableText again.
  for (const int id : {kStrFormatMailMerge, kStrFormatQuorvel, kStrFormatPhoneTree})
    formats_->Append(CExchangeDialogText::Table(id));
  for (const char* text : kTextFormats) formats_->Append(text);
}

void CDlgExport::TakeFormat(const std::string& format) {
  format_ = format;
  if (IsMailMergeFile(format)) {
    extension_ = TableText(kStrMailMergeExtension);
    filter_ = TableText(kStrMailMergeFilter);
  } else if (IsTextFormat(format)) {
    extension_ = TableText(kStrTextExtension);
    filter_ = TableText(kStrTextFilter);
  } else {
    extension_ = TableText(kStrAnyExtension);
    filter_ = TableText(kStrAllFilesFilter);
  }
  // For a format without field choice the include flags and the options text keep their last
  // values; the disabled button is what shows that they do not apply.
  options_->Enable(!TakesNoFields(format));
  if (options_->IsEnabled()) TakeStoredChoice();
  // With the extension "txt", "friends.old" becomes "friends.txt". ChangeValue is used since it
  // sends no text event.
  nameEdit_->ChangeValue(wxString::FromUTF8(NamePart(Utf8(nameEdit_)) + "." + extension_));
}

void CDlgExport::TakeStoredChoice() {
  // Read afresh at each format change. A choice made through the Options dialog is not lost by
  // this, as that dialog stores it before it closes with OK.
  ExportFieldChoice choice;
  choice.Load();
  ShowChoice(choice.standard != 0, choice.include);
}

void CDlgExport::ShowChoice(bool standard, const int32_t* flags) {
  if (standard) {
    // Clears the whole array first, since only the first kExchangeFieldCount places stand for
    // fields and the places after them must stay 0 in a standard export.
    std::fill(std::begin(include_), std::end(include_), 0);
    std::fill(include_, include_ + kExchangeFieldCount, 1);
  } else {
    // flags must hold kExchangeOrderSize entries; the pointer carries no length to check.
    std::copy(flags, flags + kExchangeOrderSize, include_);
  }
  currentOptions_->SetLabel(standard ? "Standard" : "Selected");
}

void CDlgExport::OnFormat(wxCommandEvent&) {
  const int row = formats_->GetSelection();
  if (row != wxNOT_FOUND) TakeFormat(CExchangeDialogText::From(formats_->GetString(row)));
}

void CDlgExport::OnBrowse(wxCommandEvent&) {
  std::string folder = Utf8(folderEdit_);
  // An unusable folder is not reported here: the file dialog is opened without a starting folder
  // instead. OnOK is where a bad folder is refused.
  if (!CABUtility::IsValidPath(folder)) folder.clear();
  const std::string name = Utf8(nameEdit_);
  // Three cases: an empty name offers a pattern with the format's extension, such as "*.txt"; a
  // valid name is offered as it is; an invalid one is replaced by "*.*".
  const std::string initial =
      name.empty() ? "*." + extension_ : CABUtility::IsValidFileName(name) ? name : std::string("*.*");
  wxFileDialog dialog(this, wxFileSelectorPromptStr, wxString::FromUTF8(folder), wxString::FromUTF8(initial),
                      CExchangeDialogText::Wildcard(filter_), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  // The help id is set for just the time the file dialog is open and is cleared before the answer
  // is looked at, so Cancel leaves none behind.
  theUtility.SetHelpId(kHelpFileDialog);
  const int answer = dialog.ShowModal();
  theUtility.ClearHelpId();
  if (answer != wxID_OK) return;
  const std::string path = dialog.GetPath().utf8_string();
  // "/home/book/list.txt" splits into "/home/book/" and "list.txt"; the folder keeps its slash.
  // Without a slash, npos + 1 wraps to 0, which gives an empty folder and the whole text as the
  // name.
  const size_t slash = path.rfind('/');
  folderEdit_->ChangeValue(wxString::FromUTF8(path.substr(0, slash + 1)));
  nameEdit_->ChangeValue(wxString::FromUTF8(path.substr(slash + 1)));
  Refresh();
}

void CDlgExport::OnOptions(wxCommandEvent&) {
  CDlgExportOptions options(this, document_);
  if (options.ShowModal() != wxID_OK) return;
  // After Cancel the flags and the options text stay as they were; after OK they come from the
  // dialog itself, without reading the stored choice again.
  ShowChoice(options.GetChoice().standard != 0, options.GetChoice().include);
}

// Checks the name first and then the folder, and stops at the first refusal. The members are
// written after the last check, so a refused attempt leaves the earlier values in place.
void CDlgExport::OnOK(wxCommandEvent&) {
  std::string name = Utf8(nameEdit_);
  std::string folder = Utf8(folderEdit_);
  CABUtility::TrimString(name);
  // Tested before an extension is added, because IsDeviceName compares the whole name: "con"
  // matches "CON", but would no longer do so once it had become "con.txt".
  if (name.empty() || IsDeviceName(name)) return Refuse(kMsgBadBookName, nameEdit_);
  if (name.find('.') == std::string::npos) {
    // A name without a dot gets the format's extension, so "friends" becomes "friends.txt" for a
    // text format. The any-file extension cannot complete a name, so the user has to type one.
    if (extension_ == TableText(kStrAnyExtension)) return Refuse(kMsgBadBookName, nameEdit_);
    name += "." + extension_;
  }
  if (!CABUtility::IsValidFileName(name)) return Refuse(kMsgBadBookName, nameEdit_);
  if (!CABUtility::IsValidPath(folder)) return Refuse(kMsgBadFolder, folderEdit_);
  allRows_ = !selected_->GetValue();
  fileName_ = name;
  folder_ = folder;
  EndDialog(wxID_OK);
}

// Leaves the dialog open, as EndDialog is not called, and selects the text at fault so that typing
// replaces it.
void CDlgExport::Refuse(int messageId, wxTextCtrl* edit) {
  theUtility.MessageBoxId(messageId, wxOK, messageId);
  edit->SetFocus();
  edit->SelectAll();
}
