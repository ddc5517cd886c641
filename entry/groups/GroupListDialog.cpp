/*
 * Lays out a tick list beside a column of buttons and wires the buttons that the group dialogs
 * share. Mark All and Clear All act on the list directly, while OK, Cancel and the extra buttons
 * are left to wxDialog or the caller. The controls are children of the dialog, which destroys
 * them, so the returned pointer is good only while the dialog lives.
 */
#include "entry/groups/GroupListDialog.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/services/HelpLayer.h"
#include "entry/groups/GroupTickList.h"

namespace GroupListDialog {

CGroupTickList* Build(wxDialog& dialog, const Ids& ids, const std::vector<Button>& extra, const wxFont* listFont) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(&dialog, wxID_ANY, ids.label), 0, wxBOTTOM, 4);
  auto* list = new CGroupTickList(&dialog, ids.list);
  list->SetMinSize(wxSize(220, 240));
  if (listFont) list->SetItemFont(listFont);
  left->Add(list, 1, wxEXPAND);
  top->Add(left, 1, wxEXPAND | wxALL, 12);

  std::vector<Button> buttons = {{wxID_OK, "OK"}, {wxID_CANCEL, "Cancel"}, {ids.markAll, "&Mark All"},
                                 {ids.clearAll, "&Clear All"}};
  buttons.insert(buttons.end(), extra.begin(), extra.end());
  buttons.push_back({ids.help, "&Help"});
  auto* column = new wxBoxSizer(wxVERTICAL);
  for (const Button& button : buttons) column->Add(new wxButton(&dialog, button.id, button.label), 0, wxEXPAND | wxBOTTOM, 6);
  top->Add(column, 0, wxTOP | wxRIGHT, 12);
  // The outer vertical sizer lets a caller's GetSizer()->Add put a row beneath the list and
  // buttons instead of beside them.
  auto* outer = new wxBoxSizer(wxVERTICAL);
  outer->Add(top, 1, wxEXPAND);
  dialog.SetSizerAndFit(outer);

  dialog.FindWindow(ids.help)->Enable(HelpLayer::Installed() != nullptr);
  dialog.Bind(wxEVT_BUTTON, [list](wxCommandEvent&) { list->TickAll(true); }, ids.markAll);
  dialog.Bind(wxEVT_BUTTON, [list](wxCommandEvent&) { list->TickAll(false); }, ids.clearAll);
  // Copied because the handler runs after Build has returned, when the caller's temporary ids may
  // be gone.
  const int context = ids.helpContext;
  dialog.Bind(wxEVT_BUTTON, [context](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(context);
  }, ids.help);
  return list;
}

}  // namespace GroupListDialog
