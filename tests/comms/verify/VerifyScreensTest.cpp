#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include <algorithm>

#include "tests/comms/verify/VerifyScreensFixture.h"

namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Ann is matched with ZIP+4; the organisation's "10 Oak" fits two streets;
// Bo's road has no ZIP+4 codes; Cy's street is not there; Di's apartment is
// in her second line.
const std::vector<BookAddress> kBook = {
    {"Ann", "Lee", "", "12 Main Street", "", "Anytown", "NY", "12345-6789", "", "", "", "", true},
    {"", "", "Oak Traders", "10 Oak", "", "Anytown", "NY", "12345", "", "", "", "", false},
    {"Bo", "Kim", "", "5 Rural Road", "", "Anytown", "NY", "12345-1111", "", "", "", "", true},
    {"Cy", "Dunn", "", "99 Pine St", "", "Anytown", "NY", "12345", "", "", "", "", false},
    {"Di", "Ross", "", "500 Elm St", "Apt 12", "Anytown", "NY", "", "", "", "", "", false},
};
enum { kAnn, kOak, kBo, kCy, kDi };

}  // namespace

// The whole address of each matched entry is written back (CASS/Option 0);
// the others are listed with their reasons and left alone.
TEST_F(VerifyScreensTest, MatchedAddressesAreWrittenBackAndTheRestListed) {
  const std::vector<int32_t> ids = OpenBook(kBook);
  Profile::Get().WriteInt(CassSettings::kSection, CassSettings::kOption, 0);
  VerifyScript script;
  Begin();
  EXPECT_EQ(script.progressShown, 1);
  EXPECT_EQ(script.total, "5");
  EXPECT_EQ(script.updated, "3");
  EXPECT_TRUE(Has(script.resultLines, "Oak Traders, 10 Oak, Anytown, NY 12345")) << script.resultLines.size();
  EXPECT_TRUE(Has(script.resultLines, "  Reason: Multiple Matches Returned"));
  EXPECT_TRUE(Has(script.resultLines, "Cy Dunn, 99 Pine St, Anytown, NY 12345"));
  EXPECT_TRUE(Has(script.resultLines, "  Reason: Address Not Found"));
  EXPECT_EQ(script.resultLines.size(), 4u);
  EXPECT_TRUE(script.messages.empty());

  EXPECT_EQ(Field(ids[kAnn], kFieldAddressLine1), "12 MAIN ST");
  EXPECT_EQ(Field(ids[kAnn], kFieldCity), "ANYTOWN");
  EXPECT_EQ(Field(ids[kAnn], kFieldZip), "12345-1002");
  EXPECT_EQ(Field(ids[kAnn], kFieldFirstName), "Ann");
  EXPECT_EQ(Field(ids[kOak], kFieldAddressLine1), "10 Oak");
  EXPECT_EQ(Field(ids[kOak], kFieldOrganization), "Oak Traders");
  // A match without ZIP+4 keeps the 5-digit ZIP code (it was emptied before).
  EXPECT_EQ(Field(ids[kBo], kFieldAddressLine1), "5 RURAL RD");
  EXPECT_EQ(Field(ids[kBo], kFieldZip), "12345");
  EXPECT_EQ(Field(ids[kCy], kFieldAddressLine1), "99 Pine St");
  EXPECT_EQ(Field(ids[kCy], kFieldLastName), "Dunn");
  // Line 1 took the apartment over from line 2, which is emptied: the unit
  // is not printed twice.
  EXPECT_EQ(Field(ids[kDi], kFieldAddressLine1), "500 ELM ST APT 12");
  EXPECT_EQ(Field(ids[kDi], kFieldAddressLine2), "");
  EXPECT_EQ(Field(ids[kDi], kFieldZip), "12345-3012");
}

// Line 2 goes only where the answer's line 1 took it over, in the primary
// and the secondary address: not with the ZIP code only, and not for an
// address that was not matched.
TEST_F(VerifyScreensTest, TheSecondLineGoesOnlyWhereLineOneTookItOver) {
  struct Case {
    int option;
    const char* line1;
    const char* line2;
  };
  for (const Case& c : {Case{0, "500 ELM ST APT 12", ""}, Case{1, "500 Elm St", "Apt 12"}}) {
    TempHome home;
    book_ = home.Path("Verify.AB2");
    CMorluxLibrary::SetFolders({KV_MORLUX_DIR});
    Profile::Get().WriteString(CassSettings::kSection, CassSettings::kDatabase, KV_AMS_FIXTURE_DB);
    Profile::Get().WriteInt(CassSettings::kSection, CassSettings::kOption, c.option);
    BookAddress di = kBook[kDi];
    di.secondLine1 = "500 Elm St";
    di.secondCity = "Anytown";
    di.secondState = "NY";
    BookAddress cy = kBook[kCy];
    cy.line2 = "Apt 3";
    const std::vector<int32_t> ids = OpenBook({di, cy});
    CABDatabase* db = doc_->GetDatabase();
    ASSERT_TRUE(db->GotoRecord(ids[0]));
    db->SetField(kFieldSecondAddressLine2, "Apt 12");
    ASSERT_TRUE(db->UpdateRecord());
    VerifyScript script;
    Begin([](CDlgVerifyAddresses& dialog) {
      dynamic_cast<wxCheckBox*>(dialog.FindWindow(CDlgVerifyAddresses::kSecondary))->SetValue(true);
    });
    EXPECT_EQ(script.updated, "2") << c.option;
    for (const auto& [line1, line2] : {std::pair{kFieldAddressLine1, kFieldAddressLine2},
                                       std::pair{kFieldSecondAddressLine1, kFieldSecondAddressLine2}}) {
      EXPECT_EQ(Field(ids[0], line1), c.line1) << c.option;
      EXPECT_EQ(Field(ids[0], line2), c.line2) << c.option;
    }
    EXPECT_EQ(Field(ids[0], kFieldZip), "12345-3012") << c.option;
    EXPECT_EQ(Field(ids[1], kFieldAddressLine2), "Apt 3") << c.option;
    manager_.CloseDocuments(true);
  }
}

// CASS/Option 1 changes only the ZIP code; a value other than 0 and 1
// changes the whole address.
TEST_F(VerifyScreensTest, TheOptionDecidesWhatIsWritten) {
  for (const auto& [option, line1] : {std::pair{1, "12 Main Street"}, std::pair{7, "12 MAIN ST"}}) {
    TempHome home;
    book_ = home.Path("Verify.AB2");
    CMorluxLibrary::SetFolders({KV_MORLUX_DIR});
    Profile::Get().WriteString(CassSettings::kSection, CassSettings::kDatabase, KV_AMS_FIXTURE_DB);
    Profile::Get().WriteInt(CassSettings::kSection, CassSettings::kOption, option);
    const std::vector<int32_t> ids = OpenBook({kBook[kAnn]});
    VerifyScript script;
    Begin();
    EXPECT_EQ(Field(ids[0], kFieldZip), "12345-1002") << option;
    EXPECT_EQ(Field(ids[0], kFieldAddressLine1), line1) << option;
    EXPECT_EQ(Field(ids[0], kFieldCity), option == 1 ? "Anytown" : "ANYTOWN") << option;
    manager_.CloseDocuments(true);
  }
}

TEST_F(VerifyScreensTest, CancelInTheResultsWritesNothing) {
  const std::vector<int32_t> ids = OpenBook(kBook);
  VerifyScript script;
  script.resultsAnswer = wxID_CANCEL;
  Begin();
  EXPECT_EQ(script.total, "5");
  EXPECT_EQ(Field(ids[kAnn], kFieldZip), "12345-6789");
}

// With CASS/Second every record gives two entries; an empty secondary
// address is sent and reported like any other.
TEST_F(VerifyScreensTest, TheSecondaryAddressGivesASecondEntry) {
  std::vector<BookAddress> book = {kBook[kAnn], kBook[kCy]};
  book[0].secondLine1 = "150 Main";
  book[0].secondCity = "Anytown";
  book[0].secondState = "NY";
  book[0].secondZip = "12345-0000";
  const std::vector<int32_t> ids = OpenBook(book);
  Profile::Get().WriteInt(CassSettings::kSection, CassSettings::kOption, 0);
  VerifyScript script;
  Begin([](CDlgVerifyAddresses& dialog) {
    dynamic_cast<wxCheckBox*>(dialog.FindWindow(CDlgVerifyAddresses::kSecondary))->SetValue(true);
  });
  EXPECT_EQ(script.total, "4");
  EXPECT_EQ(script.updated, "2");
  EXPECT_TRUE(Has(script.resultLines, "Cy Dunn"));
  EXPECT_TRUE(Has(script.resultLines, "  Reason: Insufficient/Incorrect Data"));
  EXPECT_EQ(Profile::Get().GetInt(CassSettings::kSection, CassSettings::kSecond, 0), 1);
  EXPECT_EQ(Field(ids[0], kFieldSecondAddressLine1), "150 MAIN ST");
  EXPECT_EQ(Field(ids[0], kFieldSecondZip), "12345-1003");
  EXPECT_EQ(Field(ids[0], kFieldZip), "12345-1002");
}

TEST_F(VerifyScreensTest, OnlyTheRowsSelectedOrTheGroupAreVerified) {
  const std::vector<int32_t> ids = OpenBook(kBook);
  {
    VerifyScript script;
    Begin([](CDlgVerifyAddresses& dialog) {
      dynamic_cast<wxRadioButton*>(dialog.FindWindow(CDlgVerifyAddresses::kGroupRadio))->SetValue(true);
      wxCommandEvent choose(wxEVT_RADIOBUTTON, CDlgVerifyAddresses::kGroupRadio);
      dialog.FindWindow(CDlgVerifyAddresses::kGroupRadio)->ProcessWindowEvent(choose);
      EXPECT_EQ(dialog.GetSelection(), CDlgVerifyAddresses::kGroup);
    });
    EXPECT_EQ(script.total, "2");  // Ann and Bo
    EXPECT_EQ(Profile::Get().GetInt(CassSettings::kSection, CassSettings::kSelection, -1), 2);
  }
  VerifyScript script;
  Begin([&](CDlgVerifyAddresses& dialog) {
    auto* list = dynamic_cast<wxListBox*>(dialog.FindWindow(CDlgVerifyAddresses::kList));
    list->SetSelection(1);
    wxCommandEvent select(wxEVT_LISTBOX, CDlgVerifyAddresses::kList);
    select.SetEventObject(list);
    list->ProcessWindowEvent(select);
    EXPECT_EQ(dialog.GetSelection(), CDlgVerifyAddresses::kSelected);
    EXPECT_EQ(view_->GetSelectedRecordIds(), std::vector<int32_t>{view_->GetListedRecordIds()[1]});
  });
  EXPECT_EQ(script.total, "1");
}

// Without a database the run stops at "AMS CD-ROM Required" with its text.
TEST_F(VerifyScreensTest, WithoutADatabaseTheRunAsksForIt) {
  const std::vector<int32_t> ids = OpenBook(kBook);
  Profile::Get().WriteString(CassSettings::kSection, CassSettings::kDatabase, "");
  VerifyScript script;
  Begin();
  ASSERT_EQ(script.amsTexts.size(), 1u);
  EXPECT_EQ(script.amsTexts[0].rfind("The USPS ZIP+4 address database (AMS CD-ROM) is not installed.", 0), 0u);
  EXPECT_EQ(script.progressShown, 0);
  EXPECT_EQ(Field(ids[kAnn], kFieldZip), "12345-6789");

  // OK asks again: an expired database says so.
  Profile::Get().WriteString(CassSettings::kSection, CassSettings::kDatabase, KV_AMS_EXPIRED_DB);
  VerifyScript again;
  Begin();
  ASSERT_EQ(again.amsTexts.size(), 1u);
  EXPECT_EQ(again.amsTexts[0].rfind("The USPS ZIP+4 address database (AMS CD-ROM) has expired.", 0), 0u);
}

// Setup chooses the database file: the library checks it; an expired one
// is refused with the reason and nothing is stored; a ready one is stored
// and the run goes on.
TEST_F(VerifyScreensTest, SetupChoosesTheDatabaseFile) {
  const std::vector<int32_t> ids = OpenBook({kBook[kAnn]});
  Profile::Get().WriteString(CassSettings::kSection, CassSettings::kDatabase, "");
  VerifyScript script;
  script.setupChoices = {KV_AMS_EXPIRED_DB, KV_AMS_FIXTURE_DB};
  Begin();
  ASSERT_EQ(script.amsTexts.size(), 1u);
  EXPECT_NE(script.amsTexts[0].find("click Setup to choose its file"), std::string::npos) << script.amsTexts[0];
  EXPECT_EQ(script.chosen, 2u);
  ASSERT_EQ(script.messages.size(), 1u) << script.messages.front() << "|" << script.messages.back();
  EXPECT_EQ(script.messages[0].rfind(std::string("This file cannot be used as the USPS ZIP+4 address database:\n\n") +
                                         KV_AMS_EXPIRED_DB + "\n\nThe USPS ZIP+4 address database (AMS CD-ROM) has expired.",
                                     0),
            0u)
      << script.messages[0];
  EXPECT_EQ(script.progressShown, 1);
  EXPECT_EQ(Field(ids[0], kFieldZip), "12345-1002");
  Profile::Reset();
  EXPECT_EQ(Profile::Get().GetString(CassSettings::kSection, CassSettings::kDatabase, ""), KV_AMS_FIXTURE_DB);
}

// An empty book has nothing to verify.
TEST_F(VerifyScreensTest, AnEmptyListIsToldSo) {
  OpenBook({});
  VerifyScript script;
  Begin();
  EXPECT_EQ(script.messages, std::vector<std::string>{"No addresses selected to verify."});
}

TEST_F(VerifyScreensTest, AGroupWithoutAddressesIsToldSo) {
  OpenBook({kBook[kCy]});
  VerifyScript script;
  Begin([](CDlgVerifyAddresses& dialog) {
    wxCommandEvent choose(wxEVT_RADIOBUTTON, CDlgVerifyAddresses::kGroupRadio);
    dialog.FindWindow(CDlgVerifyAddresses::kGroupRadio)->ProcessWindowEvent(choose);
  });
  EXPECT_EQ(script.messages, std::vector<std::string>{"No addresses exist in group selected."});
  EXPECT_EQ(script.progressShown, 0);
}
