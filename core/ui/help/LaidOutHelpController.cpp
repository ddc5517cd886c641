#include "core/ui/help/LaidOutHelpController.h"

#include <wx/html/helpdlg.h>
#include <wx/html/helpfrm.h>
#include <wx/notebook.h>

namespace {

// The pages of the window's notebooks take their notebook's size and lay
// out their children: a page is otherwise placed only when the toolkit
// first places its notebook, after its lists were placed inside a page of
// almost no size.
// (dynamic_cast: wxDynamicCast first casts statically down to wxNotebook,
// which is undefined for a window of another class.)
void LayOutPages(wxWindow& window) {
  if (auto* notebook = dynamic_cast<wxNotebook*>(&window)) {
    for (size_t page = 0; page < notebook->GetPageCount(); ++page) {
      notebook->GetPage(page)->SetSize(notebook->GetClientSize());
      notebook->GetPage(page)->Layout();
    }
  }
  for (wxWindow* child : window.GetChildren()) LayOutPages(*child);
}

template <class Window>
Window* LaidOut(Window* window) {
  window->Layout();
  LayOutPages(*window);
  return window;
}

}  // namespace

wxHtmlHelpFrame* CLaidOutHelpController::CreateHelpFrame(wxHtmlHelpData* data) {
  return LaidOut(wxHtmlHelpController::CreateHelpFrame(data));
}

wxHtmlHelpDialog* CLaidOutHelpController::CreateHelpDialog(wxHtmlHelpData* data) {
  return LaidOut(wxHtmlHelpController::CreateHelpDialog(data));
}
