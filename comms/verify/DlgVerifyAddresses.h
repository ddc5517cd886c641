#pragma once

#include <wx/dialog.h>

#include <memory>
#include <string>
#include <vector>

#include "comms/verify/DlgVerifyProgress.h"
#include "comms/verify/VerifyEntries.h"

class wxCheckBox;
class wxComboBox;
class wxListBox;
class wxRadioButton;
class CKelvorDoc;
class CKelvorView;

// "Address Verification" (template 408): chooses the addresses of a book's
// view to verify (all listed, those selected in its list, or those of a
// group), then runs the verification: readiness of the postal database, the
// library's run under the progress dialog, the results, and on OK the
// write-back of the verified addresses.
class CDlgVerifyAddresses : public wxDialog, public VerifyProgressOwner {
 public:
  static constexpr int kId = 408;
  static constexpr int kSecondary = 1006;
  static constexpr int kAllRadio = 1537;
  static constexpr int kGroupRadio = 1538;
  static constexpr int kGroupCombo = 1539;
  static constexpr int kList = 1684;
  static constexpr int kOptions = 4;

  enum Selection { kAll = 0, kSelected = 1, kGroup = 2 };

  CDlgVerifyAddresses(wxWindow* parent, CKelvorView& view);
  ~CDlgVerifyAddresses() override;

  void OnBegin();
  // The run after the array is filled; true when the verified addresses
  // were written back.
  bool RunVerification();
  int GetSelection() const { return selection_; }
  const CVerifyEntries* GetEntries() const { return entries_.get(); }

  // VerifyProgressOwner
  int OnVerifyStart(CDlgVerifyProgress& progress) override;
  int OnVerifyCancel() override;

 private:
  void FillList();
  void FillGroups();
  void OnListSelection();
  void SetSelection(Selection selection);
  // The rows of the selection; false (after its message) when the run stops.
  bool CollectAll(std::vector<int32_t>& ids);
  bool CollectSelected(std::vector<int32_t>& ids);
  bool CollectGroup(std::vector<int32_t>& ids);
  bool WriteBackVerified();
  CKelvorDoc* Book() const;

  CKelvorView& view_;
  int selection_ = kAll;
  std::string groupName_;
  std::unique_ptr<CVerifyEntries> entries_;
  wxListBox* list_ = nullptr;
  wxComboBox* groups_ = nullptr;
  wxRadioButton* allRadio_ = nullptr;
  wxRadioButton* groupRadio_ = nullptr;
  wxRadioButton* rowsRadio_ = nullptr;
  wxCheckBox* secondary_ = nullptr;
};
