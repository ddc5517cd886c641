#pragma once

#include "core/store/ABProgramSettings.h"

class CABDatabase;
class CKelvorDocData;
class CStartWizSheet;
class wxEvtHandler;
class wxWindow;

// The Options Wizard over one book, run by the view's command: asks first
// (and keeps whether to ask at the next start; once the wizard is finished
// it is not asked at start-up again), then walks the steps; Finish
// writes the book's card-list names, selects the preview layout through the
// view, takes the labels and options into the program's and tells the open
// books (hint 2 when the name order or row shading changed, then hint 7).
class COptionsWizard {
 public:
  // The profile value that asks for the wizard at start-up.
  static constexpr const char* kSection = "StartupWiz";
  static constexpr const char* kShowKey = "ShowStartupWiz";

  // view receives the preview command; previewMode is its current one.
  COptionsWizard(wxWindow* parent, CABDatabase* database, wxEvtHandler* view, int previewMode,
                 ProgramOptions& options, bool& welcome);

  // The book whose Address Browser columns step 5 orders; without one the
  // step shows no columns and stores none.
  void SetDocumentData(CKelvorDocData* data) { data_ = data; }

  // True when the wizard ran to Finish.
  bool Run();

  // What the wizard does once its question was answered with Yes; the
  // caller runs the sheet (tests drive it) and Apply takes its values.
  void Prepare(CStartWizSheet& sheet) const;
  void Apply(const CStartWizSheet& sheet);

 private:
  wxWindow* parent_;
  CABDatabase* database_;
  wxEvtHandler* view_;
  int previewMode_;
  ProgramOptions& options_;
  bool& welcome_;
  CKelvorDocData* data_ = nullptr;
};
