#pragma once

#include <wx/panel.h>

#include <memory>
#include <string>
#include <vector>

#include "entry/controls/SmartFormatedEdit.h"

class CArrayMatch;
class CCCEdit1;
class CDlgAddSheet;
class wxStaticText;
struct RecDate;

// One field of an address page: its edit, label, record field, typing limit
// and the kind of edit that shows it. A completing or formatting edit takes
// the Smart Data Entry list of its field, or the list named here.
struct AddressPageField {
  enum Kind { kPlain, kCompleting, kFormatting, kDate };
  static constexpr int kListOfField = -1;
  int control;
  const char* label;
  int field;  // field id of the record
  int limit;  // characters
  Kind kind;
  CSmartFormatedEdit::Format format;
  int list = kListOfField;  // CSmartEntryLists::List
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
  // Leaving the page (another tab, New, Print, Next, Previous): the page
  // saves its data and passes its own checks.
  bool Leave();
  // The sheet's OK on the active page: its date texts are rewritten in the
  // program's date form where they parse, then the page is left.
  bool SaveOnOk();
  bool IsExchanged() const { return exchanged_; }
  virtual const char* Title() const = 0;
  // Binds the completing and formatting edits to the sheet's Smart Data
  // Entry lists, completing as the sheet's options say.
  void BindLists();

 protected:
  // The spacing between and around the controls of a page that lays out
  // its own controls.
  static constexpr int kPageGap = 6;

  // Makes the table's edits with their labels in a grid of that many
  // label-edit pairs a row, and adds the grid to the column.
  void AddFieldGrid(wxSizer* column, const AddressPageField* fields, size_t count, int pairs, int proportion);
  // Makes one field's edit (exchanged in the order the fields are made);
  // the caller places it.
  wxTextCtrl* AddField(wxWindow* parent, const AddressPageField& field);
  // Makes the state edit the companion of the city edit's pair matcher.
  void BindCompanion(int cityId, int stateId);
  // The header static showing the sheet's name line (pages 2 on).
  wxStaticText* AddHeader(wxSizer* sizer, int id);
  // The More Info buttons at the foot of the page.
  void AddMoreInfo(wxSizer* sizer, bool back, bool next);
  // A date edit of the page (rewritten on OK).
  CCCEdit1* AddDateEdit(wxWindow* parent, int id);
  // A numeric date of the record as text in the user's date order; an
  // empty text for day, month and year 0.
  static void LoadDate(wxTextCtrl& edit, const RecDate& date);
  // Parses the edit's text into date (empty: day, month and year 0); a text
  // that does not parse shows its message, takes the focus with its text
  // selected and leaves date as it was.
  static bool SaveDate(wxTextCtrl& edit, RecDate& date);
  // The id of the page's first field, which takes the focus when the record
  // has no name.
  virtual int FirstFieldId() const = 0;
  // Pages 2 and 3 feed the lists with the buffer before they read it.
  virtual bool FeedsListsFirst() const { return false; }
  // Page 6 feeds no lists.
  virtual bool FeedsLists() const { return true; }
  // Page-specific data exchanged right after the table's fields, before the
  // name check (page 5's labels and event dates).
  virtual bool ExchangeFirst(bool) { return true; }
  // Page-specific data exchanged after the name check (page 3's dates).
  virtual bool ExchangeMore(bool) { return true; }
  // What the page checks beyond its exchange before it may be left.
  virtual bool CheckOnLeave() { return true; }
  void Focus(int controlId);
  CDlgAddSheet& Sheet() const { return sheet_; }

 private:
  bool FeedLists();
  CArrayMatch* MatcherOf(int control) const;
  void OnChange(wxCommandEvent& event);

  CDlgAddSheet& sheet_;
  std::vector<const AddressPageField*> fields_;
  std::vector<CCCEdit1*> dateEdits_;
  std::vector<std::pair<int, std::unique_ptr<CArrayMatch>>> matchers_;  // by control id
  int headerId_ = 0;
  bool exchanged_ = true;
};
