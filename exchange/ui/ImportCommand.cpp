#include "exchange/ui/ImportCommand.h"

#include <wx/defs.h>

#include <filesystem>

#include "core/services/ABUtility.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/DbfImporter.h"
#include "exchange/io/DelimitedImporter.h"
#include "exchange/io/ExchangeMessages.h"
#include "exchange/io/ImportFileChooser.h"
#include "exchange/io/ImportRun.h"
#include "exchange/io/ImportView.h"
#include "exchange/io/MailMergeImporter.h"
#include "exchange/io/MergeRun.h"
#include "exchange/ui/DlgImport.h"
#include "exchange/ui/ImportDialogs.h"
#include "platform/ProgramFolders.h"
#include "resources/StringIds.h"

namespace {

// The formats in the order their names are looked for in the chosen row.
struct ImportType {
  int nameId;
  void (CImportCommand::*run)();
};
constexpr ImportType kImportTypes[] = {
    {kStrFormatComma, &CImportCommand::ImportCommaDelimited},
    {kStrFormatMailMerge, &CImportCommand::ImportMailMerge},
    {kStrFormatTab, &CImportCommand::ImportTabDelimited},
    {kStrFormatDbase, &CImportCommand::ImportDbf},
};

constexpr char kTab = '\t';
constexpr char kMergeIntoItself[] = "Can not merge a file into itself.";

// The folder of the last file chosen for an import in this run.
std::string& LastImportFolder() {
  static std::string folder;
  return folder;
}

// The last import's folder while it exists, else the data folder; ends with '/'.
std::string StartFolder() {
  std::error_code ec;
  if (!LastImportFolder().empty() && std::filesystem::is_directory(LastImportFolder(), ec)) return LastImportFolder();
  const std::string data = ProgramFolders::DataDir();
  ProgramFolders::EnsureDir(data);
  return data;
}

}  // namespace

void CImportCommand::OnImport() {
  if (!document_.GetDatabase()) return;
  CDlgImport dialog(parent_);
  if (dialog.ShowModal() != wxID_OK) return;
  if (!view_.EndInPlaceEdit()) return;
  for (const ImportType& type : kImportTypes) {
    std::string name;
    if (!theUtility.LoadText(type.nameId, name) || name.empty()) {
      theUtility.MessageBoxFailed();
      return;
    }
    if (dialog.GetSelectedText().find(name) != std::string::npos) {
      (this->*type.run)();
      return;
    }
  }
}

void CImportCommand::ImportCommaDelimited() {
  CDelimitedImporter reader(options_, ',');
  RunImportType(reader, "*.txt", kStrDelimitedImportFilter);
}

void CImportCommand::ImportTabDelimited() {
  CDelimitedImporter reader(options_, kTab);
  RunImportType(reader, "*.txt", kStrDelimitedImportFilter);
}

void CImportCommand::ImportMailMerge() {
  CMailMergeImporter reader(options_);
  RunImportType(reader, "*.mmf", kStrMailMergeFilter);
}

void CImportCommand::ImportDbf() {
  CDbfImporter reader(options_);
  RunImportType(reader, "*.dbf", kStrDbaseFilter);
}

// A filter the string table cannot give ends the command silently. The
// open-file dialog starts in the last import's folder, or the data folder.
std::string CImportCommand::ChooseFile(const std::string& pattern, int filterId) {
  std::string filter;
  if (!theUtility.LoadText(filterId, filter) || filter.empty()) return {};
  std::string path = StartFolder() + pattern;
  if (!CImportFileChooser::Choose(path, filter)) return {};
  LastImportFolder() = std::filesystem::path(path).parent_path().string() + '/';
  return path;
}

void CImportCommand::RunImportType(CImporter& reader, const std::string& pattern, int filterId) {
  CImportDialogs dialogs(parent_);  // the file chooser and the field matching
  const std::string path = ChooseFile(pattern, filterId);
  if (!path.empty()) CImportRun(document_, view_).RunImport(reader, path);
}

// The book itself, under whatever name or link, is refused.
void CImportCommand::OnMergeBooks() {
  if (!document_.GetDatabase() || !view_.EndInPlaceEdit()) return;
  std::string pattern;
  if (!theUtility.LoadText(kStrBookWildcard, pattern) || pattern.empty()) return;
  CImportDialogs dialogs(parent_);
  const std::string path = ChooseFile(pattern, kStrBookFilter);
  if (path.empty()) return;
  std::error_code ec;
  if (std::filesystem::equivalent(path, document_.GetPath(), ec)) {
    theUtility.MessageBoxText(kMergeIntoItself, wxOK, CImporter::kHelpImport);
    return;
  }
  if (CExchangeMessages::Show(kMsgConfirmMerge, CImporter::kHelpImport, {path, document_.GetPath()}, wxYES_NO) !=
      wxYES)
    return;
  CMergeRun(document_, view_).Run(path);
}
