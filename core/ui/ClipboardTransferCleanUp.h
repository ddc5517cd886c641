#pragma once

#include <functional>
#include <optional>
#include <string>

// When the main window ends, the clipboard transfer book is deleted unless
// the clipboard still names it (another program may paste from it later).
namespace ClipboardTransferCleanUp {

// What the clipboard names under the program's format: an empty text when it
// names nothing, no value when the clipboard cannot be opened.
using ClipboardReader = std::function<std::optional<std::string>()>;

// Deletes the transfer book when a clipboard book can be started and the
// clipboard, once read, does not name the book. True when it was deleted.
bool Run(const ClipboardReader& read);

// Run on the display's clipboard.
void RunOnClipboard();

}  // namespace ClipboardTransferCleanUp
