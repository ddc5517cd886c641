/*
 * Runs one book's window: it fills the list, preview and notes panes, keeps them in step and
 * carries out the menu commands. Commands enter through OnCommand and run from a handler table
 * filled in BindCommands; changes go out as hints through Broadcast and come back to the view in
 * OnUpdate. The remembered record's id ties the panes together: the notes are stored under the old
 * id before a new one is taken. Sort keys can wait in pendingKeys_ until the next Resort or cache
 * load uses them. Closing stores rows, note and layout while the book is still attached.
 */
#include "browser/KelvorView.h"

#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <strings.h>

#include <cstring>

#include <algorithm>

#include "browser/lists/ABBrowserList.h"
#include "browser/panes/ABDetailView.h"
#include "browser/panes/ABNotesView.h"
#include "browser/lists/ABListEditor.h"
#include "browser/lists/ABTrackerList.h"
#include "browser/KelvorViewWindow.h"
#include "browser/lists/ListCacheImage.h"
#include "browser/ViewStatusTexts.h"
#include "core/record/UpdateHints.h"
#include "core/ui/frame/3WaySplitterFrame.h"
#include "core/ui/draw/ABDisplayFonts.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABOpenFileCache.h"
#include "core/store/ABUndoDatabase.h"
#include "core/services/ABUtility.h"
#include "core/services/PhoneServices.h"
#include "core/record/CommandIds.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/document/BookFile.h"
#include "core/document/KelvorDoc.h"
#include "entry/lists/SmartEntryLists.h"
#include "printdefs/ABPrintStore.h"
#include "resources/StringIds.h"

wxIMPLEMENT_DYNAMIC_CLASS(CKelvorView, wxView);

// Shared by all book views. OnCreate refuses to build a view while mainFrame_ is null.
wxMDIParentFrame* CKelvorView::mainFrame_ = nullptr;
CKelvorView::Services CKelvorView::services_;

namespace {

// The name fields: a change of the name order re-sorts a list keyed on one.
constexpr int32_t kNameKeys[] = {kFieldName, kFieldNameOrOrganization, kFieldSpouseName};
// A book without a stored layout is sorted by its first column alone.
constexpr int32_t kFirstColumnKey = kFieldColumn1;
// Find Next searches for at most this much of the last Find text.
constexpr size_t kLongestFindText = 40;
// The preview-mode commands, in mode order.
constexpr int kPreviewCommands[] = {kCmdPreviewStandard, kCmdPreviewPhones,       kCmdPreviewSecondary,
                                    kCmdPreviewEvents,   kCmdPreviewOrganization, kCmdPreviewCustom};

// One line of the list's context menu; a zero command makes ShowContextMenu add a separator and
// ignore the text.
struct ContextItem {
  int command;  // 0: a separator
  const char* text;
};
constexpr ContextItem kContextMenu[] = {
    {kCmdContextAddAddress, "&Add Address"},
    {kCmdContextEditAddress, "&Edit Address"},
    {kCmdContextDeleteAddress, "&Delete Address"},
    {0, nullptr},
    {kCmdAddIntoList, "Add &Into List"},
    {0, nullptr},
    {kCmdContextCopy, "&Copy"},
    {kCmdContextPaste, "&Paste"},
    {0, nullptr},
    {kCmdMarkSelected, "&Mark Selected"},
    {kCmdUnmarkSelected, "&Unmark Selected"},
};

}  // namespace

CKelvorView::CKelvorView() = default;

// The book's pointer is cleared only while it still names this view, so a view that has since
// taken the place keeps it. After a full OnClose the pointer is already null and the test does
// nothing.
CKelvorView::~CKelvorView() {
  PreviewMode::Save();
  if (CKelvorDoc* book = Book(); book && book->GetData().GetView() == this) book->GetData().SetView(nullptr);
}

CKelvorDoc* CKelvorView::Book() const { return dynamic_cast<CKelvorDoc*>(GetDocument()); }

// Null until OnCreate has set the frame, and for a frame of another kind, so callers test the
// result.
C3WaySplitterFrame* CKelvorView::BookFrame() const { return dynamic_cast<C3WaySplitterFrame*>(GetFrame()); }

// ---- Creation and closing ----------------------------------------------------------------

bool CKelvorView::OnCreate(wxDocument* doc, long) {
  CKelvorDoc* book = dynamic_cast<CKelvorDoc*>(doc);
  if (!mainFrame_ || !book) return false;
  BookPaneMakers panes;
  // Each maker keeps its pane in a member besides returning it to the frame. The code after the
  // frame's construction uses window_, so the list maker has to have run by then.
  panes.list = [this](wxWindow* parent) {
    MakePanes(parent);
    return window_;
  };
  panes.preview = [this](wxWindow* parent) {
    MakePreviewPane(parent);
    return preview_;
  };
  panes.notes = [this](wxWindow* parent) {
    MakeNotesPane(parent);
    return notes_;
  };
  auto* frame = new C3WaySplitterFrame(doc, this, mainFrame_, doc->GetUserReadableName(), panes);
  SetFrame(frame);
  book->GetData().SetView(this);
  bookEdits_ = CBookEditNotice::Subscribe([this](CABDatabase& db, const BookEdit& edit) { OnBookEdit(db, edit); });
  BindCommands();
  window_->ComputeLayout();
  // The print definitions the first print reads are in place before the
  // user asks for it.
  CABPrintStore::InstallStockAhead();
  return true;
}

// Both lists get the same sources, so they show one book with one set of options and fonts. The
// lists are created inside window_ before SetPanes hands them over, and the hooks come last, when
// there is something for them to act on.
void CKelvorView::MakePanes(wxWindow* parent) {
  window_ = new CKelvorViewWindow(parent);
  AddressListSources sources;
  CKelvorDoc* book = Book();
  sources.data = &book->GetData();
  sources.smartLists = &book->GetSmartEntryLists();
  sources.options = services_.options;
  sources.fonts = services_.fonts;
  sources.host = this;
  panes_.Create(window_, sources, [this](CABAddressList& list) { window_->TakeWheelOf(list); });
  window_->SetPanes(&panes_);
  CKelvorViewWindow::Hooks hooks;
  hooks.tab = [this] { FocusNextPane(); };
  hooks.focus = [this] { FocusView(); };
  hooks.contextMenu = [this](const wxPoint& at) { ShowContextMenu(at); };
  window_->SetHooks(std::move(hooks));
}

void CKelvorView::MakePreviewPane(wxWindow* parent) {
  preview_ = new CABDetailView(parent);
  CABDetailView::Hooks hooks;
  hooks.current = [this] { return RememberedRecord(); };
  hooks.hasCall = &CKelvorView::HasLoggedCall;
  // Commands from the preview are sent to the main frame as ordinary menu events, so they take the
  // same route as a menu choice. ProcessEvent works at once: the command has run when the hook
  // returns.
  hooks.command = [](int command) {
    if (!mainFrame_) return;
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    mainFrame_->GetEventHandler()->ProcessEvent(event);
  };
  hooks.edit = [this] { EditAddress(); };
  hooks.clicked = [this] { Broadcast(kHintViewFocus); };
  hooks.contextMenu = [this](const wxPoint& at) { ShowPreviewMenu(at); };
  preview_->SetHooks(std::move(hooks));
  // Both pane makers call this, since either pane may be made first; ApplyPreviewFonts skips the
  // one that does not exist yet.
  ApplyPreviewFonts();
}

void CKelvorView::MakeNotesPane(wxWindow* parent) {
  notes_ = new CABNotesView(parent);
  // Leaving the notes by keyboard sends a focus hint that also carries a direction. TakeFocusBack
  // uses it to move on to the next or previous column when a row is open for editing.
  notes_->SetHooks({[this](bool backwards) {
    CViewFocusHint hint(true, backwards);
    Broadcast(hint);
  }});
  notes_->SetReadOnly(IsBookReadOnly());
  ApplyPreviewFonts();
}

// The book closes first (it may refuse); then the list goes to the list
// cache, the notes store their text and the layout is stored.
bool CKelvorView::OnClose(bool deleteWindow) {
  if (!wxView::OnClose(deleteWindow)) return false;
  ClosePrintPreview();
  CKelvorDoc* book = Book();
  // closed_ lets the storing below happen once, however often the view is asked to close.
  if (closed_ || !book || !window_) return true;
  closed_ = true;
  // The order matters. Placeholder rows go first so that they do not get into the cached list, and
  // the note is stored while the book is attached, since StoreNote gives up on a detached one.
  if (book->IsAttached()) {
    panes_.RemovePlaceholderRows();
    SaveToCache();
    ReturnToRememberedRecord();
    StoreLayout();
  }
  // The status bar is shared by the open books, so these panes are emptied only when this was the
  // last document; otherwise another view's texts belong there.
  if (wxDocManager* manager = GetDocumentManager(); manager && manager->GetDocuments().size() <= 1) {
    SetStatusText(ViewStatusTexts::kModifiedPane, std::string());
    SetStatusText(ViewStatusTexts::kCountPane, std::string());
  }
  book->GetData().SetView(nullptr);
  return true;
}

// Copies the frame's placement and pane sizes into the book's data only. Nothing reaches the
// configuration until StoreLayout calls SaveLayout, so this can be called without writing a file.
void CKelvorView::KeepLayout() {
  CKelvorDoc* book = Book();
  C3WaySplitterFrame* frame = BookFrame();
  if (!book || !frame) return;
  CKelvorDocData& data = book->GetData();
  data.SetPlacement(frame->GetPlacement());
  int upper = 0;
  int previewWidth = 0;
  frame->GetPaneSizes(upper, previewWidth);
  data.SetSplitterSizes(upper, previewWidth);
}

void CKelvorView::StoreLayout() {
  CKelvorDoc* book = Book();
  CABConfigFile* config = CKelvorDoc::Hooks().config;
  if (!book || !BookFrame() || !config) return;
  KeepLayout();
  book->GetData().SaveLayout(*config);
}

// wxView demands this method, but the panes are windows that paint themselves, so there is nothing
// to draw.
void CKelvorView::OnDraw(wxDC*) {}

// ---- Update hints ----------------------------------------------------------------------------

void CKelvorView::Broadcast(int hint) {
  CKelvorHint object(hint);
  Broadcast(object);
}

// No sender is named, so this view gets its own hint too. The call is synchronous: OnUpdate has
// finished when it returns, which is why a hint on the stack is enough and why
// ReturnToRememberedRecord can count on the note having been dealt with.
void CKelvorView::Broadcast(CKelvorHint& hint) {
  if (wxDocument* doc = GetDocument()) doc->UpdateAllViews(nullptr, &hint);
}

void CKelvorView::OnUpdate(wxView*, wxObject* hint) {
  // Hints may arrive before the list pane is made; there is nothing to update then.
  if (!window_) return;
  const int number = CKelvorHint::Of(hint);
  if (number != kHintListFont) window_->Refresh();
  // Cases that return here do all their own work. Other hints, unknown ones included, drop out of
  // the switch to have the layout and metrics renewed before their own step. A changed record, for
  // example, repaints the window, recomputes the layout and only then reloads preview and notes.
  switch (number) {
    case kHintBookLoaded:
      ReloadFromBook();
      // The book's window comes up once its book is in it: filling and
      // placing a hidden window costs the toolkit no layouts or repaints.
      if (wxWindow* frame = GetFrame(); frame && !frame->IsShown()) frame->Show();
      return;
    case kHintSelectAddress:
      if (const auto* request = dynamic_cast<const CSelectAddressHint*>(hint)) SelectNamedAddress(*request);
      return;
    case kHintNameOrder:
      panes_.RefreshMetrics(number);
      ResortAfterNameOrder();
      return;
    case kHintRepaint:
      RepaintActiveList();
      return;
    case kHintListFont:
      panes_.RefreshMetrics(number);
      return;
    case kHintViewFocus:
      TakeFocusBack(dynamic_cast<const CViewFocusHint*>(hint));
      return;
    case kHintAddIntoList:
      commands_.Run(kCmdAddIntoList, CommandState());
      return;
    default:
      break;
  }
  window_->ComputeLayout();
  panes_.RefreshMetrics(number);
  if (number == kHintLayout) ResortAfterMarks();
  if (number == kHintRecordChanged) ReloadPreviewAndNotes();
  if (number == kHintPreviewFont) NewPreviewFonts();
  if (number == kHintStoreNote) StoreNote();
  if (number == kHintNotesFocus && notes_) notes_->GetEdit()->SetFocus();
}

// Moves the database to its remembered record and returns the database's own current record, not a
// copy. Use the pointer before anything moves the database elsewhere. Null means no book, a
// detached book or no remembered record.
const AddrRec* CKelvorView::RememberedRecord() const {
  CKelvorDoc* book = Book();
  CABDatabase* db = book && book->IsAttached() ? book->GetDatabase() : nullptr;
  return db && db->GotoRemembered(0) ? db->GetCurrent() : nullptr;
}

void CKelvorView::ReloadPreviewAndNotes() {
  const AddrRec* current = RememberedRecord();
  if (preview_) preview_->Reload();
  if (!notes_) return;
  notes_->SetReadOnly(IsBookReadOnly());
  // The note is a fixed-size field that may have no closing zero when full, so its length is
  // bounded before it is copied into a terminated string. A null pointer tells the pane that there
  // is no record, which differs from an empty note.
  notes_->ShowNote(current ? std::string(current->note, strnlen(current->note, sizeof current->note)).c_str()
                           : nullptr);
}

// The notes keep their text (typed or not) unless there is no record.
void CKelvorView::NewPreviewFonts() {
  ApplyPreviewFonts();
  if (preview_) preview_->Reload();
  if (notes_ && !RememberedRecord()) notes_->ShowNote(nullptr);
}

void CKelvorView::ApplyPreviewFonts() {
  const wxFont* font = services_.fonts ? services_.fonts->GetPreviewFontObject() : nullptr;
  if (notes_ && font) notes_->SetEditFont(*font);
  if (!preview_) return;
  // The hooks are read, changed and put back whole, because SetHooks replaces the complete set;
  // building a new one here would lose the callbacks given in MakePreviewPane.
  CABDetailView::Hooks hooks = preview_->GetHooks();
  hooks.font = font;
  hooks.boldFont = services_.fonts ? services_.fonts->GetPreviewBoldFontObject() : nullptr;
  preview_->SetHooks(std::move(hooks));
}

// The notes' changed text goes into the remembered address.
void CKelvorView::StoreNote() {
  CKelvorDoc* book = Book();
  CABDatabase* db = book && book->IsAttached() ? book->GetDatabase() : nullptr;
  // Nothing typed in the notes: nothing to read or store.
  if (!notes_ || !notes_->IsTextChanged() || !db || rememberedId_ <= 0) return;
  // The record is loaded by rememberedId_ into a buffer of its own instead of being taken from the
  // database's current record, which may already be another address when the note is stored.
  AddrRecBuffer buffer;
  AddrRec& rec = buffer.rec;
  if (!db->LoadRecordInto(rememberedId_, &rec)) return;
  std::string text;
  if (!notes_->TakeChangedText(std::string(rec.note, strnlen(rec.note, sizeof rec.note)).c_str(), text)) return;
  if (IsBookReadOnly()) return;
  StoreFieldText(rec.note, sizeof rec.note, text.c_str());
  // Only the note field of the freshly loaded record was changed, so the other fields are written
  // back as they were just read.
  Written(CBookEdits(*db).Update(rec));
}

// Sorts again with the keys the list already has, if one of the three passes the test. The sort is
// forced so that the one-time skip in Resort cannot swallow it.
void CKelvorView::ResortWhenKeyedOn(const std::function<bool(int32_t)>& test) {
  const SortKeys& keys = panes_.GetActiveList()->GetSortKeys();
  if (std::any_of(keys.begin(), keys.end(), test)) Resort(keys[0], keys[1], keys[2], true);
}

void CKelvorView::ResortAfterNameOrder() {
  ResortWhenKeyedOn([](int32_t key) {
    return std::find(std::begin(kNameKeys), std::end(kNameKeys), key) != std::end(kNameKeys);
  });
}

void CKelvorView::ResortAfterMarks() {
  CKelvorDoc* book = Book();
  if (!cardTracker_ || !book || !book->IsAttached()) return;
  const CKelvorDocData& data = book->GetData();
  // A key may stand for a column's place; the column's field then counts.
  ResortWhenKeyedOn([&data](int32_t key) {
    // For a positional key, PositionalColumn gives the column number and the field shown there is
    // tested. With a key standing for column 3, the test is on the field of column 3; a result of
    // 0 or less means the key is itself a field.
    const int column = CKelvorDocData::PositionalColumn(key);
    const int field = column > 0 ? data.GetColumnField(column) : key;
    return (field >= kFirstCardMarkField && field <= kLastCardMarkField) || field == kFieldSentColumn ||
           field == kFieldReceivedColumn;
  });
}

// The view becomes the frame's active view, shows its book's status texts
// and gives its list the focus.
void CKelvorView::FocusView() {
  if (wxDocManager* manager = wxDocManager::GetDocumentManager()) manager->ActivateView(this);
  ShowStatusTexts();
  // Focus is set only when the list does not have it yet, which spares the list needless focus
  // events.
  if (CABAddressList* list = panes_.GetActiveList(); list && wxWindow::FindFocus() != list) list->SetFocus();
}

void CKelvorView::TakeFocusBack(const CViewFocusHint* hint) {
  FocusView();
  CABAddressList* list = panes_.GetActiveList();
  // A plain focus hint is not a CViewFocusHint, so the caller's cast gives null and only the focus
  // moves. Going on to a neighbouring column also needs moveOn and a row that is open for editing.
  if (!hint || !hint->moveOn || !list || !list->GetEditor().IsEditing()) return;
  list->GetEditor().MoveFocus(hint->backwards ? CABListEditor::kPreviousColumn : CABListEditor::kNextColumn);
}

// ---- Reload -----------------------------------------------------------------------------------

void CKelvorView::ReloadFromBook() {
  CKelvorDoc* book = Book();
  if (!book || !book->IsAttached()) return;
  // Rows from the cache are already in order, so both flags are cleared: the Resort below then
  // does nothing but allow later ones. Without a usable cache the default smart lists are seeded
  // and Resort fills the list from the records.
  if (LoadFromCache()) {
    fillSmartLists_ = false;
    resortAllowed_ = false;
  } else if (book->GetSmartEntryLists().SeedDefaults() == -1) {
    theUtility.MessageBoxId(kMsgNoMemory, wxOK | wxICON_EXCLAMATION, -1);
    return;
  }
  // For a selection book the Resort below is forced, so the list is reloaded even when the cache
  // has just filled it.
  const bool selectionBook = services_.isSelectionBook && services_.isSelectionBook(book->GetBookPath());
  // A loaded layout passes kKeepKey, which lets Resort pick up waiting keys. Otherwise the first
  // column is the only key and -1 leaves the other two unused.
  if (book->IsLayoutLoaded())
    Resort(CABAddressList::kKeepKey, CABAddressList::kKeepKey, CABAddressList::kKeepKey, selectionBook);
  else
    Resort(kFirstColumnKey, -1, -1, selectionBook);
  TakeStoredPlacement();
  window_->ComputeLayout();
  UpdateGroupStatusPane();
  UpdateStatusPanes();
}

bool CKelvorView::LoadFromCache() {
  CKelvorDoc* book = Book();
  // Only the Address Browser list is cached, so Card Tracker mode reads the records. A false
  // result at any step sends ReloadFromBook the long way round.
  if (!services_.cache || cardTracker_) return false;
  CABOpenFileCache::BookLists lists;
  if (!services_.cache->LoadList(book->GetBookPath(), lists)) return false;
  if (ListCacheImage::FillSmartLists(lists, book->GetSmartEntryLists()) == -1) return false;
  SortKeys keys{kFirstColumnKey, -1, -1};
  // Waiting keys count only when the first of them is set, and then all three are taken together.
  // They are cleared next because the rows are about to be assigned with them; left in place, they
  // would be applied again by a later Resort.
  if (pendingKeys_[0][0] != CABAddressList::kKeepKey) std::copy(std::begin(pendingKeys_[0]), std::end(pendingKeys_[0]), keys.begin());
  pendingKeys_[0][0] = pendingKeys_[0][1] = pendingKeys_[0][2] = CABAddressList::kKeepKey;
  CABAddressList* list = panes_.GetBrowserList();
  list->AssignRows(ListCacheImage::TakeRows(lists), keys);
  // An empty book has no row 0 to select.
  if (list->GetCount() > 0) list->SelectRow(0);
  return true;
}

void CKelvorView::SaveToCache() {
  CKelvorDoc* book = Book();
  if (!services_.cache || !book) return;
  // Takes the browser list's rows even while the tracker is active, matching LoadFromCache, which
  // fills only that list. The smart lists go into the same image, so both are restored together.
  services_.cache->SaveList(book->GetBookPath(),
                            ListCacheImage::Make(panes_.GetBrowserList()->GetRows(), book->GetSmartEntryLists()));
}

void CKelvorView::TakeStoredPlacement() {
  CKelvorDoc* book = Book();
  C3WaySplitterFrame* frame = BookFrame();
  if (!frame) return;
  const CKelvorDocData& data = book->GetData();
  // Placement is taken only from a loaded layout. An upper pane size of 0 means no size was
  // stored, and the frame keeps the sizes it has.
  if (book->IsLayoutLoaded()) frame->SetPendingPlacement(data.GetPlacement());
  if (data.GetSplitterSize(0) > 0)
    frame->SetPaneSizes(data.GetSplitterSize(0), data.GetSplitterSize(1));
}

// An open row is stored first: the boxes would stay over whatever row the
// new order puts in its place.
bool CKelvorView::Resort(int32_t key1, int32_t key2, int32_t key3, bool force) {
  if (!EndInPlaceEdit()) return false;
  // Swallows exactly one unforced call after a cache load. It reports success because the rows are
  // in place, and the next call sorts normally.
  if (!force && !resortAllowed_) {
    resortAllowed_ = true;
    return true;
  }
  // Slot 0 holds the browser's waiting keys and slot 1 the tracker's. An explicit key wins;
  // kKeepKey is replaced by the waiting key, and each slot is cleared either way. With 7, -1, -1
  // waiting, a call with three kKeepKey values sorts by 7, -1, -1. If nothing waits, kKeepKey
  // itself goes on to the list's Reload.
  int32_t (&pending)[3] = pendingKeys_[panes_.IsBrowserActive() ? 0 : 1];
  int32_t keys[3] = {key1, key2, key3};
  for (int k = 0; k < 3; ++k) {
    if (keys[k] == CABAddressList::kKeepKey) keys[k] = pending[k];
    pending[k] = CABAddressList::kKeepKey;
  }
  const bool filled = panes_.Resort(keys[0], keys[1], keys[2], fillSmartLists_, force);
  UpdateStatusPanes();
  if (panes_.GetActiveList()->GetCount() > 0) panes_.UpdateHorizontalExtent();
  return filled;
}

// ---- Selecting a named address --------------------------------------------------------------

void CKelvorView::SelectNamedAddress(const CSelectAddressHint& request) {
  CKelvorDoc* book = Book();
  CABDatabase* db = book ? book->GetDatabase() : nullptr;
  // The hint goes to the views of a document, so the request names its book, and the path is
  // compared without regard to case. An empty key would match every row as a prefix and is refused
  // here.
  if (!db || request.key.empty() || strcasecmp(request.path.c_str(), book->GetBookPath().c_str()) != 0) return;
  CABAddressList* list = panes_.GetActiveList();
  const int field = request.byOrganisation ? kFieldOrganization : kFieldLastName;
  // Rows are tried in display order, so of several matches the topmost is chosen. A row whose
  // record cannot be reached or whose field gives no text is passed over.
  for (int row = 0; row < list->GetCount(); ++row) {
    std::string text;
    if (!db->GotoRecord(list->GetItemData(row)) || !book->GetData().GetFieldText(field, text, false, false, false))
      continue;
    // The key needs to match only the beginning of the name, in any case: "smi" finds "Smith".
    if (strncasecmp(text.c_str(), request.key.c_str(), request.key.size()) != 0) continue;
    if (mainFrame_ && mainFrame_->IsIconized()) mainFrame_->Iconize(false);
    list->SelectRow(row);
    ScrollRowIntoView(row);
    return;
  }
  // Reached only when no row matched; the selection is left as it was.
  wxBell();
}

// ---- Status panes ----------------------------------------------------------------------------

void CKelvorView::OnActivateView(bool activate, wxView*, wxView*) {
  // A closed view must not write its old texts over those of another book.
  if (activate && !closed_) ShowStatusTexts();
}

void CKelvorView::ShowStatusTexts() {
  for (int pane : {ViewStatusTexts::kCountPane, ViewStatusTexts::kGroupPane, ViewStatusTexts::kModifiedPane})
    theUtility.SetStatusText(pane, statusTexts_[static_cast<size_t>(pane)]);
}

void CKelvorView::SelectionChanged() {
  if (CABAddressList* list = panes_.GetActiveList())
    SetStatusText(ViewStatusTexts::kCountPane, ViewStatusTexts::Count(list->GetSelCount(), list->GetCount()));
}

// The text is kept before it is shown, so that ShowStatusTexts can restore this book's panes after
// another book has used the status bar.
void CKelvorView::SetStatusText(int pane, const std::string& text) {
  statusTexts_[static_cast<size_t>(pane)] = text;
  theUtility.SetStatusText(pane, text);
}

const std::string& CKelvorView::GetStatusText(int pane) const {
  static const std::string none;
  // Panes 1 to 3 have kept texts. Other numbers get a static empty string, so the returned
  // reference stays valid.
  return pane >= 1 && pane <= 3 ? statusTexts_[static_cast<size_t>(pane)] : none;
}

void CKelvorView::UpdateStatusPanes() {
  CKelvorDoc* book = Book();
  if (!book || !book->IsAttached()) return;
  std::string date;
  // GetFieldText reads the record the database stands on, so the move has to come first. With no
  // remembered record the date stays empty and the pane is still rewritten, which removes the
  // previous address's date.
  if (CABDatabase* db = book->GetDatabase(); db->GotoRemembered(0))
    book->GetData().GetFieldText(kFieldLastModified, date, false, false, false);
  SetStatusText(ViewStatusTexts::kModifiedPane, ViewStatusTexts::Modified(date));
  SelectionChanged();
}

void CKelvorView::UpdateGroupStatusPane() {
  CKelvorDoc* book = Book();
  if (!book || !book->IsAttached()) return;
  CABDatabase* db = book->GetDatabase();
  SetStatusText(ViewStatusTexts::kGroupPane,
                ViewStatusTexts::Groups(book->GetData().GetGroupFilter(), db->GetGroupTable(), db->GetGroupCount()));
}

// ---- Remembered record -------------------------------------------------------------------------

void CKelvorView::RememberCurrentRecord(bool force) {
  // Must come before rememberedId_ changes: StoreNote writes under that id, and text typed for the
  // old address would otherwise go into the new one.
  ReturnToRememberedRecord();
  CKelvorDoc* book = Book();
  CABDatabase* db = book ? book->GetDatabase() : nullptr;
  int32_t id = 0;
  if (db && db->GotoRemembered(0)) {
    id = db->GetCurrent()->id;
    // Selecting the same address again reloads nothing unless forced, so the notes are not
    // refilled needlessly.
    if (!force && id == rememberedId_) return;
  }
  // The id stays 0 when there is no remembered record. The hint then makes the notes show no
  // record, and later calls to ReturnToRememberedRecord return false.
  rememberedId_ = id;
  Broadcast(kHintRecordChanged);
  UpdateStatusPanes();
}

// A remembered address that is gone (just deleted) has no note to keep.
bool CKelvorView::ReturnToRememberedRecord() {
  CABDatabase* db = Database();
  // Besides testing that the address exists, this leaves the database on it, which callers may
  // rely on. True means the address was reached, not that a note was changed.
  if (rememberedId_ == 0 || !db || !db->GotoRecord(rememberedId_)) return false;
  Broadcast(kHintStoreNote);
  return true;
}

// The caret row's record may have changed its note while the list was
// away (the notes stored it): columns showing the note are repainted, and
// when the note is a sort key the row moves to its new place.
int CKelvorView::RefreshCurrentRow() {
  // The result is 0 when no row moved, 1 when the row was put in its new place, and a negative
  // number when AddStoredRows gave no row.
  if (!ReturnToRememberedRecord()) return 0;
  CABAddressList* list = panes_.GetActiveList();
  CKelvorDoc* book = Book();
  // Columns are numbered from 1, so the last one is included in the loop.
  for (int column = 1; column <= list->GetColumnCount(); ++column)
    if (book->GetData().GetColumnField(column) == kFieldNote) list->InvalidateColumn(column);
  if (!list->IsSortField(kFieldNote) || list->GetCaretIndex() < 0) return 0;
  // The note sorts the list: the row moves to the place its note gives it,
  // an open row stored first (its boxes would stay over another row).
  if (!EndInPlaceEdit()) return 0;
  CABDatabase* db = book->GetDatabase();
  // The id is read before the row goes, since afterwards the caret index means another row or
  // none. DeleteRow takes the record's row out of both lists, and AddStoredRows then has to put it
  // back by its id.
  const int32_t id = list->GetItemData(list->GetCaretIndex());
  panes_.DeleteRow(list->GetCaretIndex());
  const int row = AddStoredRows(id);
  if (row < 0) return row;
  list->SelectRow(row);
  ScrollRowIntoView(row);
  db->SetRemembered(id);
  return 1;
}

void CKelvorView::ScrollRowIntoView(int row) {
  CABAddressList* list = panes_.GetActiveList();
  // GetBottom is the last pixel row of the item. In a client area 200 high, a bottom of 199 is
  // fully visible and nothing moves, while 200 is cut off and the list scrolls by one row.
  if (list->GetItemRect(row).GetBottom() >= list->GetClientSize().y) list->SetTopIndex(list->GetTopIndex() + 1);
}

// ---- What the lists and the book ask ---------------------------------------------------------

void CKelvorView::AddAddress() { commands_.Run(kCmdAddAddress, CommandState()); }
// Runs through the command table with a fresh state, as a menu choice does, so a request from a
// list or the book gets no separate path.
void CKelvorView::DeleteAddress() { commands_.Run(kCmdDeleteAddress, CommandState()); }
void CKelvorView::EditAddress() { commands_.Run(kCmdEditAddress, CommandState()); }
void CKelvorView::FocusNextPane() { Broadcast(kHintNotesFocus); }

bool CKelvorView::IsBookReadOnly() const {
  CKelvorDoc* book = Book();
  return book && BookFile::IsReadOnly(book->GetBookPath());
}

CABListEditor* CKelvorView::ActiveEditor() const {
  CABAddressList* list = panes_.GetActiveList();
  return list ? &list->GetEditor() : nullptr;
}

// True means no row is open any more, so rows may be moved or deleted. On false the row could not
// be closed and callers must stop; the list takes the focus back.
bool CKelvorView::EndInPlaceEdit() {
  CABAddressList* list = panes_.GetActiveList();
  if (!list || list->GetEditor().CloseEdit(true)) return true;
  list->SetFocus();
  return false;
}

// Before the book saves or closes: the open row is stored and stays open.
int CKelvorView::CommitInPlaceEdit() {
  CABAddressList* list = panes_.GetActiveList();
  // The result is a number: 1 to go on, also when there is no list, and 0 when the open row could
  // not be stored.
  return !list || list->GetEditor().EndEdit(true) ? 1 : 0;
}

void CKelvorView::RepaintEditedRow() {
  if (CABAddressList* list = panes_.GetActiveList()) list->RepaintEditedRow();
}

int CKelvorView::GetScrollOffset() { return panes_.GetActiveList() ? panes_.GetScrollOffset() : 0; }
bool CKelvorView::ActiveListHasRows() { return panes_.GetActiveList() && panes_.GetActiveList()->GetCount() > 0; }
// Gives the ids in display order. Placeholder rows are left out because they have no record behind
// them.
std::vector<int32_t> CKelvorView::GetListedRecordIds() {
  std::vector<int32_t> ids;
  const CABAddressList* list = panes_.GetActiveList();
  if (!list) return ids;
  const CAddressRowModel& rows = list->GetRows();
  for (int row = 0; row < rows.Count(); ++row)
    if (rows.IdAt(row) != kPlaceholderRowId) ids.push_back(rows.IdAt(row));
  return ids;
}
std::vector<int32_t> CKelvorView::GetSelectedRecordIds() {
  std::vector<int32_t> ids;
  const CABAddressList* list = panes_.GetActiveList();
  if (!list) return ids;
  for (int row : list->GetSelItems())
    if (list->GetItemData(row) != kPlaceholderRowId) ids.push_back(list->GetItemData(row));
  return ids;
}
void CKelvorView::SelectRecordIds(const std::vector<int32_t>& ids) {
  CABAddressList* list = panes_.GetActiveList();
  if (!list) return;
  // Row -1 stands for all rows, so the old selection is cleared before the new one is built. Ids
  // without a row in this list are skipped.
  list->SetSel(-1, false);
  for (int32_t id : ids)
    if (const int row = list->FindRowOfId(id); row >= 0) list->SetSel(row, true);
}
void CKelvorView::RepaintActiveList() {
  if (CABAddressList* list = panes_.GetActiveList()) list->Refresh();
}
void CKelvorView::RefreshActiveList() {
  if (!panes_.GetActiveList()) return;
  // Metrics come first, since the scroll width is worked out from them, and the repaint comes last
  // to show both.
  panes_.RefreshMetrics(0);
  panes_.UpdateHorizontalExtent();
  RepaintActiveList();
}
void CKelvorView::ResortActiveList() {
  if (!panes_.GetActiveList()) return;
  const SortKeys& keys = panes_.GetActiveList()->GetSortKeys();
  Resort(keys[0], keys[1], keys[2], true);
}

// Reports the keys that will apply next: the waiting ones if the first is set, otherwise those the
// list is sorted by. If the tracker list has not been made, the waiting values are returned even
// when they are kKeepKey.
void CKelvorView::GetSortKeys(bool browser, int32_t (&keys)[3]) {
  const int32_t (&pending)[3] = pendingKeys_[browser ? 0 : 1];
  CABAddressList* list = browser ? static_cast<CABAddressList*>(panes_.GetBrowserList()) : panes_.FindTrackerList();
  for (int k = 0; k < 3; ++k)
    keys[k] = pending[0] != CABAddressList::kKeepKey || !list ? pending[k] : list->GetSortKeys()[static_cast<size_t>(k)];
}

// Only stores the keys; the rows stay as they are until a Resort with kKeepKey or a cache load
// takes them.
void CKelvorView::SetSortKeys(bool browser, const int32_t (&keys)[3]) {
  std::copy(std::begin(keys), std::end(keys), pendingKeys_[browser ? 0 : 1]);
}

WinPlacementRec CKelvorView::GetFramePlacement() {
  C3WaySplitterFrame* frame = BookFrame();
  return frame ? frame->GetPlacement() : WinPlacementRec{};
}

// ---- Commands ------------------------------------------------------------------------------------

void CKelvorView::BindCommands() {
  // Every command in the table gets both a run and an enable handler. wx ids are not the command
  // numbers, so WxCommandId converts here and CommandFromWxId converts back in the handlers.
  for (const auto& [command, rule] : CViewCommands::Table()) {
    Bind(wxEVT_MENU, &CKelvorView::OnCommand, this, WxCommandId(command));
    Bind(wxEVT_UPDATE_UI, &CKelvorView::OnUpdateCommand, this, WxCommandId(command));
  }
  commands_.SetHandler(kCmdAddIntoList, [this] { AddIntoList(); });
  for (int command : {kCmdDeleteAddress, kCmdContextDeleteAddress})
    commands_.SetHandler(command, [this] {
      DeleteSelected(true);
      UpdateStatusPanes();
    });
  commands_.SetHandler(kCmdUndo, [this] { UndoLastEdit(); });
  BindPhoneCommands();
  commands_.SetHandler(kCmdSelectAll, [this] { SelectAllInFocus(); });
  // An edit box with the focus gets the first chance to copy its text; whole addresses are copied
  // only when the editor does not take the command. Cut follows the same order.
  for (int command : {kCmdCopy, kCmdContextCopy})
    commands_.SetHandler(command, [this] {
      if (!ActiveEditor() || !ActiveEditor()->CopyFocused()) CopySelected();
    });
  commands_.SetHandler(kCmdCut, [this] {
    if (!ActiveEditor() || !ActiveEditor()->CutFocused()) CutSelected();
  });
  for (int command : {kCmdPaste, kCmdContextPaste}) commands_.SetHandler(command, [this] { PasteAddresses(); });
  commands_.SetHandler(kCmdClear, [] {
    if (auto* edit = dynamic_cast<wxTextEntry*>(wxWindow::FindFocus())) edit->RemoveSelection();
  });
  for (int command : {kCmdAddAddress, kCmdContextAddAddress})
    commands_.SetHandler(command, [this] { RunAddressSheet(false); });
  for (int command : {kCmdEditAddress, kCmdContextEditAddress})
    commands_.SetHandler(command, [this] { RunAddressSheet(true); });
  // The command table is indexed by mode minus one, so its entries must stay in mode order.
  for (int mode = kFirstPreviewMode; mode <= kLastPreviewMode; ++mode)
    commands_.SetHandler(kPreviewCommands[mode - 1], [this, mode] { SetPreviewMode(mode); });
  BindFindCommands();
  BindSortCommands();
  BindGroupCommands();
  BindTrackerCommands();
  BindColumnCommands();
  BindPrintCommands();
  // Handlers from outside are bound last, after the view has set its own.
  if (services_.bindCommands) services_.bindCommands(*this);
}

// A snapshot of what the enabling rules look at, built anew for each command and each menu update,
// so it should stay cheap and must not be kept.
ViewCommandState CKelvorView::CommandState() const {
  ViewCommandState state;
  CKelvorDoc* book = Book();
  CABAddressList* list = panes_.GetActiveList();
  state.readOnly = IsBookReadOnly();
  state.selection = list && list->GetSelCount() > 0;
  state.rows = list && list->GetCount() > 0;
  state.browserActive = panes_.IsBrowserActive();
  state.cardTracker = cardTracker_;
  state.findText = findTextValid_;
  state.editSelection = FocusedEditHasSelection();
  state.telephone = PhoneServices::Installed() != nullptr;
  if (book) {
    // Passed as a function so that the disk is looked at only when a rule asks for it. It holds
    // the book's pointer, so the state must not outlive the book.
    state.undoFile = [book] { return CABUndoDatabase::UndoFileExists(book->GetBookPath()); };
    const GroupFilter& filter = book->GetData().GetGroupFilter();
    state.allGroupsShown = filter.showAll && filter.showUngrouped;
    state.severalColumns = book->GetData().GetLastColumn() > 1;
  }
  return state;
}

// Select All: the text of the edit control with the focus, else, when the
// active list has the focus, all its rows.
void CKelvorView::SelectAllInFocus() {
  wxWindow* focus = wxWindow::FindFocus();
  if (auto* edit = dynamic_cast<wxTextEntry*>(focus)) {
    edit->SelectAll();
    return;
  }
  CABAddressList* list = panes_.GetActiveList();
  if (!list || focus != list) return;
  // Row -1 selects all rows at once, in the same way SelectRecordIds clears them.
  list->SetSel(-1, true);
  list->Refresh();
  UpdateStatusPanes();
}

// Whether the edit control with the focus (the notes, a row editor) has text
// selected, which Clear Text would remove.
bool CKelvorView::FocusedEditHasSelection() {
  const auto* edit = dynamic_cast<wxTextEntry*>(wxWindow::FindFocus());
  if (!edit) return false;
  long from = 0, to = 0;
  edit->GetSelection(&from, &to);
  return from != to;
}

void CKelvorView::RememberFindText(const std::string& text) {
  // Cut to 40 bytes. The text counts as valid even when empty, because validity is a flag of its
  // own.
  findText_ = text.substr(0, kLongestFindText);
  findTextValid_ = true;
}

// While the notes have the focus their edit takes the edit commands, and
// the book commands first hand the focus back to the list.
void CKelvorView::OnCommand(wxCommandEvent& event) {
  const int command = CommandFromWxId(event.GetId());
  const bool inNotes = notes_ && notes_->HasFocus();
  if (inNotes && CABNotesView::IsEditCommand(command)) {
    // A disabled edit command ends here without effect. Passed on, it could act on the selected
    // addresses while the user is working in the notes.
    if (notes_->IsEditCommandEnabled(command)) notes_->RunEditCommand(command);
    return;
  }
  // The focus moves before the command runs, because handlers such as Select All decide by the
  // focused window.
  if (inNotes && CABNotesView::IsListCommand(command)) Broadcast(kHintViewFocus);
  // A command that did not run is skipped, so that other handlers in the event chain can take it.
  if (!Book() || !commands_.Run(command, CommandState())) event.Skip();
}

void CKelvorView::OnUpdateCommand(wxUpdateUIEvent& event) {
  const int command = CommandFromWxId(event.GetId());
  // Makes the same choice as OnCommand, so an item is enabled according to the pane that would
  // carry it out.
  if (notes_ && notes_->HasFocus() && CABNotesView::IsEditCommand(command)) {
    event.Enable(notes_->IsEditCommandEnabled(command));
    return;
  }
  event.Enable(Book() && commands_.IsEnabled(command, CommandState()));
  MarkSortKey(event, command);
  if (command == kCmdAddressBrowser) MarkMode(event, !cardTracker_);
  if (command == kCmdCardTracker || command == kCmdShowCardList) MarkMode(event, cardTracker_);
}

// The View menu's radio mark on the shown mode. The Cards menu's plain Show
// Card List shares its command with a radio item and takes no mark.
void CKelvorView::MarkMode(wxUpdateUIEvent& event, bool shown) {
  // Updates from a toolbar have no menu as their object and get no mark here.
  const auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject());
  const wxMenuItem* item = menu ? menu->FindItem(event.GetId()) : nullptr;
  if (item && item->IsCheckable()) event.Check(shown);
}

void CKelvorView::SetPreviewMode(int mode) {
  // The mode is held outside the view and saved in the destructor; only this view's preview text
  // is renewed here.
  PreviewMode::Set(mode);
  if (preview_) preview_->ReloadText();
}

// The preview pane's menu: the six previews, the current one checked, and
// the call log.
void CKelvorView::ShowPreviewMenu(const wxPoint& screen) {
  static const char* const kTexts[] = {"&Primary Preview",     "Phone &Numbers Preview", "&Secondary Preview",
                                       "&Events Preview",      "&Organization Preview",  "&Custom Preview"};
  wxMenu menu;
  for (int mode = kFirstPreviewMode; mode <= kLastPreviewMode; ++mode) {
    // Texts and commands are two parallel tables indexed by mode minus one, so a new preview needs
    // an entry at the same place in both.
    menu.AppendCheckItem(WxCommandId(kPreviewCommands[mode - 1]), kTexts[mode - 1]);
    menu.Check(WxCommandId(kPreviewCommands[mode - 1]), mode == PreviewMode::Get());
  }
  menu.Append(WxCommandId(kCmdPhoneLog), "Call &Log");
  if (preview_) preview_->PopupMenu(&menu, preview_->ScreenToClient(screen));
}

void CKelvorView::ShowContextMenu(const wxPoint& screen) {
  wxMenu menu;
  for (const ContextItem& item : kContextMenu) {
    if (item.command == 0)
      menu.AppendSeparator();
    else
      menu.Append(WxCommandId(item.command), wxString::FromUTF8(item.text));
  }
  // The point arrives in screen coordinates, while PopupMenu expects those of the window it is
  // called on.
  if (window_) window_->PopupMenu(&menu, window_->ScreenToClient(screen));
}
