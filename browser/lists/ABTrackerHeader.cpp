/*
 * Replaces two menu steps of the base header.
 */
#include "browser/lists/ABTrackerHeader.h"

#include <wx/menu.h>

#include "entry/columns/ColumnMenus.h"
#include "core/services/ABUtility.h"

std::unique_ptr<wxMenu> CABTrackerHeader::MakeMenu(int column, bool withLabels) const {
  if (column == 1) return CABColumnHeader::MakeMenu(column, withLabels);
  return CColumnMenus::MakeYearMenu(*Data());
}

void CABTrackerHeader::BeforeMenu() {
  if (noticeShown_) return;
  // Set before the box opens, so that a menu asked for meanwhile brings no second notice.
  noticeShown_ = true;
  theUtility.MessageBoxText(kDuplicateNotice, wxOK, -1);
}
