#pragma once

#include "entry/sheet/DlgAddPage.h"

class CABDatabase;
class CGroupMemberList;

// Page 6 "Groups/Notes": the record's group memberships as a tick list, with
// Group Setup at hand, and the record's note.
class CDlgAddPage6 : public CDlgAddPage {
 public:
  // The note takes at most this many characters.
  static constexpr long kNoteLimit = 22528;

  CDlgAddPage6(wxWindow* parent, CDlgAddSheet& sheet);
  const char* Title() const override { return "Groups/Notes"; }

  // Group Setup over the book's groups; the record leaves the groups that
  // were deleted there, and the list is made again.
  virtual void GroupSetup();
  virtual void FillGroupList(bool scroll);
  virtual void SaveGroups();

 private:
  int FirstFieldId() const override;
  bool FeedsLists() const override { return false; }
  bool ExchangeMore(bool save) override;
  CABDatabase* Database() const;

  CGroupMemberList* groups_ = nullptr;
};
