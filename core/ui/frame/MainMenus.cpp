/*
 * Turns one constant table into the main window's menu bars and answers questions about the bars
 * made from it. The table is flat: one mark opens a submenu and another closes it, and a recursive
 * walk rebuilds the nesting while leaving out what belongs to the other bar. A finished bar goes
 * to the caller and is not remembered here, so the lookups and the removal are given the bar to
 * work on. All that is kept between calls is a set of command numbers, gathered on first use from
 * the same table and the tool bar's button sets, so a command added to the table also counts as a
 * program command.
 */
#include "core/ui/frame/MainMenus.h"

#include <wx/menu.h>

#include <initializer_list>
#include <set>
#include <span>

#include "core/ui/frame/ABToolBar.h"
#include "core/record/CommandIds.h"
#include "core/record/Cp1252.h"
#include "resources/StringTable.h"

namespace {

// Marks in the menu tables besides command ids.
constexpr int kSeparator = 0;
// The marks stay at zero or below because CollectCommands takes every id above zero for a command.
constexpr int kPopup = -1;   // a submenu titled by the text, up to its kEnd
constexpr int kEnd = -2;
constexpr int kRecent = -3;  // the "Recent Files" submenu

enum Kind { kNormal, kCheck, kRadio };
// Which menu bars carry an item of a menu that both bars have.
enum Bars { kBothBars, kAddressBar, kTrackerBar };

struct Item {
  int id;
  // Goes through MenuText, then wxWidgets reads "&" as the mnemonic and the part after a tab as
  // the shortcut key. It is never read for kSeparator and kEnd, which leave it empty.
  const char* text;
  Kind kind = kNormal;
  // Leave this at kBothBars for kPopup and kEnd. A kPopup left out of one bar would drop only the
  // mark: its items would land in the parent menu, and its kEnd would then end that parent early.
  Bars bars = kBothBars;
};

struct TopMenu {
  const char* title;
  // Copying the list copies only a view of the items. The items themselves live as long as the
  // object initialised with the braces, which for kMenus is the whole run.
  std::initializer_list<Item> items;
  bool addressMenu;   // in the Address Browser menu
  bool trackerMenu;   // in the Card Tracker menu
};

// Shared by the table and RecentFilesMenu, which finds the submenu by this title.
constexpr const char* kRecentTitle = "Recent &Files";

// The menus of both bars, in order. Menus that differ between the bars
// belong to one bar, single items that differ to one bar of a shared menu.
const TopMenu kMenus[] = {
    {"&File",
     {{kCmdFileNew, "&New...\tCtrl+N"},
      {kCmdFileOpen, "&Open...\tCtrl+O"},
      {kCmdFileClose, "&Close"},
      {kCmdCloseAll, "C&lose All"},
      {kSeparator, ""},
      {kCmdFileSaveAs, "Save &As..."},
      {kSeparator, ""},
      {kPopup, "&Import/Export/Merge"},
      {kCmdImport, "Impor&t"},
      {kCmdExport, "&Export"},
      {kCmdMergeBooks, "Merge Address Boo&ks"},
      {kEnd, ""},
      {kSeparator, ""},
      {kCmdBackup, "&Backup"},
      {kCmdRestore, "Re&store"},
      {kCmdPassword, "Pass&word"},
      {kSeparator, ""},
      {kCmdPrint, "&Print...\tCtrl+P"},
      {kCmdPrintPreview, "Print Pre&view"},
      {kCmdPrintSetup, "P&rint Setup..."},
      {kSeparator, ""},
      {kCmdSendMail, "Sen&d Mail..."},
      {kCmdAddressEmail, "Add&ress E-Mail..."},
      {kSeparator, ""},
      {kRecent, kRecentTitle},
      {kSeparator, ""},
      {kCmdExit, "E&xit"}},
     true,
     true},
    {"&Edit",
     {{kCmdUndo, "&Undo\tCtrl+Z"},
      {kSeparator, ""},
      {kCmdCut, "Cu&t\tCtrl+X"},
      {kCmdCopy, "&Copy\tCtrl+C"},
      {kCmdPaste, "&Paste\tCtrl+V"},
      {kCmdClear, "Cle&ar Text\tDelete"},
      {kCmdSelectAll, "Select Al&l"},
      {kSeparator, ""},
      {kCmdFind, "&Find...\tAlt+F3"},
      {kCmdFindNext, "Find &Next\tF3"},
      {kCmdSelect, "&Select..."},
      {kCmdSearchReplace, "S&earch and Replace"}},
     true,
     true},
    {"&Address",
     {{kCmdAddAddress, "&Add...\tCtrl+A"},
      {kCmdEditAddress, "&Edit\tCtrl+E"},
      {kCmdDeleteAddress, "De&lete\tDel"},
      {kCmdAddIntoList, "Add &Into List\tInsert"},
      {kSeparator, ""},
      {kCmdDial, "&Dial\tCtrl+D"},
      {kCmdEnterCall, "Enter &Call...\tCtrl+F8"},
      {kCmdCallLog, "Call L&og...\tCtrl+F9"},
      {kSeparator, ""},
      {kCmdHomePage, "Display &Home Page"},
      {kCmdVerifyAddresses, "&Verify Address(es)..."}},
     true,
     true},
    {"&View",
     {{kCmdAddressBrowser, "&Address Browser", kRadio},
      {kCmdCardTracker, "&Card Tracker", kRadio, kAddressBar},
      {kCmdShowCardList, "&Card Tracker", kRadio, kTrackerBar},
      {kSeparator, ""},
      {kPopup, "&First Sort By..."},
      {kCmdSort1FirstColumn, "&First Column", kCheck},
      {kCmdSort1NameOrOrganization, "N&ame or Organization", kCheck},
      {kCmdSort1Name, "&Name", kCheck},
      {kCmdSort1Organization, "&Organization", kCheck},
      {kCmdSort1City, "&City", kCheck},
      {kCmdSort1State, "&State/Province", kCheck},
      {kCmdSort1Zip, "&Zip/Postal Code", kCheck},
      {kCmdSort1Event1, "&Event 1", kCheck},
      {kEnd, ""},
      {kPopup, "&Then By..."},
      {kCmdSort2SecondColumn, "Secon&d Column", kCheck},
      {kCmdSort2NameOrOrganization, "N&ame or Organization", kCheck},
      {kCmdSort2Name, "&Name", kCheck},
      {kCmdSort2Organization, "&Organization", kCheck},
      {kCmdSort2City, "&City", kCheck},
      {kCmdSort2State, "&State/Province", kCheck},
      {kCmdSort2Zip, "&Zip/Postal Code", kCheck},
      {kCmdSort2Event1, "&Event 1", kCheck},
      {kCmdSort2None, "&<None>", kCheck},
      {kEnd, ""},
      {kPopup, "T&hen By..."},
      {kCmdSort3ThirdColumn, "&Third Column", kCheck},
      {kCmdSort3NameOrOrganization, "N&ame or Organization", kCheck},
      {kCmdSort3Name, "&Name", kCheck},
      {kCmdSort3Organization, "&Organization", kCheck},
      {kCmdSort3City, "&City", kCheck},
      {kCmdSort3State, "&State/Province", kCheck},
      {kCmdSort3Zip, "&Zip/Postal Code", kCheck},
      {kCmdSort3Event1, "&Event 1", kCheck},
      {kCmdSort3None, "&<None>", kCheck},
      {kEnd, ""},
      {kSeparator, ""},
      {kCmdGroupSetup, "&Group Setup..."},
      {kCmdAssignGroups, "&Assign Groups..."},
      {kCmdShowGroups, "&Show Groups..."},
      {kCmdShowAll, "Show A&ll Addresses"},
      {kSeparator, ""},
      {kCmdSetupColumns, "S&etup Columns..."},
      {kCmdAddressPreview, "Address &Preview..."},
      {kCmdToolbars, "&Toolbars..."}},
     true,
     true},
    {"&Cards",
     {{kCmdShowCardList, "&Show Card List"},
      {kSeparator, ""},
      {kCmdMarkSelected, "&Mark Selected"},
      {kCmdUnmarkSelected, "&Unmark Selected"},
      {kSeparator, ""},
      {kCmdRenameCardList, "&Rename Card List"},
      {kCmdClearCardList, "Clear &List"}},
     false,
     true},
    {"&Tools",
     {{kCmdEventReminder, "Event &Reminder"},
      {kCmdOptionsWizard, "&Options Wizard"},
      {kCmdSettings, "&Settings..."},
      {kPopup, "&Fonts"},
      {kCmdBrowserFont, "&Address Browser..."},
      {kCmdPreviewFont, "Address &Preview / Note..."},
      {kEnd, ""},
      {kSeparator, ""},
      {kCmdDialSetup, "Dial &Setup..."},
      {kCmdModemSetup, "&Modem Setup..."},
      {kCmdSetupBrowser, "S&etup Internet Browser"}},
     true,
     true},
    {"&Online",
     {{kCmdOnlineWeb, "Tovrane on the &Web"},
      {kCmdOnlineNews, "&Product News"},
      {kCmdOnlineUpdates, "&Free Updates"},
      {kCmdOnlineSupport, "Online &Support"},
      {kCmdOnlineQuestions, "&Questions and Answers"},
      {kCmdOnlineRegister, "&Register Online"},
      {kSeparator, ""},
      {kCmdSurvey, "&Survey"}},
     true,
     true},
    {"&Help",
     {{kCmdHelpTopics, "&Help Topics"},
      {kPopup, "How &Do I..."},
      {kCmdHowAddAddress, "Add an Address"},
      {kCmdHowEditAddress, "Edit an Address"},
      {kCmdHowFindAddress, "Find an Address"},
      {kCmdHowUseGroups, "Use Groups"},
      {kCmdHowPrintAddresses, "Print Addresses"},
      {kCmdHowPrintLabels, "Print Labels and Envelopes"},
      {kCmdHowDial, "Dial a Telephone Number"},
      {kCmdHowCallLog, "Keep a Call Log"},
      {kCmdHowTrackCards, "Track Greeting Cards"},
      {kCmdHowEventReminder, "Use the Event Reminder"},
      {kCmdHowImportExport, "Import and Export Addresses"},
      {kCmdHowBackUp, "Back Up an Address Book"},
      {kCmdHowSearchReplace, "Search and Replace"},
      {kCmdHowSetupColumns, "Set Up Columns"},
      {kEnd, ""},
      {kSeparator, ""},
      {kCmdTechnicalSupport, "&Technical Support"},
      {kCmdOfficeCompatible, "&Office Compatible..."},
      {kSeparator, ""},
      {kCmdTipOfTheDay, "T&ip of the Day"},
      {kSeparator, ""},
      {kCmdAbout, "A&bout Address Book"}},
     true,
     true},
};

// FromUTF8 gives an empty string for bytes that are not valid UTF-8, so a text with a single-byte
// accented letter would vanish without the conversion first.
wxString MenuText(const char* text) { return wxString::FromUTF8(Cp1252::ToUtf8(text)); }

// The status text of the command (its string up to the line break).
wxString HelpText(int id) {
  const char* text = StringTable::Find(id);
  // A string without a line break is used whole, and a command without a string gets an empty
  // status text. For example, "Opens a book\nOpen" would give "Opens a book".
  return text ? MenuText(text).BeforeFirst('\n') : wxString();
}

wxItemKind ItemKind(Kind kind) {
  switch (kind) {
    case kCheck:
      return wxITEM_CHECK;
    case kRadio:
      return wxITEM_RADIO;
    default:
      return wxITEM_NORMAL;
  }
}

// For an item tied to one bar, the two sides must agree. With kAddressBar the left side is false,
// so the item shows only when cardTracker is false; with kTrackerBar it is true, so it shows only
// when cardTracker is true.
bool OnBar(const Item& item, bool cardTracker) {
  return item.bars == kBothBars || (item.bars == kTrackerBar) == cardTracker;
}

// Appends the bar's items from `at` to the end of the list or the current
// submenu's kEnd, which `at` is left on.
void AppendItems(wxMenu* menu, const Item*& at, const Item* end, bool cardTracker) {
  // The position is the caller's own variable, so a nested call moves the outer walk forward as
  // well. The kEnd test comes before OnBar, so a kEnd closes the list whatever its bars value.
  for (; at != end && at->id != kEnd; ++at) {
    if (!OnBar(*at, cardTracker)) continue;
    switch (at->id) {
      case kSeparator:
        menu->AppendSeparator();
        break;
      case kRecent:
        menu->AppendSubMenu(new wxMenu, MenuText(at->text));
        break;
      case kPopup: {
        auto* popup = new wxMenu;
        // Kept now because the nested call moves the position on. For "&Import/Export/Merge" it
        // consumes three commands and stops on kEnd; the outer loop's ++at then steps over that
        // kEnd to the separator.
        const char* title = at->text;
        ++at;
        AppendItems(popup, at, end, cardTracker);
        menu->AppendSubMenu(popup, MenuText(title));
        // A submenu that runs to the end of the list without a kEnd must stop here, or the loop's
        // ++at would go past the end.
        if (at == end) return;
        break;
      }
      default:
        // The menu item carries the wx id, while the status text is looked up by the plain command
        // number.
        menu->Append(WxCommandId(at->id), MenuText(at->text), HelpText(at->id), ItemKind(at->kind));
    }
  }
}

// Takes the items of both bars without asking OnBar. A command listed twice, such as
// kCmdShowCardList under "&View" and "&Cards", is stored once.
std::set<int> CollectCommands() {
  std::set<int> ids;
  for (const TopMenu& top : kMenus)
    for (const Item& item : top.items)
      if (item.id > 0) ids.insert(item.id);
  // The button sets are added so that a button's command counts even when no menu lists it.
  for (bool cardTracker : {false, true})
    for (int id : CABToolBar::ButtonSet(cardTracker))
      if (id > 0) ids.insert(id);
  return ids;
}

}  // namespace

namespace MainMenus {

// The menus keep the table's order, so "&Cards" stands between "&View" and "&Tools" in the Card
// Tracker bar. That bar gets eight menus, the other seven. The caller receives the new bar and
// must give it an owner.
wxMenuBar* Build(bool cardTracker) {
  auto* bar = new wxMenuBar;
  for (const TopMenu& top : kMenus) {
    if (!(cardTracker ? top.trackerMenu : top.addressMenu)) continue;
    auto* menu = new wxMenu;
    const Item* at = top.items.begin();
    AppendItems(menu, at, top.items.end(), cardTracker);
    bar->Append(menu, MenuText(top.title));
  }
  return bar;
}

wxMenu* RecentFilesMenu(wxMenuBar* bar) {
  if (!bar) return nullptr;
  // The submenu is looked up by its titles because AppendSubMenu was given no command id for it.
  // "&File" must therefore match the title in kMenus; if only one of them changes, the result is
  // null.
  const int id = bar->FindMenuItem(MenuText("&File"), MenuText(kRecentTitle));
  wxMenuItem* item = id == wxNOT_FOUND ? nullptr : bar->FindItem(id);
  return item ? item->GetSubMenu() : nullptr;
}

wxMenu* PopupOf(wxMenuBar* bar, int id) {
  wxMenuItem* item = bar ? bar->FindItem(id) : nullptr;
  wxMenu* popup = item ? item->GetSubMenu() : nullptr;
  // The recent-file list is recognised by comparing pointers. In a bar without one the comparison
  // is with null, so an ordinary submenu is still returned.
  return popup && popup != RecentFilesMenu(bar) ? popup : nullptr;
}

void RemoveItem(wxMenuBar* bar, int id) {
  wxMenu* menu = nullptr;
  wxMenuItem* item = bar ? bar->FindItem(id, &menu) : nullptr;
  if (!item || !menu) return;
  const wxMenuItemList& items = menu->GetMenuItems();
  const int at = items.IndexOf(item);
  // Only the separator above goes, so the groups around stay apart. In "&File", Save As is at
  // index 5 with separators at 4 and 6: 4 and 5 are removed, and the remaining separator still
  // divides Close All from the import submenu. An item at index 0 has nothing above it to test.
  if (at > 0 && items[at - 1]->IsSeparator()) menu->Destroy(items[at - 1]);
  // Works by pointer, so the shift in positions after the separator's removal does not matter.
  // Destroy also deletes the item and a submenu it holds, so pointers to them must not be used
  // afterwards.
  menu->Destroy(item);
}

// Expects the command number, not the wx id. The set is built on the first call and then reused;
// the table's marks are not in it, so they answer false.
bool IsProgramCommand(int command) {
  static const std::set<int> commands = CollectCommands();
  return commands.count(command) != 0;
}

}  // namespace MainMenus
