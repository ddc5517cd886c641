#include "core/document/KelvorDoc.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <optional>

#include "core/record/UpdateHints.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/ABUndoDatabase.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/StoreFileNotice.h"
#include "core/ui/frame/BookFrameView.h"
#include "core/record/CommandIds.h"
#include "core/document/BookFile.h"
#include "core/document/BookPrefetch.h"
#include "core/document/KelvorHint.h"
#include "core/document/NewBookPrompt.h"
#include "entry/lists/SmartEntryLists.h"
#include "kordex/Kordex32.h"
#include "kordex/KordexVerdict.h"
#include "resources/StringIds.h"

wxIMPLEMENT_DYNAMIC_CLASS(CKelvorDoc, wxDocument);

namespace {

constexpr int kHelpTooManyBooksAtOpen = kHelpBookOpenFailed;
constexpr char kReadOnlyText[] =
    "This file is Read Only. To open this file, remove the Read Only attribute. Refer to your operating system's "
    "Read Only file instructions.";

const ProgramOptions& DefaultOptions() {
  static const ProgramOptions options;
  return options;
}

// Shows message 61379 when no further book may be opened; true then.
bool RefuseWhenTooManyBooks(int helpId) {
  if (theUtility.CanOpenAnotherBook()) return false;
  theUtility.MessageBoxId(kMsgTooManyBooks, wxOK, helpId);
  return true;
}

}  // namespace

// ---- Application hooks ---------------------------------------------------------

CKelvorDoc::AppHooks& CKelvorDoc::Hooks() {
  static AppHooks hooks;
  return hooks;
}

void CKelvorDoc::SetAppHooks(AppHooks hooks) { Hooks() = std::move(hooks); }

void CKelvorDoc::InstallBookCounter(wxDocManager* manager) {
  if (!manager) {
    theUtility.SetOpenBookCounter({});
    return;
  }
  // A document being created or opened is in the manager's list already but
  // has no file yet, so only attached books count.
  theUtility.SetOpenBookCounter([manager] {
    int count = 0;
    for (wxDocument* doc : manager->GetDocumentsVector())
      if (auto* book = dynamic_cast<CKelvorDoc*>(doc); book && book->IsAttached()) ++count;
    return count;
  });
}

// ---- Construction ----------------------------------------------------------------

CKelvorDoc::CKelvorDoc()
    : data_(std::make_unique<CKelvorDocData>(Hooks().options ? *Hooks().options : DefaultOptions())),
      smartLists_(std::make_unique<CSmartEntryLists>()) {
  BindCommands();
}

CKelvorDoc::~CKelvorDoc() {
  data_->SetDatabase(nullptr);
  if (db_) db_->CloseFile();
}

void CKelvorDoc::BindCommands() {
  const int saveAs = WxCommandId(kCmdFileSaveAs), password = WxCommandId(kCmdPassword),
            sendMail = WxCommandId(kCmdSendMail);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { SaveAsAndRetitle(); }, saveAs);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnPassword(); }, password);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnSendMail(); }, sendMail);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(IsAttached()); }, saveAs);
  // A new password is written into the book: never offered for a read-only one.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
    event.Enable(IsAttached() && !BookFile::IsReadOnly(GetBookPath()));
  }, password);
  Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(CanSendMail()); }, sendMail);
  BindOutsideCommands();
}

bool CKelvorDoc::IsAttached() const { return db_ && db_->IsOpen(); }

std::unique_ptr<CABAddressDatabase> CKelvorDoc::StartDatabase() {
  auto db = std::make_unique<CABAddressDatabase>();
  db->StartSession(true);
  return db;
}

// ---- New -----------------------------------------------------------------------------

bool CKelvorDoc::OnNewDocument() {
  if (Hooks().takeSkipNewDocument && Hooks().takeSkipNewDocument()) return false;

  NewBookPrompt* prompt = NewBookPrompt::Installed();
  std::string chosen;
  if (!prompt || !prompt->AskNewBookPath(chosen)) return false;
  if (RefuseWhenTooManyBooks(kMsgTooManyBooks)) return false;

  const std::string path = BookFile::FullPath(chosen);
  std::unique_ptr<CABAddressDatabase> db = StartDatabase();
  if (db->CreateFile(path)) {
    db_ = std::move(db);
    FinishNewBook(path);
    return true;
  }
  if (db->GetLastResult() == kordex::kFileExists)
    OfferToOpenExisting(path);
  else
    db->ShowLastError();
  return false;
}

// The existing book opens as a document of its own; this one goes.
void CKelvorDoc::OfferToOpenExisting(const std::string& path) {
  if (theUtility.MessageBoxId(kMsgOpenExisting, wxYES_NO, -1) == wxNO) return;
  if (wxDocManager* manager = GetDocumentManager()) manager->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
}

void CKelvorDoc::FinishNewBook(const std::string& path) {
  data_->SetDatabase(db_.get());
  DeleteContents();
  Modify(false);
  SetDocumentSaved(true);
  const wxString name = wxString::FromUTF8(path);
  SetFilename(name, true);
  if (wxDocManager* manager = GetDocumentManager()) manager->AddFileToHistory(name);
  data_->SetPath(path);

  theUtility.DefaultGroupNames(db_->GetGroupTable());
  db_->WriteGroups();
  theUtility.DefaultCardListNames(db_->GetCardListTable());
  db_->WriteCardLists();

  CKelvorHint hint(kHintBookLoaded);
  UpdateAllViews(nullptr, &hint);
  if (Hooks().newChosenAtStartup && Hooks().newChosenAtStartup()) return;
  if (wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr)
    main->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, WxCommandId(kCmdAddAddress)));
}

// ---- Open -----------------------------------------------------------------------------

bool CKelvorDoc::OnOpenDocument(const wxString& name) {
  wxBusyCursor wait;
  const std::string path = name.utf8_string();
  const std::string full = BookFile::FullPath(path);
  // The book may have been opened while its window was made; a refused open
  // drops it.
  std::unique_ptr<CABAddressDatabase> db = CBookPrefetch::Take(full);
  // A file that cannot be read at all is named with its cause below.
  if (!StoreFindings::NeedsSettingAside(StoreFindings::Examine(full)) && BookFile::IsReadOnly(path)) {
    theUtility.MessageBoxText(kReadOnlyText, wxOK, -1);
    return false;
  }
  data_->SetPath(full);
  LoadLayoutFor(full);
  if (RefuseWhenTooManyBooks(kHelpTooManyBooksAtOpen)) return false;

  if (!db) {
    db = StartDatabase();
    if (!OpenBook(*db, full)) return false;
  }
  db_ = std::move(db);
  FinishOpenBook();
  return true;
}

// The book goes through the store opener but is the user's own: it is never
// moved nor made here. A file that cannot be used is named with its cause
// and left as it is; a missing book, or one the engine refuses for another
// reason (a password not given), is told of as the engine tells it.
bool CKelvorDoc::OpenBook(CABAddressDatabase& db, const std::string& path) {
  const CStoreOpener::Store store{[&db](const std::string& at, bool) {
                                    return db.OpenFile(at, std::string()) ? CStoreOpener::Verdict::kSound
                                                                          : KordexVerdict::Of(db.GetLastResult());
                                  },
                                  {},
                                  [](const std::string&) { return std::string(); },
                                  {StoreMarks::kAddressBook}};
  const CStoreOpener::Outcome found = CStoreOpener::Open(path, store);
  if (found.open) return true;
  if (found.leftInPlace) {
    const char* cause = StoreFindings::Cause(found.found);
    theUtility.MessageBoxText(StoreFileNotice::Filled(kMsgBookNotUsable, {path, cause}), wxOK | wxICON_EXCLAMATION,
                              kHelpBookOpenFailed);
  } else if (found.found == StoreFinding::kMissing) {
    db.OpenFile(path, std::string());
  } else {
    db.ReportOpenFailure();
  }
  return false;
}

void CKelvorDoc::LoadLayoutFor(const std::string& path) {
  if (CABConfigFile* config = Hooks().config; config && data_->LoadLayout(*config, path)) layoutLoaded_ = true;
  data_->UseSavedBrowserSet();
}

void CKelvorDoc::FinishOpenBook() {
  data_->SetDatabase(db_.get());
  DeleteContents();
  Modify(false);
  SetDocumentSaved(true);
  CKelvorHint hint(kHintBookLoaded);
  UpdateAllViews(nullptr, &hint);
  if (theUtility.DefaultCardListNames(db_->GetCardListTable()))
    CABUtility::AllGroupsOnCardLists(db_->GetCardListTable());
  WriteCardListsIfWritable();
}

void CKelvorDoc::WriteCardListsIfWritable() {
  if (IsAttached() && !BookFile::IsReadOnly(GetBookPath())) db_->WriteCardLists();
}

// ---- Close ------------------------------------------------------------------------------

bool CKelvorDoc::OnSaveModified() {
  DocViewLink* view = data_->GetView();
  return !view || view->CommitInPlaceEdit() != 0;
}

// The framework may close a document more than once (and also after a failed
// New or Open); the book's own steps run once, for an attached book.
bool CKelvorDoc::OnCloseDocument() {
  if (IsAttached() && !closeDone_) {
    closeDone_ = true;
    CABUndoDatabase::DeleteUndoFile(GetBookPath());
    data_->SwitchColumnSet(browserMode_);
    if (browserMode_)
      data_->SaveBrowserFilter();
    else
      data_->SaveCardListFilter();
    WriteCardListsIfWritable();
    RepaintEditedRow();
  }
  return wxDocument::OnCloseDocument();
}

void CKelvorDoc::RepaintEditedRow() {
  if (BookFrameView* view = BookFrameView::Of(GetFirstView())) view->RepaintEditedRow();
}
