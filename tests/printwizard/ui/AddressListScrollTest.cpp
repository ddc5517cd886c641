// The wizard's address lists open with their selected rows in view, in a
// book with more addresses than a list shows at once.

#include <gtest/gtest.h>

#include <wx/listbox.h>

#include <cstdio>
#include <functional>

#include "printwizard/CustomPageIds.h"
#include "printwizard/OptionPageIds.h"
#include "printwizard/PrintWizardIds.h"
#include "tests/printwizard/WizardBookFixture.h"
#include "tests/printwizard/ui/WizardDriving.h"
#include "tests/support/EventPump.h"

namespace {

// Fills a book with numbered addresses, takes some of them as the browser's selection and drives
// the modal wizard to one page to look at its list. OnPage queues the driving before it calls Run,
// so the clicks happen inside the wizard's own event loop. The selection has to be set before
// OnPage, which builds the sheet. InView serves both to wait for the scroll and to judge it.
constexpr int kAddresses = 60;

// Whether the row lies within the rows the list shows.
::testing::AssertionResult InView(const wxListBox& list, int row) {
  const int top = list.GetTopItem();
  const int count = list.GetCountPerPage();
  // A list that shows all its rows at once fails as well, since it could not prove that anything
  // scrolled. With 10 rows a page and row 40 on top, rows 40 to 49 pass.
  if (count > 0 && count < static_cast<int>(list.GetCount()) && top <= row && row < top + count)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << " outside rows " << top << " to " << top + count - 1
                                       << " of " << list.GetCount();
}

class AddressListScroll : public WizardBookFixture {
 protected:
  void SetUp() override {
    WizardBookFixture::SetUp();
    for (int n = 1; n <= kAddresses; ++n) {
      char name[8];
      std::snprintf(name, sizeof name, "N%04d", n);
      Add(name);
    }
  }

  // Opens the printout's page with the browser's selection; checks its list
  // once it shows the row (the toolkit scrolls it there once it has laid the
  // list out).
  void OnPage(PrintWizardKind kind, int pageId, int listId, int shownRow,
              const std::function<void(wxListBox&)>& check) {
    CPrWizSht sheet(nullptr, &book_, false);
    sheet.CallAfter([&] {
      Choose(sheet, kind);
      // Stopping at the finish page too keeps a page that never turns up from looping forever; the
      // check below then reports it.
      do {
        Click(sheet, kIdWizardNext);
      } while (sheet.ActivePage()->GetId() != pageId && sheet.ActivePage()->GetId() != kIdFinishPage);
      EXPECT_EQ(sheet.ActivePage()->GetId(), pageId);
      if (auto* list = dynamic_cast<wxListBox*>(sheet.ActivePage()->FindWindow(listId))) {
        // The outcome of the wait is dropped here, so the check passed in has to test InView
        // again.
        PumpUntil([list, shownRow] { return static_cast<bool>(InView(*list, shownRow)); });
        check(*list);
      } else {
        ADD_FAILURE() << "no list " << listId;
      }
      // Cancel has to be reached even after a failed check, or Run would not return.
      Click(sheet, kIdWizardCancel);
    });
    sheet.Run();
  }
};

TEST_F(AddressListScroll, TheSelectedAddressesShowFromTheFirstSelectedRow) {
  struct Case {
    PrintWizardKind kind;
    int pageId;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {kWizardReport, kIdListOptionsPage, {0, 2, 4}},
      {kWizardEnvelope, kIdEnvelopeOptionsPage, {0, 2, 4}},
      {kWizardLabel, kIdLabelOptionsPage, {0, 2, 4}},
      {kWizardReport, kIdListOptionsPage, {40, 42, 44}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.pageId << ", first row " << c.rows.front());
    browser_.selected.clear();
    // Rows serve as indexes into the listed addresses; comparing the list's selections with them
    // below also confirms that the two orders agree.
    for (int row : c.rows) browser_.selected.push_back(browser_.listed[static_cast<size_t>(row)]);
    OnPage(c.kind, c.pageId, kIdAddressList, c.rows.front(), [&](wxListBox& list) {
      wxArrayInt selected;
      list.GetSelections(selected);
      EXPECT_EQ(std::vector<int>(selected.begin(), selected.end()), c.rows);
      EXPECT_TRUE(InView(list, c.rows.front()));
    });
  }
}

TEST_F(AddressListScroll, TheReturnAddressNamesShowTheChosenName) {
  browser_.selected = {browser_.listed[0], browser_.listed[2], browser_.listed[4]};
  OnPage(kWizardEnvelope, kIdReturnAddressPage, kIdReturnNames, 0, [](wxListBox& list) {
    ASSERT_EQ(list.GetSelection(), 0);
    EXPECT_TRUE(InView(list, 0));
  });
}

}  // namespace
