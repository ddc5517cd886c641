#pragma once

#include <wx/dialog.h>

#include <array>
#include <string>

class AddressSheetHost;
class CABDatabase;
class CDlgAddPage;
class CSmartEntryLists;
class wxBitmapButton;
class wxButton;
class wxNotebook;
class wxBookCtrlEvent;
struct AddrRec;
struct CardMarksRec;
struct CustomLabels;
struct ProgramOptions;

// The tabbed sheet in which the user adds or edits an address. It works on
// the caller's record and card-marks buffers; New, Print, Next and Previous
// store the record in hand through the host (the book's view) and go on.
// After OK the caller stores the buffer when IsChanged() and the record has
// a name, as an edit when IsStoredBefore().
class CDlgAddSheet : public wxDialog {
 public:
  static constexpr int kPageCount = 6;
  static constexpr int kButtonGap = 5;

  CDlgAddSheet(int captionId, wxWindow* parent, int firstPage);
  // The city and state of the book's current record join the city/state
  // pairs as the sheet goes.
  ~CDlgAddSheet() override;

  void SetRecord(AddrRec* rec, CardMarksRec* marks);
  void SetStore(AddressSheetHost* host, CSmartEntryLists* lists, const ProgramOptions* options);
  void SetStoredBefore(bool stored) { storedBefore_ = stored; }
  bool IsStoredBefore() const { return storedBefore_; }
  bool IsChanged() const { return changed_; }
  bool IsValidating() const { return validate_; }
  void SetModified(int flag) { changed_ = flag != 0; }

  AddrRec* GetRecord() const { return rec_; }
  CSmartEntryLists* GetLists() const { return lists_; }
  // The book's database; null without a host.
  CABDatabase* GetDatabase() const;
  const ProgramOptions& GetOptions() const;
  // The header line of pages 2 on; false when it cannot be built.
  bool GetNameLine(std::string& text) const;

  // Stores the record in hand (after the active page saved its data);
  // with reset the buffers are then cleared for a new record. False when
  // the page refused its data or the record could not be stored: the
  // buffers are then kept as they are.
  bool StoreRecord(bool reset);
  // Copies the five custom labels into each listed record, with progress,
  // as one write to the book.
  void ApplyCustomLabelsToAll(const CustomLabels& labels);

  void ShowNeighbourPage(CDlgAddPage* from, bool next);
  // Shows the page (0-5) once the page in hand has let go of its data;
  // false, the page in hand staying, when it refuses.
  bool SelectPage(int page);
  void ShowEditCaption();
  CDlgAddPage* GetPage(int index) const { return pages_[static_cast<size_t>(index)]; }
  int GetActivePageIndex() const;
  wxNotebook* GetNotebook() const { return book_; }

  void OnNew();
  void OnPrint();
  void OnNext() { StepRecord(true); }
  void OnPrevious() { StepRecord(false); }

  // Readies the sheet for a run: the first page loads from the buffer and
  // the buttons take their states. ShowModal does this first.
  void Prepare();
  // The OK button's checks: true when the sheet may close with OK.
  bool AcceptOk();
  int ShowModal() override;

 private:
  void CreateButtons(wxSizer* sizer);
  void UpdateNavButtons();
  void StepRecord(bool next);
  bool StoreValidated(bool reset);
  void ResetBuffers();
  void ReloadShownPages();
  void ShowCaption(int stringId);
  void StartBlank();
  // The page becomes the shown one and loads from the buffer.
  void LoadShownPage(int page);
  bool ActivePageLeaves();
  void OnOk(wxCommandEvent& event);
  void OnPageChanging(wxBookCtrlEvent& event);
  void OnPageChanged(wxBookCtrlEvent& event);
  void OnCharHook(wxKeyEvent& event);
  bool HandleEnter();
  bool HandleArrow(bool backward);

  AddressSheetHost* host_ = nullptr;
  CSmartEntryLists* lists_ = nullptr;
  const ProgramOptions* options_ = nullptr;
  AddrRec* rec_ = nullptr;
  CardMarksRec* marks_ = nullptr;
  bool printing_ = false;
  bool storedBefore_ = false;
  bool validate_ = false;
  bool changed_ = false;
  int firstPage_ = 0;
  wxNotebook* book_ = nullptr;
  std::array<CDlgAddPage*, kPageCount> pages_{};
  std::array<bool, kPageCount> shown_{};
  wxButton* newButton_ = nullptr;
  wxButton* printButton_ = nullptr;
  wxBitmapButton* nextButton_ = nullptr;
  wxBitmapButton* previousButton_ = nullptr;
};
