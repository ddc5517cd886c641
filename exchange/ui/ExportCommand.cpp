/*
 * Turns the user's choices in the export dialog into one export run. OnExport suggests a folder
 * and file name taken from the book's path, shows the dialog, settles which rows to take and
 * builds the target path. RecordWriter then looks for string-table names in the chosen format
 * text: a match gives a writer for RunExport, and null sends the same rows to ExportText instead.
 */
#include "exchange/ui/ExportCommand.h"

#include <wx/defs.h>

#include <filesystem>
#include <memory>

#include "core/services/ABUtility.h"
#include "core/services/TableText.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/ExportRun.h"
#include "exchange/io/MailMergeExporter.h"
#include "exchange/io/PhoneTreeExporter.h"
#include "exchange/ui/DlgExport.h"
#include "resources/StringIds.h"

namespace {

// An empty string is found in every text, so a name the table lacks must count as no match.
bool Contains(const std::string& text, int formatId) {
  const std::string format = TableText(formatId);
  return !format.empty() && text.find(format) != std::string::npos;
}

// The record writer of a format text, set up for the dialog's choices;
// null for the text formats.
std::unique_ptr<CExporter> RecordWriter(const CDlgExport& dialog) {
  const std::string& format = dialog.GetFormat();
  std::unique_ptr<CExporter> writer;
  if (Contains(format, kStrFormatMailMerge)) {
    writer = std::make_unique<CMailMergeExporter>();
    writer->SetFieldFlags(dialog.GetIncludeFlags(), kExchangeOrderSize);
  } else if (Contains(format, kStrFormatQuorvel)) {
    writer = std::make_unique<CMailMergeExporter>();
    writer->SetMembershipPlusLayout();
  } else if (Contains(format, kStrFormatPhoneTree)) {
    writer = std::make_unique<CPhoneTreeExporter>();
  }
  if (writer) writer->SetAllRows(dialog.GetAllRows());
  return writer;
}

}  // namespace

void CExportCommand::OnExport(wxWindow* parent, CKelvorDocData& document, const std::vector<int32_t>& listed,
                              const std::vector<int32_t>& selected) {
  if (!document.GetDatabase()) return;
  const std::filesystem::path book(document.GetPath());
  std::string folder = book.parent_path().string();
  // A book at /data/home.abc suggests the folder /data/ and the name home plus the table's
  // extension; a bare file name leaves the folder empty.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string name = book.stem().string() + "." + TableText(kStrMailMergeExtension);

  CDlgExport dialog(parent, document, folder, name, selected.size() < 2);
  if (dialog.ShowModal() != wxID_OK) return;
  // An empty selection matters only when the dialog did not ask for all rows.
  if (!dialog.GetAllRows() && selected.empty()) {
    theUtility.MessageBoxId(kMsgNoRowsSelected, wxOK, kMsgNoRowsSelected);
    return;
  }
  const std::string path = dialog.GetFolder() + dialog.GetFileName();
  const std::vector<int32_t>& rows = dialog.GetAllRows() ? listed : selected;
  CExportRun run(document);
  if (std::unique_ptr<CExporter> writer = RecordWriter(dialog))
    run.RunExport(*writer, path, rows);
  else
    run.ExportText(dialog.GetFormat(), path, rows, dialog.GetIncludeFlags());
}
