#include <wx/filedlg.h>
#include <wx/filename.h>

#include <unistd.h>

#include <filesystem>

#include "core/store/ABAddressDatabase.h"
#include "core/services/ABUtility.h"
#include "core/record/Cp1252.h"
#include "core/record/TextCompare.h"
#include "core/document/BookFile.h"
#include "core/document/KelvorDoc.h"
#include "kordex/SecretWipe.h"
#include "resources/StringIds.h"

// Save As copies the book's file and goes on with the copy. The open book is
// never the target: a copy onto its own file (by any name) is refused before
// anything is closed, and a failed copy's clean-up never deletes the book.

namespace {

// Paths this long or longer keep the extension they have.
constexpr size_t kMostPathForExtension = 256;
// A name proposed from the title keeps at most this many characters.
constexpr size_t kProposedNameLength = 8;
// The second file type of Save As: the listed addresses as a web page.
constexpr char kHtmlFilter[] = "HTML Document (*.htm)|*.htm";
constexpr int kHtmlFilterIndex = 1;
constexpr char kHtmlExtension[] = "htm";
constexpr char kSameFileText[] =
    "This address book is already stored in that file. To save a copy, choose another name.";

// The path with "." and the book extension appended when its file name has
// no extension or one other than the book's (letter case aside), as a new
// book's name gets it.
std::string WithBookExtension(const std::string& path) {
  std::string extension;
  theUtility.LoadText(kStrBookExtension, extension);
  const std::string own = std::filesystem::path(path).extension().string();
  const bool ownIsBook = !own.empty() && CompareNoCase1252(own.c_str() + 1, extension.c_str()) == 0;
  if (ownIsBook || path.size() >= kMostPathForExtension) return path;
  return path + "." + extension;
}

// The chosen name with the page's extension in place of its own (the file
// dialog gives no notice of a type change while it is open, so the name
// follows the type when it is confirmed).
wxString WithHtmlExtension(const wxString& chosen) {
  wxFileName name(chosen);
  if (name.GetExt().CmpNoCase(kHtmlExtension) != 0) name.SetExt(kHtmlExtension);
  return name.GetFullPath();
}

}  // namespace

int CKelvorDoc::SaveAsAndRetitle() {
  if (DocViewLink* view = data_->GetView(); view && view->CommitInPlaceEdit() == 0) return 0;
  SaveAs();
  if (!GetBookPath().empty()) {
    // Titled by the file name alone, as a book opened from its file is.
    const wxString path = wxString::FromUTF8(GetBookPath());
    SetTitle(wxFileName(path).GetFullName());
    SetFilename(path, true);
  }
  return 1;
}

bool CKelvorDoc::DoSave(const wxString& given, bool replace) {
  wxString chosen = given;
  if (chosen.empty() && !PromptForPath(chosen, replace)) return false;
  // The final name is settled before the copy is made, so that the book's
  // recorded path always names the file that was written.
  const std::string path = BookFile::FullPath(WithBookExtension(chosen.utf8_string()));
  if (!OnSaveDocument(wxString::FromUTF8(path))) {
    if (given.empty()) DeleteFailedCopy(path);
    return false;
  }
  if (replace) {
    SetFilename(wxString::FromUTF8(path), true);
    if (wxDocManager* manager = GetDocumentManager()) manager->AddFileToHistory(wxString::FromUTF8(path));
  }
  return true;
}

bool CKelvorDoc::PromptForPath(wxString& path, bool replace) {
  path = ProposedName(replace);
  const int titleId = replace ? kStrSaveAsTitle : kStrSaveCopyAsTitle;
  if (Hooks().promptFileName) return Hooks().promptFileName(path, titleId, *this);

  std::string title;
  theUtility.LoadText(titleId, title);
  const wxFileName proposed(path);
  wxFileDialog dialog(GetDocumentWindow(), wxString::FromUTF8(Cp1252::ToUtf8(title)), proposed.GetPath(),
                      proposed.GetFullName(), BookFilter() + "|" + kHtmlFilter, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return false;
  // GTK answers the chosen path once the dialog's folder has loaded; a path
  // set on the dialog before (as an answering caller does) is kept beside.
  path = dialog.GetPath();
  if (path.empty()) path = dialog.wxFileDialogBase::GetPath();
  if (dialog.GetFilterIndex() != kHtmlFilterIndex) return true;
  // The page is all that is written: no copy of the book is made.
  SaveAsHtml(WithHtmlExtension(path).utf8_string());
  return false;
}

// The book type of the file dialog: the template's name and its pattern.
wxString CKelvorDoc::BookFilter() const {
  const wxDocTemplate* docTemplate = GetDocumentTemplate();
  if (!docTemplate) return "*|*";
  const wxString pattern = docTemplate->GetFileFilter();
  return docTemplate->GetDescription() + " (" + pattern + ")|" + pattern;
}

// The current path, or, for a book without one, its title up to the first
// blank, '#', '%', ';' or slash (at most 8 characters) with the extension.
wxString CKelvorDoc::ProposedName(bool replace) const {
  const wxString current = GetFilename();
  if (!current.empty() || !replace) return current;
  wxString name = GetTitle().Left(kProposedNameLength);
  const size_t cut = name.find_first_of(" #%;/\\");
  if (cut != wxString::npos) name.Truncate(cut);
  if (const wxDocTemplate* docTemplate = GetDocumentTemplate()) name += "." + docTemplate->GetDefaultExtension();
  return name;
}

// Errors while deleting are of no further interest.
void CKelvorDoc::DeleteFailedCopy(const std::string& path) const {
  if (!BookFile::IsSameFile(path, GetBookPath())) ::unlink(path.c_str());
}

bool CKelvorDoc::RefuseCopyOntoBook(const std::string& path) const {
  if (!BookFile::IsSameFile(path, GetBookPath())) return false;
  theUtility.MessageBoxText(kSameFileText, wxOK, -1);
  return true;
}

bool CKelvorDoc::OnSaveDocument(const wxString& name) {
  const std::string path = BookFile::FullPath(name.utf8_string());
  if (RefuseCopyOntoBook(path)) return false;
  if (!IsAttached()) {
    theUtility.MessageBoxFailed();
    return false;
  }
  const std::string oldPath = GetBookPath();
  const ScopedSecret password(db_->GetPassword());
  const int32_t remembered = db_->GetRemembered();
  db_->CloseFile();
  // Both the copy and, after a failure, the old book reopen with the
  // password the book was opened with, so the user is not asked again.
  if (CABUtility::CopyFileRaw(oldPath, path) == 0 && db_->OpenFile(path, password.Text())) {
    db_->SetRemembered(remembered);
    data_->SetPath(path);
    return true;
  }
  db_->OpenFile(oldPath, password.Text());
  theUtility.MessageBoxFailed();
  return false;
}
