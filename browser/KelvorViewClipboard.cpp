// The view's Copy, Cut and Paste of addresses: the addresses travel in the
// clipboard's transfer book, whose path the clipboard names beside the
// addresses' text.
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include "browser/KelvorView.h"

#include "browser/lists/ABListEditor.h"
#include "core/document/KelvorDoc.h"
#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABClipboardDatabase.h"
#include "core/store/BookEdits.h"
#include "core/ui/ABClipboardFormat.h"
#include "resources/StringIds.h"

namespace {

// The text of the copied addresses stays below this many bytes, with room
// kept for one more address.
constexpr size_t kTextRoom = 64000;
constexpr size_t kAddressRoom = 1000;

// Opens the clipboard for the length of a scope.
class OpenClipboard {
 public:
  OpenClipboard() : open_(wxTheClipboard->Open()) {}
  ~OpenClipboard() {
    if (open_) wxTheClipboard->Close();
  }
  explicit operator bool() const { return open_; }

 private:
  bool open_;
};

}  // namespace

// The selected addresses' text, in selection order, as the clipboard's text.
std::string CKelvorView::SelectedAddressesText(const std::vector<int>& rows) {
  CKelvorDoc* book = Book();
  CABAddressList* list = panes_.GetActiveList();
  std::string text;
  for (int row : rows) {
    std::string address;
    if (!book->GetDatabase()->GotoRecord(list->GetItemData(row)) || !book->GetData().GetRecordText(0, address)) continue;
    if (text.size() + kAddressRoom > kTextRoom) break;
    text += address + "\r\n";
  }
  return text;
}

bool CKelvorView::CopySelected() {
  CABDatabase* db = Database();
  CABAddressList* list = panes_.GetActiveList();
  if (!db || !list) {
    theUtility.MessageBoxFailed();
    return false;
  }
  // The open row is stored first: the copies (and a Cut's undo book) take
  // what was typed into it.
  if (!EndInPlaceEdit()) return false;
  const std::vector<int> rows = list->GetSelItems();
  wxBusyCursor wait;
  const std::string text = SelectedAddressesText(rows);
  std::vector<int32_t> ids;
  for (int row : rows)
    if (const int32_t id = list->GetItemData(row); id != kPlaceholderRowId) ids.push_back(id);
  CABClipboardDatabase transfer;
  const EditResult copied = transfer.BeginSession() ? CBookEdits(*db).Copy(ids, transfer) : EditResult::kFailed;
  if (copied == EditResult::kFailed) {
    theUtility.MessageBoxFailed();
    return false;
  }
  if (copied != EditResult::kDone) theUtility.MessageBoxId(kMsgNotAllCopied, wxOK | wxICON_EXCLAMATION, kMsgNotAllCopied);
  OpenClipboard clipboard;
  if (!clipboard) {
    theUtility.MessageBoxFailed();
    return false;
  }
  wxTheClipboard->Clear();
  const bool put = CABClipboardFormat::Put(transfer.GetTransferPath(),
                                           new wxTextDataObject(wxString::FromUTF8(Cp1252::ToUtf8(text))));
  return put && copied == EditResult::kDone;
}

void CKelvorView::CutSelected() {
  if (CopySelected()) DeleteSelected(false);
  UpdateStatusPanes();
}

// The transfer book the clipboard names, when it is this program's own.
bool CKelvorView::TakeTransferBook(CABClipboardDatabase& transfer) {
  std::string path;
  {
    OpenClipboard clipboard;
    if (!clipboard) {
      theUtility.MessageBoxFailed();
      return false;
    }
    if (!transfer.BeginSession()) {
      theUtility.MessageBoxFailed();
      return false;
    }
    if (!CABClipboardFormat::Get(path)) return false;
  }
  if (!transfer.IsOwnTransferBook(path)) return false;
  if (!EndInPlaceEdit()) return false;
  if (!transfer.OpenOrCreate() || !transfer.FirstAddress()) {
    theUtility.MessageBoxFailed();
    transfer.CloseFile();
    return false;
  }
  return true;
}

void CKelvorView::PasteAddresses() {
  CKelvorDoc* book = Book();
  if (!book) return;
  CABClipboardDatabase transfer;
  if (!TakeTransferBook(transfer)) {
    if (ActiveEditor() && ActiveEditor()->PasteFocused()) return;
    if (panes_.GetActiveList() && panes_.GetActiveList()->GetCount() == 0) wxBell();
    return;
  }
  const PasteResult result = PasteFrom(transfer);
  transfer.CloseFile();
  UpdateStatusPanes();
  if (panes_.GetActiveList()->GetHorizontalExtent() == 0) panes_.UpdateHorizontalExtent();
  if (result.bookFull) theUtility.MessageBoxId(kMsgBookFull, wxOK | wxICON_EXCLAMATION, kMsgBookFull);
  if (!result.allPasted) theUtility.MessageBoxId(kMsgNotAllPasted, wxOK | wxICON_EXCLAMATION, kMsgNotAllPasted);
  if (!result.allShown) theUtility.MessageBoxId(kMsgPastedHidden, wxOK | wxICON_EXCLAMATION, kMsgPastedHidden);
}

// Adds every address of the transfer book, in no group, while the book has
// room; the pasted rows are selected and the lowest one becomes the caret.
CKelvorView::PasteResult CKelvorView::PasteFrom(CABClipboardDatabase& transfer) {
  CABDatabase* db = Database();
  CABAddressList* list = panes_.GetActiveList();
  EditOutcome pasted;
  AddedRows shown;
  {
    wxWindowUpdateLocker frozen(list);
    wxBusyCursor wait;
    pasted = CBookEdits(*db).Paste(transfer);
    shown = SelectAddedRows(pasted.ids);
  }
  PasteResult result;
  result.allPasted = pasted.result == EditResult::kDone;
  result.bookFull = pasted.result == EditResult::kBookFull;
  result.allShown = shown.allShown;
  if (shown.lowest >= 0) {
    list->SetCaretIndex(shown.lowest);
    ScrollRowIntoView(shown.lowest);
    db->SetRemembered(list->GetItemData(shown.lowest));
    RememberCurrentRecord(false);
  }
  list->Refresh();
  return result;
}
