// The view follows the book's committed edits: every path that writes
// addresses (the view's own commands, Search and Replace, imports, merges,
// the verification's write-back, card marks) announces what it did, and the
// lists and the panes are brought up to date here, from that one place.
#include <algorithm>
#include <memory>

#include "browser/KelvorView.h"
#include "core/document/KelvorDoc.h"
#include "core/store/ABDatabase.h"

void CKelvorView::OnBookEdit(CABDatabase& db, const BookEdit& edit) {
  if (closed_ || !window_ || &db != Database() || !panes_.GetActiveList()) return;
  if (edit.kind == BookEdit::Kind::kDeleted) {
    for (const int32_t id : edit.ids) panes_.DeleteRecordRows(id);
  } else {
    ShowEditedRows(db, edit);
  }
  panes_.GetActiveList()->Refresh();
  // The preview and the notes show the remembered address as it is now.
  const bool remembered = std::find(edit.ids.begin(), edit.ids.end(), rememberedId_) != edit.ids.end();
  if (remembered && edit.kind != BookEdit::Kind::kDeleted) ReloadPreviewAndNotes();
}

void CKelvorView::ShowEditedRows(CABDatabase& db, const BookEdit& edit) {
  const bool added = edit.kind == BookEdit::Kind::kAdded || edit.kind == BookEdit::Kind::kRestored;
  const auto buffer = std::make_unique<AddrRecBuffer>();
  for (const int32_t id : edit.ids) {
    const AddrRec* rec = edit.ids.size() == 1 && edit.after ? edit.after : &buffer->rec;
    if (rec == &buffer->rec && !db.LoadRecordInto(id, &buffer->rec)) continue;
    CardMarksRec marks{};
    db.LoadCardMarksInto(id, &marks);  // blank when the address has none
    if (added)
      panes_.AddRecordRows(*rec, &marks);
    else
      panes_.ReplaceRecordRows(*rec, &marks);
  }
}
