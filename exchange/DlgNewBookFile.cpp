#include "exchange/DlgNewBookFile.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <vector>

#include "core/store/ABAddressDatabase.h"
#include "exchange/BookBrowseHelp.h"
#include "core/services/ABUtility.h"
#include "core/services/TableText.h"
#include "core/record/Cp1252.h"
#include "core/record/TextCompare.h"
#include "resources/StringIds.h"

namespace {

// Longest text of each edit, and the length that folder plus name (plus one)
// must stay below.
constexpr int kMaxEditLength = 260;
constexpr size_t kMaxPathLength = 260;
constexpr size_t kFilterSize = 256;
constexpr size_t kFolderSize = 4096;
constexpr int kInstructionWidth = 300;

// A string-table text in UTF-8 (empty when the table has none).
std::string Text(int id) {
  return Cp1252::ToUtf8(TableText(id));
}

wxString FromUtf8(const std::string& text) { return wxString::FromUTF8(text); }

std::string ValueOf(const wxTextCtrl* edit) { return edit->GetValue().utf8_string(); }

// True when the text after the name's last dot is the extension (letter case
// aside).
bool HasExtension(const std::string& name, const std::string& extension) {
  const size_t dot = name.rfind('.');
  return dot != std::string::npos && CompareNoCase1252(name.c_str() + dot + 1, extension.c_str()) == 0;
}

// A file-dialog filter written as "text | pattern | ... ||" in the form wx
// takes: the parts without the blanks around them, the empty ones dropped.
wxString DialogWildcard(const std::string& filter) {
  wxString result;
  size_t start = 0;
  while (start <= filter.size()) {
    size_t end = filter.find('|', start);
    if (end == std::string::npos) end = filter.size();
    std::string part = filter.substr(start, end - start);
    CABUtility::TrimString(part);
    if (!part.empty()) result += (result.empty() ? "" : "|") + FromUtf8(part);
    start = end + 1;
  }
  return result;
}

// The engine's own filter followed by "All Files", or the program's filter
// when the engine gives none. The probing database object is gone before the
// file dialog opens.
wxString BrowseWildcard() {
  char engineFilter[kFilterSize] = {};
  {
    CABAddressDatabase probe;
    if (!probe.GetFileFilter(engineFilter, sizeof engineFilter)) engineFilter[0] = '\0';
  }
  if (engineFilter[0] == '\0') return DialogWildcard(Text(kStrBookFilter));
  return DialogWildcard(Cp1252::ToUtf8(engineFilter) + Text(kStrAllFilesFilter));
}

std::string ProgramFolder() {
  std::vector<char> folder(kFolderSize);
  theUtility.GetProgramDir(folder.data(), folder.size());
  return folder.data();
}

}  // namespace

CDlgNewBookFile::CDlgNewBookFile(wxWindow* parent) : wxDialog(parent, kIdDialog, "New Address Book") {
  CreateControls();
  ShowInitialTexts();
  Bind(wxEVT_BUTTON, &CDlgNewBookFile::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CDlgNewBookFile::OnBrowse, this, kIdBrowse);
  Centre();
}

void CDlgNewBookFile::CreateControls() {
  auto* instruction = new wxStaticText(this, kIdInstruction, FromUtf8(Text(kStrNewBookInstruction)));
  instruction->Wrap(kInstructionWidth);

  auto* edits = new wxFlexGridSizer(2, wxSize(8, 8));
  edits->AddGrowableCol(1);
  auto addEdit = [&](int id, const wxString& label) {
    auto* edit = new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, wxSize(kInstructionWidth, -1));
    edit->SetMaxLength(kMaxEditLength);
    edits->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    edits->Add(edit, 1, wxEXPAND);
    return edit;
  };
  nameEdit_ = addEdit(kIdName, "Address Book &Name:");
  folderEdit_ = addEdit(kIdFolder, "Directory &Location:");

  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(instruction, 0, wxBOTTOM, 12);
  left->Add(edits, 0, wxEXPAND);

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  auto* ok = new wxButton(this, wxID_OK);
  ok->SetDefault();
  buttons->Add(ok, 0, wxEXPAND | wxBOTTOM, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL), 0, wxEXPAND | wxBOTTOM, 6);
  buttons->Add(new wxButton(this, kIdBrowse, "&Browse"), 0, wxEXPAND);

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(left, 1, wxEXPAND | wxALL, 12);
  top->Add(buttons, 0, wxTOP | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(top);
}

// The program folder and the default book name, or a wildcard name that the
// user must replace when a book of the default name is there already.
void CDlgNewBookFile::ShowInitialTexts() {
  const std::string folder = ProgramFolder();
  std::string name = Text(kStrDefaultBookName);
  std::error_code ec;
  if (std::filesystem::exists(folder + name, ec)) name = Text(kStrBookWildcard);
  folderEdit_->ChangeValue(FromUtf8(folder));
  nameEdit_->ChangeValue(FromUtf8(name));
  FocusWithAllSelected(nameEdit_);
}

void CDlgNewBookFile::OnOK(wxCommandEvent&) {
  std::string name = ValueOf(nameEdit_);
  std::string folder = ValueOf(folderEdit_);
  // Blanks are trimmed before the emptiness test, so that a name of blanks
  // cannot become the hidden file ".AB2".
  CABUtility::TrimString(name);
  if (name.empty()) return Refuse(kMsgBadBookName, nameEdit_);
  const std::string extension = Text(kStrBookExtension);
  if (!HasExtension(name, extension)) name += "." + extension;
  if (folder.size() + name.size() + 1 >= kMaxPathLength) return Refuse(kMsgPathTooLong, nameEdit_);
  if (!CABUtility::IsValidFileName(name)) return Refuse(kMsgBadBookName, nameEdit_);
  if (!CABUtility::IsExistingFolder(folder)) return Refuse(kMsgBadFolder, folderEdit_);
  fileName_ = name;
  folder_ = folder;
  EndDialog(wxID_OK);
}

void CDlgNewBookFile::OnBrowse(wxCommandEvent&) {
  const std::string typed = ValueOf(nameEdit_);
  const std::string initial =
      !typed.empty() && CABUtility::IsValidFileName(typed) ? typed : "*." + Text(kStrBookExtension);
  // The chosen folder must exist; the file need not, since the book is yet
  // to be made there.
  wxFileDialog dialog(this, wxFileSelectorPromptStr, folderEdit_->GetValue(), FromUtf8(initial), BrowseWildcard(),
                      wxFD_SAVE);
  CBookBrowseHelp help;
  dialog.SetCustomizeHook(help);
  theUtility.SetHelpId(kHelpBrowse);
  const int answer = dialog.ShowModal();
  theUtility.ClearHelpId();
  if (answer != wxID_OK) return;

  std::string path = dialog.GetPath().utf8_string();
  // A name typed without an extension takes the book's.
  if (std::filesystem::path(path).extension().empty()) path += "." + Text(kStrBookExtension);
  const size_t slash = path.rfind('/');
  folderEdit_->ChangeValue(FromUtf8(path.substr(0, slash + 1)));
  nameEdit_->ChangeValue(FromUtf8(path.substr(slash + 1)));
  FocusWithAllSelected(nameEdit_);
}

void CDlgNewBookFile::Refuse(int messageId, wxTextCtrl* edit) {
  theUtility.MessageBoxId(messageId, wxOK, messageId);
  FocusWithAllSelected(edit);
}

void CDlgNewBookFile::FocusWithAllSelected(wxTextCtrl* edit) {
  edit->SetFocus();
  edit->SelectAll();
}
