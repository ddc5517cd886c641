#pragma once

#include <memory>

#include "entry/controls/ArrayMatch.h"
#include "entry/controls/SmartFormatedEdit.h"

class CABListEditor;

// A text box of the in-place row editor: a completing, reformatting edit for
// one field of the edited row. It keeps its field itself: its window id is
// one of wx's own, since a child of the list whose id met a command's (field
// 5 and Find Next, say) would be enabled, disabled or checked with that
// command. Any change the user makes sets its changed flag; the keys that
// move between cells and rows go to the editor first.
class CABListSmartEdit : public CSmartFormatedEdit {
 public:
  CABListSmartEdit(wxWindow* list, CABListEditor& editor, int fieldId, const wxRect& rect, long style);

  int GetField() const { return field_; }
  int GetValueType() const { return valueType_; }
  bool IsChanged() const { return changed_; }
  void SetChanged(bool changed) { changed_ = changed; }
  CArrayMatch& GetMatch() { return match_; }
  // Shows the field's text without counting it as a change.
  void ShowText(const std::string& text);

 protected:
  bool PreviewKey(wxKeyEvent& event) override;

 private:
  CABListEditor& editor_;
  CArrayMatch match_;
  int field_;
  int valueType_;
  bool changed_ = false;
};
