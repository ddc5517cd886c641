#pragma once

#include <wx/html/helpctrl.h>

// The help controller whose frame and dialog are laid out before they are
// first shown, so that the toolkit never places their lists and pages at a
// size below nothing, and sized so that every line of the contents shows
// whole beside the page.
class CLaidOutHelpController : public wxHtmlHelpController {
 public:
  using wxHtmlHelpController::wxHtmlHelpController;

 protected:
  wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override;
  wxHtmlHelpDialog* CreateHelpDialog(wxHtmlHelpData* data) override;
};
