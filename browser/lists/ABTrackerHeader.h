#pragma once

#include "browser/lists/ABColumnHeader.h"

// The column header of the Card Tracker list: the name column offers the
// address-field menu, every other column the year menu. Its first menu shows
// a notice on duplicate headings, once per header.
class CABTrackerHeader : public CABColumnHeader {
 public:
  static constexpr const char* kDuplicateNotice =
      "Notice: If you set up more than one column with the same heading and then mark a box in one of the columns, "
      "you need to double-check that the duplicate columns match.";

  CABTrackerHeader(wxWindow* parent, const AddressListSources& sources) : CABColumnHeader(parent, sources) {}

  bool WasNoticeShown() const { return noticeShown_; }

 protected:
  std::unique_ptr<wxMenu> MakeMenu(int column, bool withLabels) const override;
  void BeforeMenu() override;

 private:
  bool noticeShown_ = false;
};
