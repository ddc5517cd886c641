#pragma once

#include "entry/controls/WizardSheet.h"

class CABDatabase;
class CStartWizFinish;
class CStartWizPg1;
class CStartWizPg2;
class CStartWizPg3;
class CStartWizPg4;
class CStartWizColumnPage;
class CStartWizPg6;
class CStartWizPg7;

// The Options Wizard's steps over one book: custom fields, custom phones,
// the book's groups, options, column order, preview layout, card lists and
// the last page.
// The samples of the preview step follow the program's current name order.
// Left and Right move the focus round Help, Cancel and Next (or Finish).
class CStartWizSheet : public CWizardSheet {
 public:
  CStartWizSheet(wxWindow* parent, CABDatabase* database, bool lastFirst);

  CStartWizPg1& Fields() const { return *fields_; }
  CStartWizPg2& Phones() const { return *phones_; }
  CStartWizPg3& Groups() const { return *groups_; }
  CStartWizPg4& Options() const { return *options_; }
  CStartWizColumnPage& Columns() const { return *columns_; }
  CStartWizPg6& Preview() const { return *preview_; }
  CStartWizPg7& CardLists() const { return *cardLists_; }
  CStartWizFinish& Finish() const { return *finish_; }

 private:
  void OnCharHook(wxKeyEvent& event);

  CStartWizPg1* fields_;
  CStartWizPg2* phones_;
  CStartWizPg3* groups_;
  CStartWizPg4* options_;
  CStartWizColumnPage* columns_;
  CStartWizPg6* preview_;
  CStartWizPg7* cardLists_;
  CStartWizFinish* finish_;
};
