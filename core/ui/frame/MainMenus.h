#pragma once

class wxMenu;
class wxMenuBar;

// The main window's two menu bars: the Address Browser menu (shown while an
// Address Browser view is active, or no view has switched it) and the Card
// Tracker menu. Every item carries its command's WxCommandId; commands whose
// handlers are not there are disabled by their update rule.
namespace MainMenus {

// A new menu bar: the Card Tracker menu or the Address Browser menu.
wxMenuBar* Build(bool cardTracker);

// The bar's "Recent Files" submenu, which the recent-file list fills; null
// when the bar has none.
wxMenu* RecentFilesMenu(wxMenuBar* bar);

// The submenu of the bar's item with that wx id (the sort and other popups);
// null for a command, an unknown id or the recent-file list.
wxMenu* PopupOf(wxMenuBar* bar, int id);

// Takes the item with that wx id, and a separator just above it, off its
// menu; nothing when the bar has no such item.
void RemoveItem(wxMenuBar* bar, int id);

// Whether the command number is one of the program's commands in the menus
// or tool bars.
bool IsProgramCommand(int command);

}  // namespace MainMenus
