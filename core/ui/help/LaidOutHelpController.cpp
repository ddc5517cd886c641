#include "core/ui/help/LaidOutHelpController.h"

#include <wx/display.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace {

// Room beside a contents line for its picture and the tree's margins.
constexpr int kLineExtra = 40;
// The page beside the contents is given at least this much room.
constexpr int kPageWidth = 640;
constexpr int kLeastHeight = 600;
// The contents take at most this share of the window, the window at most
// this share of the screen.
constexpr double kContentsShare = 0.4;
constexpr double kScreenShare = 0.9;

// The width the widest line of the contents needs, indented at its depth.
int WidestLine(const wxTreeCtrl& tree, const wxTreeItemId& parent, int depth) {
  int widest = 0;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId item = tree.GetFirstChild(parent, cookie); item.IsOk(); item = tree.GetNextChild(parent, cookie)) {
    const int line = tree.GetTextExtent(tree.GetItemText(item)).x + depth * static_cast<int>(tree.GetIndent());
    widest = std::max({widest, line, WidestLine(tree, item, depth + 1)});
  }
  return widest;
}

// Sizes the window so that the contents show every line whole beside a
// page of readable width, within the screen the window is on.
template <class Window>
void FitContents(Window& window) {
  wxHtmlHelpWindow* help = window.GetHelpWindow();
  wxTreeCtrl* tree = help ? help->GetTreeCtrl() : nullptr;
  wxSplitterWindow* splitter = help ? help->GetSplitterWindow() : nullptr;
  if (!tree || !splitter || !tree->GetRootItem().IsOk()) return;
  const wxRect screen = wxDisplay(&window).GetClientArea();
  const int widest = static_cast<int>(screen.width * kScreenShare);
  const int tallest = static_cast<int>(screen.height * kScreenShare);
  const int contents = std::min(WidestLine(*tree, tree->GetRootItem(), 1) + window.FromDIP(kLineExtra),
                                static_cast<int>(widest * kContentsShare));
  const wxSize size(std::min(widest, std::max(window.GetSize().x, contents + window.FromDIP(kPageWidth))),
                    std::min(tallest, std::max(window.GetSize().y, window.FromDIP(kLeastHeight))));
  window.SetSize(size);
  window.CentreOnScreen();
  help->GetCfgData().sashpos = contents;
  splitter->SetSashPosition(contents);
}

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
  FitContents(*window);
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
