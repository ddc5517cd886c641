#pragma once

#include <wx/dialog.h>

#include <array>
#include <memory>
#include <string>

#include "core/record/AddrRec.h"

class CABDatabase;
class CGroupListEditor;
class wxListBox;

// "Group Setup": adds, renames and deletes the book's named groups (at most
// 100; names compared without regard to letter case). Afterwards the caller
// reads which group slots were deleted while it ran.
class CDlgGroupSetup : public wxDialog {
 public:
  static constexpr int kId = 107;
  static constexpr int kIdList = 1073;
  static constexpr int kIdNew = 691;
  static constexpr int kIdDelete = 905;
  static constexpr int kIdRename = 906;
  static constexpr int kIdHelp = 907;
  // The help id of the delete question.
  static constexpr int kDeleteQuestionHelp = 427;

  // offset: stand 70 pixels right and 42 down of the centre (opened from
  // another dialog).
  CDlgGroupSetup(wxWindow* parent, CABDatabase& db, bool offset = false);
  ~CDlgGroupSetup() override;

  bool WasDeleted(int slot) const { return deleted_[static_cast<size_t>(slot)]; }

  void OnNew();
  void OnRename();
  void OnDelete();

 private:
  wxListBox* list_;
  std::unique_ptr<CGroupListEditor> editor_;
  std::array<bool, kGroupCount> deleted_{};
};
