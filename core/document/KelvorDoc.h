#pragma once

#include <wx/docview.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/record/AddrRec.h"
#include "core/store/DocViewLink.h"
#include "core/store/KelvorDocData.h"

class CABAddressDatabase;
class CABConfigFile;
class CABDatabase;
class CSmartEntryLists;
struct ProgramOptions;

// One open address book. The book keeps no data of its own to be saved:
// every change goes straight to the book's file through the database object,
// so New creates the file at once, Open attaches the database object to the
// file, Save As copies the file and goes on with the copy, and closing asks
// nothing. The document owns the database object, the data services
// (column sets, filters, field texts) and the book's Smart Data Entry lists.
//
// Views are any wxView; what the document asks of the book's main view (the
// in-place row edit, repainting) goes through the DocViewLink that the view
// installs on GetData().
class CKelvorDoc : public wxDocument {
 public:
  // The program that opens the user's mail program (xdg-utils).
  static constexpr const char* kMailProgram = "xdg-email";
  // What starting the mail program came to.
  enum class MailLaunch { kStarted, kMissing, kFailed };
  // Starts the mail program with the argument vector (argv[0] is the
  // program's name, looked up on PATH).
  using MailLauncher = std::function<MailLaunch(const std::vector<std::string>& argv)>;

  // What the document asks of the application. Each may be left empty.
  struct AppHooks {
    // The program options (the data services read the labels and the name
    // order from them); defaults when null. Must outlive every document.
    const ProgramOptions* options = nullptr;
    // "ab6.cfg", where the per-book layouts are kept; none when null.
    CABConfigFile* config = nullptr;
    // True once (and then cleared) when the next New must be refused: an
    // embedded or automation start.
    std::function<bool()> takeSkipNewDocument;
    // True when New was chosen in the welcome loop at start-up (Add Address
    // is then started by the application, not by the new book).
    std::function<bool()> newChosenAtStartup;
    // The Save As file prompt: the proposed path in, the chosen one out;
    // false when cancelled. titleId is the caption's string id.
    std::function<bool(wxString& path, int titleId, CKelvorDoc& doc)> promptFileName;
    // Starts the mail program (default: wxExecute, never through a shell).
    MailLauncher launchMail;
  };
  static void SetAppHooks(AppHooks hooks);
  static AppHooks& Hooks();

  // Counts the books attached to a file in the manager's documents as the
  // open books of theUtility.CanOpenAnotherBook (null: stop counting).
  static void InstallBookCounter(wxDocManager* manager);

  CKelvorDoc();
  ~CKelvorDoc() override;

  // ---- Life cycle (the framework calls these) ------------------------------
  bool OnNewDocument() override;
  bool OnOpenDocument(const wxString& path) override;
  // Copies the book's file to path and goes on with the copy; the old file
  // is reopened when that fails.
  bool OnSaveDocument(const wxString& path) override;
  bool OnCloseDocument() override;
  // Only commits an open in-place edit; the user is never asked to save.
  bool OnSaveModified() override;
  bool SaveAs() override { return DoSave(wxString(), true); }

  // Saves under path, or under a name the user picks when path is empty;
  // replace makes the copy the book the document shows.
  bool DoSave(const wxString& path, bool replace);
  // Save As: 0 when the in-place edit must stay open, else 1 after the
  // title was set to the book's full path.
  int SaveAsAndRetitle();
  // Writes the addresses of the first view's active list, in list order, as
  // a web page at path; false (after a message) when it cannot be written.
  bool SaveAsHtml(const std::string& path);

  // ---- Commands ---------------------------------------------------------------
  void OnPassword();
  void OnSendMail();
  // True when the mail program can be found.
  static bool CanSendMail();
  // Starts the mail program through the hook, or wxExecute without one.
  static MailLaunch LaunchMail(const std::vector<std::string>& argv);
  // A new message in the mail program to the selected people: E-Mail 1, or
  // the one the user picks when both are filled.
  void OnAddressEmail();
  // Opens the current record's home page in the browser (web pages only).
  void OnDisplayHomePage();
  bool HasHomePage() const;

  // ---- Card lists and merging -------------------------------------------------
  // Without claim: the 0-based index of the card list of that name (letter
  // case ignored). With claim: the first list still empty or named by its
  // default takes the name and the lists are written; its 1-based number.
  // -1 when no list qualifies.
  int FindCardList(const std::string& name, bool claim);
  // Adds to this book every group of the other table that this book lacks.
  void MergeGroupNames(const GroupNameTable& own, const GroupNameTable& other);
  // Moves the memberships of own's current record, which still carries the
  // other book's group numbers, to own's numbering of the same names.
  static void RemapGroupMembers(CABDatabase& own, CABDatabase& other);

  // ---- State ---------------------------------------------------------------
  CABAddressDatabase* GetDatabase() const { return db_.get(); }
  CKelvorDocData& GetData() { return *data_; }
  CSmartEntryLists& GetSmartEntryLists() { return *smartLists_; }
  // The book's full path (the framework's file name follows it).
  const std::string& GetBookPath() const { return data_->GetPath(); }
  bool IsAttached() const;
  bool IsBrowserMode() const { return browserMode_; }
  void SetBrowserMode(bool browser) { browserMode_ = browser; }
  bool IsLayoutLoaded() const { return layoutLoaded_; }

 private:
  void BindCommands();
  void BindOutsideCommands();
  // The recipients of Address E-Mail; false when the user cancelled.
  bool CollectRecipients(const std::vector<int32_t>& ids, std::vector<std::string>& recipients);
  // A new database object with its session and tables; null on failure.
  static std::unique_ptr<CABAddressDatabase> StartDatabase();
  void OfferToOpenExisting(const std::string& path);
  void FinishNewBook(const std::string& path);
  // Opens the book at path into db through the store opener; false, after
  // telling the user why, when it cannot be opened.
  static bool OpenBook(CABAddressDatabase& db, const std::string& path);
  void LoadLayoutFor(const std::string& path);
  void FinishOpenBook();
  void WriteCardListsIfWritable();
  void RepaintEditedRow();

  // Save As steps.
  bool PromptForPath(wxString& path, bool replace);
  std::string ListedAddressesText(const std::vector<int32_t>& ids);
  wxString ProposedName(bool replace) const;
  wxString BookFilter() const;
  void DeleteFailedCopy(const std::string& path) const;
  bool RefuseCopyOntoBook(const std::string& path) const;

  std::unique_ptr<CABAddressDatabase> db_;
  std::unique_ptr<CKelvorDocData> data_;
  std::unique_ptr<CSmartEntryLists> smartLists_;
  bool browserMode_ = true;
  bool layoutLoaded_ = false;
  bool closeDone_ = false;

  wxDECLARE_DYNAMIC_CLASS(CKelvorDoc);
};
