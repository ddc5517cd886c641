/*
 * Fills a multiple-choice list by walking the same menu the column headers use, so both offer the
 * same fields. The menu is built once in the constructor, flattened into list rows and thrown
 * away. Each row carries its field id as client data. OK checks the page's limit, turns the chosen
 * rows into page items and hands them over, after which the page's list holds them.
 */
#include "entry/columns/DlgInsertItem.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdint>
#include <vector>

#include "core/record/CommandIds.h"
#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "entry/columns/ColPropPage.h"
#include "entry/columns/ColumnMenus.h"
#include "resources/StringIds.h"

CDlgInsertItem::CDlgInsertItem(wxWindow* parent, CColPropPage& page)
    : wxDialog(parent, kId, "Insert Item"), page_(page) {
  list_ = new wxListBox(this, kIdList, wxDefaultPosition, wxSize(260, 260), 0, nullptr, wxLB_EXTENDED);
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxStaticText(this, wxID_ANY, "Select item(s):"), 0, wxBOTTOM, 4);
  body->Add(list_, 1, wxEXPAND);
  body->Add(new wxStaticText(this, wxID_ANY, "Hold down the Ctrl key to select several items"), 0, wxTOP, 6);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  struct Button {
    int id;
    const char* label;
  };
  for (const Button& button : {Button{wxID_OK, "OK"}, Button{wxID_CANCEL, "Cancel"}, Button{kIdHelp, "&Help"},
                               Button{kIdSelectAll, "Select All"}, Button{kIdDeselectAll, "Deselect All"}})
    buttons->Add(new wxButton(this, button.id, button.label), 0, wxEXPAND | wxBOTTOM, 6);
  FindWindow(kIdSelectAll)->Hide();
  FindWindow(kIdDeselectAll)->Hide();
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(body, 1, wxEXPAND | wxALL, 12);
  top->Add(buttons, 0, wxTOP | wxRIGHT, 12);
  SetSizerAndFit(top);
  Centre();

  if (CKelvorDocData* data = page_.GetData())
    AddMenuFields(*(page_.IsBrowserSet() ? CColumnMenus::MakeFieldMenu(*data, false) : CColumnMenus::MakeYearMenu(*data)));
  const int help = page_.IsWizardMode() ? kHelpWizardInsertItem : kHelpColumnsInsertItem;
  FindWindow(kIdHelp)->Enable(HelpLayer::Installed() != nullptr);
  // The help id is captured by value because the handler runs long after the constructor's locals
  // are gone.
  Bind(wxEVT_BUTTON, [help](wxCommandEvent&) {
    if (HelpLayer* layer = HelpLayer::Installed()) layer->ShowContext(help);
  }, kIdHelp);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SelectAll(true); }, kIdSelectAll);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SelectAll(false); }, kIdDeselectAll);
  Bind(wxEVT_BUTTON, &CDlgInsertItem::OnOK, this, wxID_OK);
  list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
    // Sends the double click through the OK button's event, so it meets the same limit check as a
    // press of the button.
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ProcessWindowEvent(ok);
  });
}

void CDlgInsertItem::AddMenuFields(const wxMenu& menu) {
  // Submenus are entered where they stand, so the rows keep the menu's reading order without the
  // group names.
  for (const wxMenuItem* item : menu.GetMenuItems()) {
    if (const wxMenu* submenu = item->GetSubMenu()) {
      AddMenuFields(*submenu);
      continue;
    }
    // Turns the wx id back into the field id. A negative result means the command belongs to no
    // field, and such an item gets no row.
    const int field = CABUtility::FieldIdFromCommand(CommandFromWxId(item->GetId()));
    if (item->IsSeparator() || field < 0) continue;
    // The cut is made in Windows-1252, where a character is one byte, so it can't split a
    // character as a cut in UTF-8 could.
    const std::string text = Cp1252::FromUtf8(item->GetItemLabelText().utf8_string()).substr(0, kTextMax);
    // The pointer is only the field id in disguise. It must never be dereferenced or freed, and
    // OnOK casts it back the same way.
    list_->Append(wxString::FromUTF8(Cp1252::ToUtf8(text)), reinterpret_cast<void*>(static_cast<intptr_t>(field)));
  }
}

void CDlgInsertItem::SelectAll(bool select) {
  for (unsigned item = 0; item < list_->GetCount(); ++item) list_->SetSelection(static_cast<int>(item), select);
}

void CDlgInsertItem::OnOK(wxCommandEvent& event) {
  wxArrayInt chosen;
  list_->GetSelections(chosen);
  // With 28 columns and a maximum of 30, two chosen rows pass (30) and three are refused (31).
  // Returning without Skip keeps the dialog open with its selection.
  if (page_.GetItemCount() + static_cast<int>(chosen.size()) > page_.GetMaximum()) {
    theUtility.MessageBoxId(kMsgTooManyColumns, wxOK | wxICON_EXCLAMATION,
                            page_.IsWizardMode() ? kHelpWizardInsertItem : kHelpColumnsInsertItem);
    return;
  }
  std::vector<CColPropPage::Item> items;
  for (int item : chosen)
    items.push_back({Cp1252::FromUtf8(list_->GetString(static_cast<unsigned>(item)).utf8_string()),
                     static_cast<int>(reinterpret_cast<intptr_t>(list_->GetClientData(static_cast<unsigned>(item))))});
  page_.InsertAfterCaret(items);
  // Skipped only after the insertion, so that the default handling then closes the dialog.
  event.Skip();
}
