#include <memory>

#include "core/document/KelvorDoc.h"
#include "core/services/ABUtility.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/DocViewLink.h"
#include "platform/durable/DurableFile.h"
#include "resources/StringIds.h"

// Save as HTML writes the listed addresses, one address block after the
// other, as preformatted text of a simple web page. The file appears only
// when complete (written as a durable file).

namespace {

constexpr char kLineEnd[] = "\r\n";

// The record text as page text: the characters that mark up HTML are written
// as their entities, so an address holding "<" or "&" reads as typed.
std::string EscapedForPage(const std::string& text) {
  std::string page;
  page.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': page += "&amp;"; break;
      case '<': page += "&lt;"; break;
      case '>': page += "&gt;"; break;
      default: page += c;
    }
  }
  return page;
}

}  // namespace

bool CKelvorDoc::SaveAsHtml(const std::string& path) {
  CDurableFile file(path);
  if (!file.Create()) {
    theUtility.MessageBoxId(kMsgBadExportPath, wxOK, -1);
    return false;
  }
  std::string page, header, trailer;
  if (theUtility.LoadText(kStrHtmlHeader, header) && theUtility.LoadText(kStrHtmlTrailer, trailer)) {
    page = header;
    if (DocViewLink* view = data_->GetView()) page += kLineEnd + ListedAddressesText(view->GetListedRecordIds()) + trailer;
  }
  if (!file.Write(page) || !file.Commit()) {
    theUtility.MessageBoxFailed();
    return false;
  }
  return true;
}

// The address block of every listed record that can be loaded, each followed
// by a line end. The record current before stays current, its extension
// included (a copy of the main part alone would leave it with the extension
// of the last record listed).
std::string CKelvorDoc::ListedAddressesText(const std::vector<int32_t>& ids) {
  std::string text;
  AddrRec* current = db_->GetCurrent();
  if (!current) return text;
  const auto before = std::make_unique<AddrRecBuffer>();
  CABDatabase::CopyRecord(&before->rec, current);
  for (int32_t id : ids) {
    std::string block;
    if (!db_->GotoRecord(id) || !data_->GetRecordText(0, block)) continue;
    text += EscapedForPage(block) + kLineEnd;
  }
  CABDatabase::CopyRecord(current, &before->rec);
  return text;
}
