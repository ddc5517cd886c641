#pragma once

// The two field menus of the column headers: the address fields a list
// column can show (grouped in submenus by the part of the long caption
// before " - "), followed by Remove Column; and the twenty card-tracker year
// columns. Every item's id is the wx id of the field's column command.

#include <memory>

class CKelvorDocData;
class wxMenu;

class CColumnMenus {
 public:
  // With labels, the custom fields and custom phones show the user's labels
  // of those fields.
  static std::unique_ptr<wxMenu> MakeFieldMenu(const CKelvorDocData& data, bool withLabels);
  static std::unique_ptr<wxMenu> MakeYearMenu(const CKelvorDocData& data);
};
