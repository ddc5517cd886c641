#include "core/ui/ClipboardTransferCleanUp.h"

#include <wx/clipbrd.h>

#include "core/store/ABClipboardDatabase.h"
#include "core/ui/ABClipboardFormat.h"

namespace ClipboardTransferCleanUp {

bool Run(const ClipboardReader& read) {
  CABClipboardDatabase clipboard;
  if (!clipboard.BeginSession()) return false;
  const std::optional<std::string> named = read();
  // A clipboard that cannot be read may still name the book: keep it.
  if (!named || *named == clipboard.GetTransferPath()) return false;
  return clipboard.DeleteTransferFile();
}

void RunOnClipboard() {
  Run([]() -> std::optional<std::string> {
    if (!wxTheClipboard->Open()) return std::nullopt;
    std::string path;
    if (!CABClipboardFormat::Get(path)) path.clear();
    wxTheClipboard->Close();
    return path;
  });
}

}  // namespace ClipboardTransferCleanUp
