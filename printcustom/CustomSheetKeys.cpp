/*
 * Looks up where a key moves the focus among the sheet's buttons, from a table with one row for
 * each button.
 */
#include "printcustom/CustomSheetKeys.h"

#include "printcustom/CustomSheetIds.h"

namespace {

struct KeyRow {
  int from;
  int tab, shiftTab, forward, backward;
};

// From Help, Tab gives 0 but Forward gives Save, which closes the arrow ring. 0 can mean no target
// because no button has that id.
constexpr KeyRow kRows[] = {
    {kIdCustomSave, kIdCustomSaveAs, 0, kIdCustomSaveAs, kIdCustomHelp},
    {kIdCustomSaveAs, kIdCustomCancel, kIdCustomSave, kIdCustomCancel, kIdCustomSave},
    {kIdCustomCancel, kIdCustomHelp, kIdCustomSaveAs, kIdCustomHelp, kIdCustomSaveAs},
    {kIdCustomHelp, 0, kIdCustomCancel, kIdCustomSave, kIdCustomCancel},
};

}  // namespace

int CustomSheetKeyTarget(CustomSheetKey key, int focusId) {
  for (const KeyRow& row : kRows) {
    if (row.from != focusId) continue;
    switch (key) {
      case CustomSheetKey::Tab: return row.tab;
      case CustomSheetKey::ShiftTab: return row.shiftTab;
      case CustomSheetKey::Forward: return row.forward;
      case CustomSheetKey::Backward: return row.backward;
    }
  }
  return 0;
}
