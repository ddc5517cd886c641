/*
 * Turns field ids into the popup menus of the column headers. Each field's long caption is looked
 * up in the book's data, split into a group and an item where it has a separator, and appended
 * under the field's command id. Fields without a caption are left out, so the menus can be shorter
 * than the id lists they are built from. The caller owns the returned menu, and the submenus go
 * with it.
 */
#include "entry/columns/ColumnMenus.h"

#include <wx/menu.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/record/CommandIds.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/store/KelvorDocData.h"

namespace {

// The fields of the address-field menu, in menu order.
constexpr int kAddressFields[] = {
    kFieldTitle, kFieldJobTitle, kFieldOrganization, kFieldAddressLine1, kFieldAddressLine2, kFieldCity, kFieldState,
    kFieldZip, kFieldCountry, kFieldWorkFax, kFieldCustomField1, kFieldCustomField2, kFieldSecondAddressLine1,
    kFieldSecondAddressLine2, kFieldSecondCity, kFieldSecondState, kFieldSecondZip, kFieldSecondCountry,
    kFieldNameOrOrganization, kFieldName, kFieldWorkPhoneAndExt, kFieldHomePhoneAndExt, kFieldEvent1AndDate,
    kFieldSecondPhoneAndExt, kFieldEvent2AndDate, kFieldCustomPhone1AndExt, kFieldCustomPhone2AndExt, kFieldEmail,
    kFieldPager, kFieldCellularPhone, kFieldHomePage, kFieldSpouseTitle, kFieldChild1, kFieldChild2, kFieldChild3,
    kFieldChild4, kFieldChild5, kFieldChild6, kFieldBirthday, kFieldSpouseBirthday, kFieldAnniversary,
    kFieldCustomField3, kFieldHomeFax, kFieldSpouseName, kFieldSpousePhoneAndExt, kFieldEmail2,
    kFieldSpouseOrganization, kFieldSpouseJobTitle, kFieldSpouseFax, kFieldChild1Birthday, kFieldChild2Birthday,
    kFieldChild3Birthday, kFieldChild4Birthday, kFieldChild5Birthday, kFieldChild6Birthday,
};

// The items that show the user's labels.
constexpr int kLabelledFields[] = {kFieldCustomField1, kFieldCustomField2, kFieldCustomField3,
                                   kFieldCustomPhone1AndExt, kFieldCustomPhone2AndExt};

constexpr const char* kGroupSeparator = " - ";

wxString MenuText(const std::string& text) {
  wxString shown = wxString::FromUTF8(Cp1252::ToUtf8(text));
  // A single ampersand marks a shortcut letter in a wx menu, so "R&D" has to be passed as "R&&D"
  // to show as typed.
  shown.Replace("&", "&&");
  return shown;
}

// The table entry is used without a null check, so a field passed here must have one.
int MenuId(int fieldId) { return WxCommandId(GetFieldInfo(fieldId)->command); }

}  // namespace

std::unique_ptr<wxMenu> CColumnMenus::MakeFieldMenu(const CKelvorDocData& data, bool withLabels) {
  auto menu = std::make_unique<wxMenu>();
  std::map<std::string, wxMenu*> groups;
  for (int field : kAddressFields) {
    std::string caption;
    if (!data.GetFieldCaption(field, caption, true)) continue;
    // The first separator splits the caption: "Home - City" gives group "Home" and, from offset 4
    // + 3, item "City". A caption without one becomes a top-level item.
    const size_t split = caption.find(kGroupSeparator);
    const std::string group = split == std::string::npos ? std::string() : caption.substr(0, split);
    std::string item = split == std::string::npos ? caption : caption.substr(split + std::char_traits<char>::length(kGroupSeparator));
    const bool labelled = std::find(std::begin(kLabelledFields), std::end(kLabelledFields), field) != std::end(kLabelledFields);
    std::string label;
    // The user's label replaces only the item part. The group still comes from the long caption,
    // so a relabelled field stays in its submenu, and an empty label keeps the caption.
    if (withLabels && labelled && data.GetFieldCaption(field, label, false) && !label.empty()) item = label;
    if (item.empty()) continue;
    if (group.empty()) {
      menu->Append(MenuId(field), MenuText(item));
      continue;
    }
    // The reference is to the map's own slot, null when the group is new, so assigning it below
    // records the submenu for later fields. The submenu sits where its first field falls in the
    // order. The parent menu owns it, the map only borrows it.
    wxMenu*& submenu = groups[group];
    if (!submenu) {
      submenu = new wxMenu();
      menu->AppendSubMenu(submenu, MenuText(group));
    }
    submenu->Append(MenuId(field), MenuText(item));
  }
  menu->AppendSeparator();
  menu->Append(WxCommandId(kCmdRemoveColumn), "Remove Column");
  return menu;
}

std::unique_ptr<wxMenu> CColumnMenus::MakeYearMenu(const CKelvorDocData& data) {
  auto menu = std::make_unique<wxMenu>();
  // Steps through the ids by number, so the year fields must stay consecutive between these two.
  for (int field = kFieldSent1994; field <= kFieldReceived2003; ++field) {
    std::string caption;
    if (data.GetFieldCaption(field, caption, true)) menu->Append(MenuId(field), MenuText(caption));
  }
  return menu;
}
