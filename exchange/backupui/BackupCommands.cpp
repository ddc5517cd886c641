/*
 * Runs the two commands from the first question to the final report. Both first let modified books
 * be saved, then show a file dialog whose OnFileNameOK prepares the set, and only then close books
 * and hand the work to the progress dialog. Giving up before that point leaves the books open.
 * Afterwards the books are reopened from paths copied before the closing, and the outcome is
 * reported last. A backup's base path goes into the profile, from which both commands derive their
 * next proposal.
 */
#include "exchange/backupui/BackupCommands.h"

#include <wx/docview.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/services/ABUtility.h"
#include "core/ui/DialogPlacement.h"
#include "exchange/backup/BackupSetReader.h"
#include "exchange/backup/BackupSetWriter.h"
#include "exchange/backupui/BackupDiskPrompts.h"
#include "exchange/backupui/BackupFileDialog.h"
#include "exchange/backupui/BackupMessages.h"
#include "exchange/backupui/BackupProgressDlg.h"
#include "exchange/backupui/RestoreFileDialog.h"
#include "platform/Profile.h"
#include "resources/StringIds.h"

namespace {

constexpr size_t kFolderSize = 4096;

// The window the command's dialogs stand over: the main window (the top
// window may be one that is hidden, as after a letters run).
wxWindow* Parent() { return DialogPlacement::Owner(nullptr); }

std::string PathOf(const wxDocument* book) { return book->GetFilename().utf8_string(); }

// The folder of a path: everything before its last '/', a root keeping its
// slash.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  // For "/book" the slash is at 0 and the length is raised to 1, which gives "/"; "/data/book"
  // gives "/data".
  return path.substr(0, std::max<size_t>(slash, 1));
}

std::string LastComponent(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ProgramFolder() {
  std::vector<char> folder(kFolderSize);
  theUtility.GetProgramDir(folder.data(), folder.size());
  std::string path = folder.data();
  // Restore adds its own "/" before the book's name, so a trailing one is dropped here; the root
  // "/" stays as it is.
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string StoredDirectory() {
  return Profile::Get().GetString(CBackupCommands::kProfileSection, CBackupCommands::kProfileKey, "");
}

std::string DefaultSetName() {
  std::string name;
  theUtility.LoadText(kStrBackupDefaultName, name);
  return name;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  // With an error code given, a path that cannot be examined counts as not a file instead of
  // throwing.
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

CBackupCommands::CBackupCommands(IVolumeSpace* space)
    : space_(space ? *space : systemSpace_), previous_(Install(this)) {}

CBackupCommands::~CBackupCommands() {
  // Another object may have been installed since; it is then left in place.
  if (Installed() == this) Install(previous_);
}

CBackupCommands::Start CBackupCommands::BackupStart(const std::string& bookFolder) {
  const std::string stored = StoredDirectory();
  if (stored.empty()) return {bookFolder, DefaultSetName()};
  // The stored value is a base path without extension: "/media/ABBACK" proposes the name "ABBACK"
  // in "/media".
  return {FolderOf(stored), LastComponent(stored)};
}

CBackupCommands::Start CBackupCommands::RestoreStart(const std::string& folder) {
  const std::string stored = StoredDirectory();
  if (stored.empty()) return {folder, DefaultSetName()};
  // A restore picks an existing file, so the same stored path proposes "ABBACK.001", the set's
  // first piece.
  return {FolderOf(stored), LastComponent(stored) + CBackupFileDialog::kFirstPieceExtension};
}

void CBackupCommands::Backup() {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  wxDocument* book = manager ? manager->GetCurrentDocument() : nullptr;
  // OnSaveModified returns false when the user cancels the question about unsaved changes, which
  // ends the command.
  if (!book || !book->OnSaveModified()) return;
  const std::string bookPath = PathOf(book);

  CBackupMessages::Show(kMsgBackupReminder, wxOK | wxICON_INFORMATION);
  CBackupProgressDlg progress(Parent());
  CBackupDiskPrompts prompts;
  CBackupSetWriter writer(space_, prompts, &progress);
  const Start start = BackupStart(FolderOf(bookPath));
  CBackupFileDialog dialog(Parent(), start.folder, start.name);
  // The order of the test matters: the first piece is created only after the dialog was left with
  // OK, and a result of true from OnFileNameOK means refused.
  if (dialog.ShowModal() != wxID_OK || dialog.OnFileNameOK(writer)) return;
  // The prompts exist before the name is chosen, because the writer needs them, so they learn the
  // base path here, before the run can ask for a disk.
  prompts.SetBasePath(dialog.BasePath());

  // Closing destroys the document, so from here on only bookPath may be used, not book.
  manager->CloseDocument(book, true);
  const BackupError error = progress.RunBackup(writer, bookPath);
  // The book comes back whether or not the backup succeeded.
  OpenBooks(*manager, {bookPath});
  Profile::Get().WriteString(kProfileSection, kProfileKey, dialog.BasePath());
  CBackupMessages::ReportBackup(error, bookPath, dialog.BasePath());
}

void CBackupCommands::Restore() {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (!manager) return;
  std::vector<std::string> openBooks;
  for (wxDocument* book : manager->GetDocumentsVector()) {
    // Cancelling for one book ends the command before any book has been closed.
    if (!book->OnSaveModified()) return;
    openBooks.push_back(PathOf(book));
  }

  CBackupProgressDlg progress(Parent());
  CBackupDiskPrompts prompts;
  CEngineBookCheck bookCheck;
  CBackupSetReader reader(prompts, &progress, space_, bookCheck);
  // Without a stored path the dialog starts beside the last book in the manager's list, or in the
  // program's folder when none is open.
  const Start start = RestoreStart(openBooks.empty() ? ProgramFolder() : FolderOf(openBooks.back()));
  CRestoreFileDialog dialog(Parent(), start.folder, start.name);
  if (dialog.ShowModal() != wxID_OK || dialog.OnFileNameOK(reader)) return;

  if (dialog.IsEarlierBackup()) {
    // An earlier backup is accepted but not restored.
    manager->CloseDocuments(true);
    OpenBooks(*manager, openBooks);
    return;
  }
  // The book is written, and asked about, where it is reopened from: the
  // program's folder under the name the set gives.
  const std::string folder = ProgramFolder();
  const std::string restoredPath = folder + "/" + reader.BookName();
  // Asked while the books are still open, so that answering No changes nothing.
  if (FileExists(restoredPath) && !MayReplace(restoredPath)) return;
  manager->CloseDocuments(true);
  const BackupError error = progress.RunRestore(reader, folder);
  // Goes last in the list, so the restored book is opened after the others.
  openBooks.push_back(restoredPath);
  OpenBooks(*manager, openBooks);
  CBackupMessages::ReportRestore(error, reader.BookName(), folder);
}

// The question names the book it would replace above its own text.
bool CBackupCommands::MayReplace(const std::string& bookPath) {
  // No is the default button, so pressing Enter alone keeps the existing book.
  return CBackupMessages::ShowAbout(bookPath, kMsgRestoreOverwrite, wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION) ==
         wxYES;
}

// Books whose files are gone (a failed restore, a book deleted meanwhile)
// are left closed.
void CBackupCommands::OpenBooks(wxDocManager& manager, const std::vector<std::string>& paths) {
  for (const std::string& path : paths)
    if (FileExists(path)) manager.CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
}
