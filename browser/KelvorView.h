#pragma once

#include <wx/docview.h>
#include <wx/weakref.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/lists/ABListPanes.h"
#include "browser/panes/PreviewMode.h"
#include "browser/lists/AddressListHost.h"
#include "browser/ViewCommands.h"
#include "browser/search/SelectSettings.h"
#include "browser/print/PrintoutSteps.h"
#include "core/ui/frame/BookFrameView.h"
#include "core/store/BookEditNotice.h"
#include "core/store/BookEdits.h"
#include "core/store/DocViewLink.h"
#include "core/document/KelvorHint.h"

class C3WaySplitterFrame;
class CABDetailView;
class CABListEditor;
class CABDisplayFonts;
class CABNotesView;
class CABOpenFileCache;
class CKelvorDoc;
class CABClipboardDatabase;
class CEngineJob;
class CKelvorViewWindow;
class wxMDIParentFrame;
struct ProgramOptions;

// The update hint that asks each book's view to select an address: the view
// of the book at `path` (compared ignoring case) selects the first row of its
// active list whose last name, or organisation, begins with `key`.
class CSelectAddressHint : public CKelvorHint {
 public:
  CSelectAddressHint(std::string path, std::string key, bool byOrganisation)
      : CKelvorHint(kHintSelectAddress), path(std::move(path)), key(std::move(key)), byOrganisation(byOrganisation) {}

  std::string path;
  std::string key;
  bool byOrganisation;
};

// The update hint by which the preview or the notes pane gives the focus back
// to the view. With moveOn (a Tab left the notes) the list's open row editor
// moves its focus on to the next cell, or the previous one with backwards.
class CViewFocusHint : public CKelvorHint {
 public:
  CViewFocusHint(bool moveOn, bool backwards) : CKelvorHint(kHintViewFocus), moveOn(moveOn), backwards(backwards) {}

  bool moveOn;
  bool backwards;
};

// The main view of an address book: the upper pane of the book's window with
// the Address Browser and Card Tracker lists, above the preview and the
// notes. It lays out the active list, answers the book's update hints, keeps
// the status panes, routes the book's commands and stores the book's layout
// when it closes.
//
// Commands that other parts of the program carry out are routed through
// GetCommands(): a command stays disabled until its handler is installed.
class CKelvorView : public wxView,
                    public BookFrameView,
                    public DocViewLink,
                    public AddressListHost,
                    public PrintoutSteps {
 public:
  // The preview modes (standard, phone numbers, secondary, events,
  // organisation, custom).
  static constexpr int kFirstPreviewMode = PreviewMode::kFirst;
  static constexpr int kLastPreviewMode = PreviewMode::kLast;

  // What the application lends every view; each may be left null.
  struct Services {
    CABOpenFileCache* cache = nullptr;
    const ProgramOptions* options = nullptr;
    CABDisplayFonts* fonts = nullptr;
    // True when the book at path is the one named for selection at start.
    std::function<bool(const std::string& path)> isSelectionBook;
    // Installs the handlers of commands that other parts of the program run.
    std::function<void(CKelvorView& view)> bindCommands;
  };

  // The main window that book windows open in.
  static void SetMainFrame(wxMDIParentFrame* frame) { mainFrame_ = frame; }
  static void SetServices(Services services) { services_ = std::move(services); }
  // The preview mode shared by every book.
  static int GetPreviewMode() { return PreviewMode::Get(); }

  CKelvorView();
  ~CKelvorView() override;

  // ---- Framework ---------------------------------------------------------------
  bool OnCreate(wxDocument* doc, long flags) override;
  bool OnClose(bool deleteWindow) override;
  void OnDraw(wxDC* dc) override;
  void OnUpdate(wxView* sender, wxObject* hint) override;
  // The view that becomes the active one (a tab switch, another book
  // closing, a click) shows its book's status texts.
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

  // ---- Book window -------------------------------------------------------------
  bool IsCardTrackerMode() const override { return cardTracker_; }
  void RepaintEditedRow() override;

  // ---- Data services --------------------------------------------------------------
  int GetScrollOffset() override;
  bool ActiveListHasRows() override;
  std::vector<int32_t> GetListedRecordIds() override;
  std::vector<int32_t> GetSelectedRecordIds() override;
  void SelectRecordIds(const std::vector<int32_t>& ids) override;
  void RepaintActiveList() override;
  void RefreshActiveList() override;
  void ResortActiveList() override;
  void GetSortKeys(bool browser, int32_t (&keys)[3]) override;
  void SetSortKeys(bool browser, const int32_t (&keys)[3]) override;
  WinPlacementRec GetFramePlacement() override;
  int CommitInPlaceEdit() override;

  // ---- The lists ---------------------------------------------------------------------
  void RememberCurrentRecord(bool force) override;
  void SelectionChanged() override;
  void AddAddress() override;
  void DeleteAddress() override;
  void EditAddress() override;
  int RefreshCurrentRow() override;
  void FocusNextPane() override;
  bool IsBrowserMode() const override { return !cardTracker_; }
  bool IsReadOnly() const override { return IsBookReadOnly(); }
  bool SaveNewRecord(AddrRec& rec, CardMarksRec* marks) override;
  // Stores an edited record; with undoable, Undo can take the change back,
  // and merge lays the change on the stored address.
  bool SaveEditedRecord(AddrRec& rec, CardMarksRec* marks, bool undoable = false, const CBookEdits::Merge& merge = {});
  bool SaveEditedRow(AddrRec& rec, CardMarksRec* marks, const CBookEdits::Merge& merge = {}) override {
    return SaveEditedRecord(rec, marks, true, merge);
  }
  bool DeleteSelected(bool confirm) override;
  // Undo: gives back the addresses of the last delete, or the address a
  // list changed last as it was.
  void UndoLastEdit();
  // Copy: the selected addresses into the clipboard's transfer book and their
  // text beside it; true when all of it worked. Cut copies, then deletes
  // without asking; Paste adds the transfer book's addresses, in no group.
  bool CopySelected();
  void CutSelected();
  void PasteAddresses();
  // False when the book holds the most addresses it can (after message 41
  // when asked to show it).
  bool CanAddRecord(bool showMessage);

  // ---- Operations ----------------------------------------------------------------------
  // True when the book's file exists and may not be written; false without
  // a document.
  bool IsBookReadOnly() const;
  // Commits the active list's open row edit; false when the row must stay
  // open (the list then takes the focus).
  bool EndInPlaceEdit();
  // Dial: the Dial dialog on the remembered address, then the call.
  void DialRemembered();
  // The names the call log knows an address by: the first name with the
  // middle initial, and the last name; an address without both goes by its
  // organisation, else its job title (as the first text).
  static void GetCallLogNames(const AddrRec& rec, std::string& first, std::string& last);
  // The active list's in-place row editor.
  CABListEditor* ActiveEditor() const;
  void UpdateStatusPanes();
  void SelectAfterDelete();
  void SelectAllInFocus();
  struct PasteResult {
    bool allPasted = true;
    bool allShown = true;
    bool bookFull = false;
  };
  std::string SelectedAddressesText(const std::vector<int>& rows);
  bool TakeTransferBook(CABClipboardDatabase& transfer);
  PasteResult PasteFrom(CABClipboardDatabase& transfer);
  void UpdateGroupStatusPane();
  // Moves the active list down one row when the row reaches below its area.
  void ScrollRowIntoView(int row);
  // Sorts the active list (-2 keeps a key). Unforced, the first resort after
  // a fill from the list cache keeps the cached order.
  bool Resort(int32_t key1, int32_t key2, int32_t key3, bool force);
  // Makes the remembered record current again and lets the notes store
  // their text into it; false when none is remembered.
  bool ReturnToRememberedRecord();
  // The child window's placement and pane sizes into the book's layout.
  void KeepLayout();
  // The same, and the book's layout stored in the configuration file.
  void StoreLayout();

  // The Add and Edit commands: the add/edit sheet on a new record or on
  // the caret row's record.
  void RunAddressSheet(bool edit);

  // The group commands: Group Setup, Assign Groups (the selected addresses
  // stay selected after the reload), Show Groups and Show All Addresses.
  void GroupSetup();
  void AssignGroups();
  void ShowGroups();
  void ShowAllAddresses();

  // Keeps the text of a Find (its first 40 characters) for Find Next, which
  // is enabled from then on while the list has rows.
  void RememberFindText(const std::string& text);
  const std::string& GetFindText() const { return findText_; }

  // Find, Find Next (upward for Shift+F3), Select and Search and Replace;
  // FindNext gives the found row, or -1 after a beep.
  void FindAddress();
  int FindNext(bool upward);
  void SelectMatching();
  void SearchAndReplace();
  SelectSettings& GetSelectSettings() { return selectSettings_; }
  // ---- Card Tracker (KelvorViewTracker.cpp) -------------------------------------
  // Show Card Tracker (also to another card list), Address Browser, Rename
  // Card List, Clear List, Mark and Unmark Selected.
  void ShowCardTracker();
  void LeaveCardTracker();
  void RenameCardList();
  void ClearCardList();
  void MarkSelected(bool mark);

  // ---- Columns (KelvorViewColumns.cpp) ------------------------------------------
  // The active header's column menu for the column, under its caption.
  void ShowColumnMenu(int column);
  // The column of the header's last menu shows the field, or is removed.
  void SetColumnField(int fieldId);
  void RemoveColumn();
  // The same for a column (1 to the last) of the active set.
  void SetColumnFieldAt(int column, int fieldId);
  void RemoveColumnAt(int column);
  void SetupColumns();

  // ---- Printing (ViewPrinting.cpp) -------------------------------------------------
  // Print (on the program's printer, without a dialog) and Print Preview (in
  // a preview window of its own), each after the print wizard; 0.
  int PrintWithWizard();
  int PreviewWithWizard();
  // Prints one fixed printout (DirectPrintWhich) on the program's printer
  // without the wizard, the parent window disabled meanwhile; false when
  // nothing was printed.
  bool PrintDirect(int printout, wxWindow* parent);
  // The print job's steps, driven by its printout.
  std::unique_ptr<CPrintEngine> OnPreparePrinting(PrintPageInfo& info) override;
  void OnBeginPrinting(CPrintEngine& printer, CPrintCanvas& canvas, PrintPageInfo& info) override;
  void OnPrintPage(CPrintEngine& printer, CPrintCanvas& canvas, PrintPageInfo& info) override;
  void OnEndPrinting(CPrintEngine& printer, CPrintCanvas& canvas, PrintPageInfo& info) override;
  CKelvorDocData& PrintDocument() override;
  // The open Print Preview window of the book; null when none is open.
  wxFrame* GetPreviewFrame() const { return previewFrame_; }

  CViewCommands& GetCommands() { return commands_; }
  CABListPanes& GetListPanes() { return panes_; }
  CKelvorViewWindow* GetWindow() const { return window_; }
  CABDetailView* GetPreviewPane() const { return preview_; }
  CABNotesView* GetNotesPane() const { return notes_; }
  int32_t GetRememberedId() const { return rememberedId_; }
  // The stored text of status pane 1, 2 or 3.
  const std::string& GetStatusText(int pane) const;

 private:
  CKelvorDoc* Book() const;
  // The reminder program's side while a reminder option is on; else null.
  C3WaySplitterFrame* BookFrame() const;
  void MakePanes(wxWindow* parent);
  void Broadcast(int hint);
  void Broadcast(CKelvorHint& hint);
  void ReloadFromBook();
  bool LoadFromCache();
  void SaveToCache();
  void TakeStoredPlacement();
  void SelectNamedAddress(const CSelectAddressHint& request);
  void MakePreviewPane(wxWindow* parent);
  void MakeNotesPane(wxWindow* parent);
  void ReloadPreviewAndNotes();
  void ApplyPreviewFonts();
  void NewPreviewFonts();
  // The database's remembered record, made current; nullptr without one.
  const AddrRec* RememberedRecord() const;
  // Dial, Call Log and Enter Call on the remembered address.
  void BindPhoneCommands();
  void ShowCallLogForRemembered();
  void EnterCallForRemembered();
  // Whether the call log holds a call of the address (the preview's mark).
  static bool HasLoggedCall(const AddrRec& rec);
  // Hint 12: the notes pane's changed text goes into the current record,
  // which is rewritten.
  void StoreNote();
  void ShowPreviewMenu(const wxPoint& screen);
  void ResortAfterNameOrder();
  // Hint 0 on the Card Tracker: card marks may have changed behind the view
  // (an Event Reminder card marked sent), so a list sorted by a card mark is
  // sorted again.
  void ResortAfterMarks();
  // Sorts the active list again by its own keys when one of them satisfies
  // the test.
  void ResortWhenKeyedOn(const std::function<bool(int32_t)>& test);
  void FocusView();
  // FocusView; then, as the hint asks, the open row editor moves its focus on.
  void TakeFocusBack(const CViewFocusHint* hint);
  void ShowStatusTexts();
  void ShowContextMenu(const wxPoint& screen);
  void SetStatusText(int pane, const std::string& text);
  CABDatabase* Database() const;
  // Whether the edit was done; else its message (the book's limit, or the
  // failure) is shown.
  static bool Written(EditResult result);
  // The stored record's row, selected, in view and remembered.
  void SelectStoredRow(int row, int32_t id);
  int AddStoredRows(int32_t id);
  void ShowStoredAddress(const AddrRec& rec);
  // The lists and panes follow every committed edit of the book, whoever
  // made it (KelvorViewEdits.cpp).
  void OnBookEdit(CABDatabase& db, const BookEdit& edit);
  // The rows of the addresses made again from the book (or from stored, the
  // one address the edit handed over); added rows only for those not listed.
  void ShowEditedRows(CABDatabase& db, const BookEdit& edit);
  // The rows of addresses that Paste or Undo added (the lists made them as
  // the book announced the edit) selected where the filters show them (the
  // selection before is dropped).
  struct AddedRows {
    int lowest = -1;
    bool allShown = true;
  };
  AddedRows SelectAddedRows(const std::vector<int32_t>& ids);
  bool PrepareSheetRecord(bool edit, AddrRec& rec, CardMarksRec& marks);
  // Add Into List on the Address Browser list.
  void AddIntoList();

  // Command routing.
  void BindCommands();
  void BindFindCommands();
  // Selects the rows whose field holds the Select text; false when none does.
  bool SelectRowsHolding();
  void BindSortCommands();
  void BindGroupCommands();
  // Checks a sort-key item while the active list has its key in its place.
  void MarkSortKey(wxUpdateUIEvent& event, int command);
  const wxFont* ListFont() const;
  void ReloadForGroups();
  // Selects the rows of the records (those listed), the caret on the first.
  void SelectRecords(const std::vector<int32_t>& ids);
  ViewCommandState CommandState() const;
  static bool FocusedEditHasSelection();
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  static void MarkMode(wxUpdateUIEvent& event, bool shown);
  void SetPreviewMode(int mode);
  void BindTrackerCommands();
  void BindColumnCommands();
  void BindPrintCommands();
  // The print wizard for this book; true when it filled the job to print.
  bool RunWizardForBook();
  // Prints the job through the framework's printer; false when nothing was
  // printed (after string 61702 when the job could not start).
  bool RunPrintJob(wxWindow* parent);
  void StartPreview();
  void ClosePrintPreview();
  // The window under the open preview hands an activation on to it.
  void OnPreviewOwnerActivated(wxActivateEvent& event);
  // Ends an outside program's print request: the book closes and the main
  // window is minimised.
  void EndPrintRequest();
  // The book window's title: the card list's name and the book's title in
  // the Card Tracker, the book's title else (the document keeps its own).
  void SetBookTitle(const wxString& title);
  void ShowTrackerTitle();
  void FollowModeInMainFrame();

  static wxMDIParentFrame* mainFrame_;
  static Services services_;

  CABListPanes panes_;
  bool cardTracker_ = false;
  // The book's title before the Card Tracker retitled the window; empty
  // outside the Card Tracker.
  wxString savedTitle_;
  int32_t rememberedId_ = 0;
  CKelvorViewWindow* window_ = nullptr;
  CABDetailView* preview_ = nullptr;
  CABNotesView* notes_ = nullptr;
  std::array<std::string, 4> statusTexts_;  // panes 1-3
  // Sort keys given before the list is filled (a stored layout), by list
  // (0 Address Browser, 1 Card Tracker); -2 none.
  int32_t pendingKeys_[2][3] = {{-2, -2, -2}, {-2, -2, -2}};
  bool fillSmartLists_ = true;
  bool resortAllowed_ = true;
  bool closed_ = false;
  // The find state: whether a Find stored its text, and that text.
  bool findTextValid_ = false;
  std::string findText_;
  SelectSettings selectSettings_;
  CViewCommands commands_;
  wxWeakRef<wxFrame> previewFrame_;
  // The jobs of the preview window's two printouts (its pages and its Print
  // button), ended when the book closes before the window goes.
  std::vector<std::weak_ptr<CEngineJob>> previewJobs_;
  CBookEditNotice::Subscription bookEdits_;

  wxDECLARE_DYNAMIC_CLASS(CKelvorView);
};
