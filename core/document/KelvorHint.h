#pragma once

#include <wx/object.h>

#include "core/record/UpdateHints.h"

// The update hint a book sends to its views (wxDocument::UpdateAllViews):
// the hint's number (UpdateHint), which the views read with CKelvorHint::Of.
class CKelvorHint : public wxObject {
 public:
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
