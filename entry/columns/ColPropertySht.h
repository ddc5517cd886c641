#pragma once

#include <wx/propdlg.h>

class CColPropPage;
class CKelvorDocData;

// "Setup Columns": the column-order pages of the book's two column sets,
// the Address Browser's and the Card Tracker's. OK stores the set of every
// page the user opened; a page never opened leaves its set as it was.
class CColPropertySht : public wxPropertySheetDialog {
 public:
  static constexpr int kIdHelp = wxID_HELP;

  CColPropertySht(wxWindow* parent, CKelvorDocData& data);

  // Runs the sheet on the book's column sets; true after OK.
  static bool RunSetupColumns(wxWindow* parent, CKelvorDocData& data);

  CColPropPage* GetPage(bool browserSet) const { return browserSet ? browser_ : tracker_; }
  // Whether the page was shown (its set is stored on OK).
  bool WasOpened(bool browserSet) const { return browserSet ? browserOpened_ : trackerOpened_; }

 private:
  void NotePageShown();
  void OnOK(wxCommandEvent& event);
  void OnHelp(wxCommandEvent& event);

  CColPropPage* browser_;
  CColPropPage* tracker_;
  bool browserOpened_ = false;
  bool trackerOpened_ = false;
};
