#pragma once

#include <wx/object.h>

// The update hint a book sends to its views (wxDocument::UpdateAllViews):
// the hint's number, which the views read with CKelvorHint::Of.
class CKelvorHint : public wxObject {
 public:
  // The book was created or opened: every pane reloads.
  static constexpr int kBookLoaded = 1;

  explicit CKelvorHint(int hint) : hint_(hint) {}
  int GetHint() const { return hint_; }

  // The number carried by a hint object, 0 for none or another kind of hint.
  static int Of(const wxObject* hint) {
    const auto* own = dynamic_cast<const CKelvorHint*>(hint);
    return own ? own->hint_ : 0;
  }

 private:
  int hint_;
};
