/*
 * Casts views dynamically to this interface; a null or unrelated view gives null, so nothing is
 * repainted.
 */
#include "core/ui/frame/BookFrameView.h"

#include <wx/docview.h>

BookFrameView* BookFrameView::Of(wxView* view) { return dynamic_cast<BookFrameView*>(view); }

void BookFrameView::RepaintActiveEditedRow() {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (BookFrameView* view = manager ? Of(manager->GetCurrentView()) : nullptr) view->RepaintEditedRow();
}
