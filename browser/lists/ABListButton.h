#pragma once

#include <wx/checkbox.h>

class CABListEditor;

// The check box of a card-tracker year cell in the in-place row editor, for
// one year field (58-77), which it keeps itself: its window id is one of
// wx's own, so that no command's enabling or check mark reaches it. A click
// or the space bar sets its changed flag; the moving keys go to the editor.
class CABListButton : public wxCheckBox {
 public:
  CABListButton(wxWindow* list, CABListEditor& editor, int fieldId, const wxRect& rect);

  int GetField() const { return field_; }
  bool IsChanged() const { return changed_; }
  void SetChanged(bool changed) { changed_ = changed; }

 private:
  CABListEditor& editor_;
  int field_;
  bool changed_ = false;
};
