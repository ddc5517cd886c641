#pragma once

#include <wx/panel.h>

#include <memory>
#include <string>
#include <vector>

#include "entry/controls/SmartFormatedEdit.h"

class CArrayMatch;
class CDlgAddSheet;
class wxFlexGridSizer;
class wxStaticText;

// One field of an address page: its edit, label, record field, typing limit
// and the kind of edit that shows it.
struct AddressPageField {
  enum Kind { kPlain, kCompleting, kFormatting };
  int control;
  const char* label;
  int field;  // field id of the record
  int limit;  // characters
  Kind kind;
  CSmartFormatedEdit::Format format;
};

// What every page of the add/edit sheet shares: its edits made from a
// table, the data exchange with the sheet's record buffer (the fields in
// table order, the name check while the sheet stores, the Smart Data Entry
// lists fed on saving) and the report of changes to the sheet once the
// page has exchanged its data.
class CDlgAddPage : public wxPanel {
 public:
  CDlgAddPage(wxWindow* parent, CDlgAddSheet& sheet);
  ~CDlgAddPage() override;

  // The exchange in either direction; false (a message shown, the focus on
  // the offending control) when the page refuses its data.
  bool Exchange(bool save);
  bool IsExchanged() const { return exchanged_; }
  virtual const char* Title() const = 0;

 protected:
  // Makes the table's edits in a two-column grid, binding the completing
  // and formatting edits to the book's lists.
  void AddFields(wxWindow* parent, wxFlexGridSizer* grid, const AddressPageField* fields, size_t count);
  // Makes the state edit the companion of the city edit's pair matcher.
  void BindCompanion(int cityId, int stateId);
  // The header static showing the sheet's name line (pages 2 on).
  wxStaticText* AddHeader(wxSizer* sizer, int id);
  // The More Info buttons at the foot of the page.
  void AddMoreInfo(wxSizer* sizer, bool back, bool next);
  // The id of the page's first field, which takes the focus when the record
  // has no name.
  virtual int FirstFieldId() const = 0;
  // Pages 2 and 3 feed the lists with the buffer before they read it.
  virtual bool FeedsListsFirst() const { return false; }
  // Page-specific fields exchanged after the table's (page 3's dates).
  virtual bool ExchangeMore(bool) { return true; }
  void Focus(int controlId);
  CDlgAddSheet& Sheet() const { return sheet_; }

 private:
  bool FeedLists();
  void OnChange(wxCommandEvent& event);

  CDlgAddSheet& sheet_;
  std::vector<const AddressPageField*> fields_;
  std::vector<std::pair<int, std::unique_ptr<CArrayMatch>>> matchers_;  // by control id
  int headerId_ = 0;
  bool exchanged_ = true;
};
