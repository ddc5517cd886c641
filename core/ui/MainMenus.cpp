/*
 * Builds the menu bars of the Address Browser and the Card Tracker from one static table, and
 * answers which command ids the program knows. Build walks the table, skips the menus of the other
 * bar and lets AppendItems turn each flat run of items into a wxMenu, recursing where a submenu
 * starts. Ids above zero are commands; zero and the negative ids are marks that steer the
 * building. The same table, together with the toolbar's button sets, feeds IsProgramCommand, so an
 * item added to the table is recognised there too.
 */
#include "core/ui/MainMenus.h"

#include <wx/menu.h>

#include <initializer_list>
#include <set>
#include <span>

#include "core/ui/ABToolBar.h"
#include "core/record/CommandIds.h"
#include "core/record/Cp1252.h"
#include "resources/StringTable.h"

namespace {

// Marks in the menu tables besides command ids.
constexpr int kSeparator = 0;
// Popup items are not nested in the table: the entries that follow belong to the submenu until a
// kEnd closes it. A kPopup without its kEnd would take in the rest of its top menu.
constexpr int kPopup = -1;   // a submenu titled by the text, up to its kEnd
constexpr int kEnd = -2;
constexpr int kRecent = -3;  // the "Recent Files" submenu

enum Kind { kNormal, kCheck };

// One line of a menu. For the marks, the text counts only with kPopup and kRecent, where it is the
// submenu's title.
struct Item {
  int id;
  const char* text;
  Kind kind = kNormal;
};

// A top-level menu with the bars it appears in. Both flags may be set, as for "&File"; "&View" has
// two entries with one flag each, so each bar gets exactly one of them.
struct TopMenu {
  const char* title;
  std::initializer_list<Item> items;
  bool addressMenu;   // in the Address Browser menu
  bool trackerMenu;   // in the Card Tracker menu
};

// Shared by the table and RecentFilesMenu, which finds the submenu again by this title.
constexpr const char* kRecentTitle = "Recent &Files";

// The menus of both bars, in order. Items that differ between the bars sit
// in menus of their own bar.
const TopMenu kMenus[] = {
    {"&File",
     {{57600, "&New...\tCtrl+N"},
      {57601, "&Open...\tCtrl+O"},
      {57602, "&Close"},
      {32790, "C&lose All"},
      {kSeparator, ""},
      {57604, "Save &As..."},
      {kSeparator, ""},
      {32771, "Impor&t"},
      {32772, "&Export"},
      {32943, "Merge Address Boo&ks"},
      {kSeparator, ""},
      {32846, "&Backup"},
      {32847, "Re&store"},
      {32859, "Pass&word"},
      {kSeparator, ""},
      {32910, "&Print...\tCtrl+P"},
      {57609, "Print Pre&view"},
      {57606, "P&rint Setup..."},
      {kSeparator, ""},
      {57612, "Sen&d Mail..."},
      {32908, "Add&ress E-Mail..."},
      {kSeparator, ""},
      {kRecent, kRecentTitle},
      {kSeparator, ""},
      {57665, "E&xit"}},
     true,
     true},
    {"&Edit",
     {{57643, "&Undo\tCtrl+Z"},
      {kSeparator, ""},
      {57635, "Cu&t\tCtrl+X"},
      {57634, "&Copy\tCtrl+C"},
      {57637, "&Paste\tCtrl+V"},
      {57632, "Cle&ar Text\tDelete"},
      {57642, "Select Al&l"},
      {kSeparator, ""},
      {57636, "&Find...\tAlt+F3"},
      {32773, "Find &Next\tF3"},
      {32797, "&Select..."},
      {33093, "S&earch and Replace"}},
     true,
     true},
    {"&Address",
     {{32775, "&Add...\tCtrl+A"},
      {32776, "&Edit\tCtrl+E"},
      {32777, "De&lete\tDel"},
      {32991, "Add &Into List\tInsert"},
      {kSeparator, ""},
      {32778, "&Dial\tCtrl+D"},
      {32850, "Enter &Call...\tCtrl+F8"},
      {32851, "Call L&og...\tCtrl+F9"},
      {kSeparator, ""},
      {32909, "Display &Home Page"}},
     true,
     true},
    {"&View",
     {{32886, "&Address Browser", kCheck},
      {32936, "&Card Tracker", kCheck},
      {kSeparator, ""},
      {kPopup, "&First Sort By..."},
      {32829, "&First Column", kCheck},
      {32782, "N&ame or Organization", kCheck},
      {32783, "&Name", kCheck},
      {32784, "&Organization", kCheck},
      {32785, "&City", kCheck},
      {32786, "&State/Province", kCheck},
      {32787, "&Zip/Postal Code", kCheck},
      {32830, "&Event 1", kCheck},
      {kEnd, ""},
      {kPopup, "&Then By..."},
      {32972, "Secon&d Column", kCheck},
      {32975, "N&ame or Organization", kCheck},
      {32976, "&Name", kCheck},
      {32977, "&Organization", kCheck},
      {32978, "&City", kCheck},
      {32979, "&State/Province", kCheck},
      {32980, "&Zip/Postal Code", kCheck},
      {32981, "&Event 1", kCheck},
      {33074, "&<None>", kCheck},
      {kEnd, ""},
      {kPopup, "T&hen By..."},
      {32973, "&Third Column", kCheck},
      {32982, "N&ame or Organization", kCheck},
      {32983, "&Name", kCheck},
      {32984, "&Organization", kCheck},
      {32985, "&City", kCheck},
      {32986, "&State/Province", kCheck},
      {32987, "&Zip/Postal Code", kCheck},
      {32988, "&Event 1", kCheck},
      {33073, "&<None>", kCheck},
      {kEnd, ""},
      {kSeparator, ""},
      {32781, "&Group Setup..."},
      {32828, "&Assign Groups..."},
      {32792, "&Show Groups..."},
      {32840, "Show A&ll Addresses"},
      {kSeparator, ""},
      {33075, "S&etup Columns..."},
      {32891, "Address &Preview..."},
      {32798, "&Toolbars..."}},
     true,
     false},
    {"&View",
     {{32886, "&Address Browser", kCheck},
      {32865, "&Card Tracker", kCheck},
      {kSeparator, ""},
      {32781, "&Group Setup..."},
      {32828, "&Assign Groups..."},
      {32792, "&Show Groups..."},
      {32840, "Show A&ll Addresses"},
      {kSeparator, ""},
      {33075, "S&etup Columns..."},
      {32891, "Address &Preview..."},
      {32798, "&Toolbars..."}},
     false,
     true},
    {"&Cards",
     {{32865, "&Show Card List"},
      {kSeparator, ""},
      {32887, "&Mark Selected"},
      {32888, "&Unmark Selected"},
      {kSeparator, ""},
      {32889, "&Rename Card List"},
      {32890, "Clear &List"}},
     false,
     true},
    {"&Tools",
     {{32930, "Event &Reminder"},
      {32901, "&Options Wizard"},
      {32789, "&Settings..."},
      {kPopup, "&Fonts"},
      {32799, "&Address Browser..."},
      {32800, "Address &Preview / Note..."},
      {kEnd, ""},
      {kSeparator, ""},
      {32779, "Dial &Setup..."},
      {32860, "&Modem Setup..."},
      {32993, "S&etup Internet Browser"}},
     true,
     true},
    {"&Online",
     {{32962, "Tovrane on the &Web"},
      {32966, "&Product News"},
      {33097, "&Free Updates"},
      {33096, "Online &Support"},
      {33098, "&Questions and Answers"},
      {33099, "&Register Online"},
      {kSeparator, ""},
      {33095, "&Survey"}},
     true,
     true},
    {"&Help",
     {{57667, "&Help Topics"},
      {kPopup, "How &Do I..."},
      {32933, "Add an Address"},
      {32934, "Edit an Address"},
      {32935, "Find an Address"},
      {32992, "Use Groups"},
      {32937, "Print Addresses"},
      {32938, "Print Labels and Envelopes"},
      {32939, "Dial a Telephone Number"},
      {32960, "Keep a Call Log"},
      {32953, "Track Greeting Cards"},
      {32954, "Use the Event Reminder"},
      {32956, "Import and Export Addresses"},
      {32957, "Back Up an Address Book"},
      {32958, "Search and Replace"},
      {32959, "Set Up Columns"},
      {kEnd, ""},
      {kSeparator, ""},
      {32791, "&Technical Support"},
      {32858, "&Office Compatible..."},
      {kSeparator, ""},
      {32902, "T&ip of the Day"},
      {kSeparator, ""},
      {57664, "A&bout Address Book"}},
     true,
     true},
};

// The conversion comes first because wxString::FromUTF8 gives an empty string for bytes that are
// not valid UTF-8.
wxString MenuText(const char* text) { return wxString::FromUTF8(Cp1252::ToUtf8(text)); }

// The status text of the command (its string up to the line break).
wxString HelpText(int id) {
  // A command without a string gets an empty status text. "Opens a file\nOpen" would give "Opens a
  // file"; a string without a line break is used whole.
  const char* text = StringTable::Find(id);
  return text ? MenuText(text).BeforeFirst('\n') : wxString();
}

// Appends the items from `at` to the end of the list or the current
// submenu's kEnd, which `at` is left on.
void AppendItems(wxMenu* menu, const Item*& at, const Item* end) {
  // `at` is a reference, so a nested call moves the caller's position as well. For "&Fonts" it
  // steps to 32799, the nested call appends 32799 and 32800 and stops on kEnd, the popup is
  // attached, and the loop's ++at goes on to the separator after it.
  for (; at != end && at->id != kEnd; ++at) {
    switch (at->id) {
      case kSeparator:
        menu->AppendSeparator();
        break;
      case kRecent:
        // Appended empty; RecentFilesMenu hands it out afterwards.
        menu->AppendSubMenu(new wxMenu, MenuText(at->text));
        break;
      case kPopup: {
        auto* popup = new wxMenu;
        // Kept now, since `at` has moved to the end of the submenu by the time the title is
        // needed.
        const char* title = at->text;
        ++at;
        AppendItems(popup, at, end);
        menu->AppendSubMenu(popup, MenuText(title));
        // The list ran out inside the submenu. Going on would let the loop step `at` past the end,
        // and the test against `end` would no longer stop it.
        if (at == end) return;
        break;
      }
      default:
        // The menu item carries the id WxCommandId returns, while the status text is looked up by
        // the table's own id.
        menu->Append(WxCommandId(at->id), MenuText(at->text), HelpText(at->id),
                     at->kind == kCheck ? wxITEM_CHECK : wxITEM_NORMAL);
    }
  }
}

// Gathers the ids of both bars and both toolbars. The set holds an id once however many menus list
// it, such as 32865, which stands under both "&View" and "&Cards".
std::set<int> CollectCommands() {
  std::set<int> ids;
  for (const TopMenu& top : kMenus)
    for (const Item& item : top.items)
      if (item.id > 0) ids.insert(item.id);
  // Takes in commands that have a toolbar button but no menu item; entries of zero or below are
  // left out as in the menus.
  for (bool cardTracker : {false, true})
    for (int id : CABToolBar::ButtonSet(cardTracker))
      if (id > 0) ids.insert(id);
  return ids;
}

}  // namespace

namespace MainMenus {

// Returns a new bar for the caller to attach to a frame or delete. Each menu passes to the bar as
// it is appended, and each submenu to the menu that holds it.
wxMenuBar* Build(bool cardTracker) {
  auto* bar = new wxMenuBar;
  for (const TopMenu& top : kMenus) {
    if (!(cardTracker ? top.trackerMenu : top.addressMenu)) continue;
    auto* menu = new wxMenu;
    const Item* at = top.items.begin();
    AppendItems(menu, at, top.items.end());
    bar->Append(menu, MenuText(top.title));
  }
  return bar;
}

wxMenu* RecentFilesMenu(wxMenuBar* bar) {
  if (!bar) return nullptr;
  // The search goes by title, so "&File" here must stay the same as in kMenus; if it differs, no
  // item is found and the result is null.
  const int id = bar->FindMenuItem(MenuText("&File"), MenuText(kRecentTitle));
  wxMenuItem* item = id == wxNOT_FOUND ? nullptr : bar->FindItem(id);
  return item ? item->GetSubMenu() : nullptr;
}

bool IsProgramCommand(int command) {
  // Collected on the first call and kept for the program's run. It holds the ids as the tables
  // give them, not those WxCommandId returns, so the caller must pass a table id.
  static const std::set<int> commands = CollectCommands();
  return commands.count(command) != 0;
}

}  // namespace MainMenus
