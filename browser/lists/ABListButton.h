#pragma once

#include <wx/checkbox.h>

class CABListEditor;

// The check box of a card-tracker year cell in the in-place row editor; its
// id is the year field (58-77). A click or the space bar sets its changed
// flag; the moving keys go to the editor.
class CABListButton : public wxCheckBox {
 public:
  CABListButton(wxWindow* list, CABListEditor& editor, int fieldId, const wxRect& rect);

  int GetField() const { return GetId(); }
  bool IsChanged() const { return changed_; }
  void SetChanged(bool changed) { changed_ = changed; }

 private:
  CABListEditor& editor_;
  bool changed_ = false;
};
