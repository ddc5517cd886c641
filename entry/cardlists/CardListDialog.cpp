/*
 * Builds and reads the parts the card-list dialogs have in common. A dialog makes its body first,
 * for instance with MakeListRadios, and then hands it to Finish, which adds the button column and
 * sizes the window. No state is kept between calls: the radio buttons are looked up through
 * kListRadioIds each time, so the dialog passed in must already hold them.
 */
#include "entry/cardlists/CardListDialog.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <cstring>

#include "core/services/HelpLayer.h"
#include "core/services/WindowText.h"
#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"

namespace CardListDialog {

Names ReadNames(const CKelvorDocData& data) {
  Names names;
  const CABDatabase* db = data.GetDatabase();
  const CardListTable* table = db ? db->GetCardListTable() : nullptr;
  if (!table) return names;
  for (int list = 0; list < kCardListCount; ++list) {
    const char* name = table->lists[list].name;
    // A name that fills its whole array has no terminator, so the array's size bounds the length.
    names[static_cast<size_t>(list)].assign(name, strnlen(name, sizeof table->lists[list].name));
  }
  return names;
}

wxSizer* MakeListRadios(wxDialog& dialog) {
  auto* grid = new wxFlexGridSizer(2, 6, 16);
  // Only the first button starts a group, which ties all ten together. Their ids jump from 1040 to
  // 1044, so they must be taken from kListRadioIds, not counted up from the first.
  for (int list = 0; list < kCardListCount; ++list)
    grid->Add(new wxRadioButton(&dialog, kListRadioIds[list], wxString::Format("LIST %d", list + 1), wxDefaultPosition,
                                wxDefaultSize, list == 0 ? wxRB_GROUP : 0));
  return grid;
}

void CaptionListRadios(wxDialog& dialog, const Names& names, bool keepEmpty) {
  for (int list = 0; list < kCardListCount; ++list) {
    const std::string& name = names[static_cast<size_t>(list)];
    if (keepEmpty && name.empty()) continue;
    dialog.FindWindow(kListRadioIds[list])->SetLabel(WindowText(name));
  }
  dialog.Layout();
}

int CheckedList(wxDialog& dialog) {
  for (int list = 0; list < kCardListCount; ++list)
    if (static_cast<wxRadioButton*>(dialog.FindWindow(kListRadioIds[list]))->GetValue()) return list;
  return 0;
}

// A position outside 0-9 leaves the present choice as it is.
void CheckList(wxDialog& dialog, int list) {
  if (list >= 0 && list < kCardListCount) static_cast<wxRadioButton*>(dialog.FindWindow(kListRadioIds[list]))->SetValue(true);
}

void Finish(wxDialog& dialog, wxSizer* body, const std::vector<Button>& extra, int helpButton, int helpContext) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  std::vector<Button> buttons = {{wxID_OK, "OK"}, {wxID_CANCEL, "Cancel"}};
  // Show Card List, for example, gets OK, Cancel, Define Lists and Help from top to bottom.
  buttons.insert(buttons.end(), extra.begin(), extra.end());
  buttons.push_back({helpButton, "&Help"});
  for (const Button& button : buttons)
    column->Add(new wxButton(&dialog, button.id, button.label), 0, wxEXPAND | wxBOTTOM, 6);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(body, 1, wxEXPAND | wxALL, 12);
  top->Add(column, 0, wxTOP | wxRIGHT, 12);
  dialog.SetSizerAndFit(top);
  dialog.Centre();
  dialog.FindWindow(wxID_OK)->SetFocus();
  static_cast<wxButton*>(dialog.FindWindow(wxID_OK))->SetDefault();
  dialog.FindWindow(helpButton)->Enable(HelpLayer::Installed() != nullptr);
  dialog.Bind(wxEVT_BUTTON, [helpContext](wxCommandEvent&) {
    // The layer is looked up at each click, so no pointer from build time is kept.
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(helpContext);
  }, helpButton);
}

}  // namespace CardListDialog
