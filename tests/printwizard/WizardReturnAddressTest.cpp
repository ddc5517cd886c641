// The Return Address page's values without windows: the return text
// composed from an address (its name, else organisation, else job title,
// and the address that applies today), the records it is kept in and the
// graphic proposed when none is chosen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/services/Clock.h"
#include "platform/Profile.h"
#include "platform/ProgramFolders.h"
#include "printwizard/WizardReturnAddress.h"
#include "tests/printwizard/WizardBookFixture.h"
#include "tests/support/LocalMoment.h"

namespace {

// The fields of an address that the return text may use.
struct Address {
  const char* first = "";
  const char* last = "";
  const char* spouse = "";
  const char* organization = "";
  const char* job = "";
  const char* line1 = "";
  const char* line2 = "";
  const char* city = "";
  const char* state = "";
  const char* zip = "";
  const char* country = "";
  const char* secondLine1 = "";
  const char* secondCity = "";
  const char* secondState = "";
  const char* secondZip = "";
  int16_t addressToUse = 0;  // 0 primary, 1 secondary, 2 secondary between the dates
};

class WizardReturnAddress : public WizardBookFixture {
 protected:
  int32_t AddAddress(const Address& a) {
    EXPECT_TRUE(db_.BlankRecord());
    const struct {
      int field;
      const char* text;
    } fields[] = {{kFieldFirstName, a.first},         {kFieldLastName, a.last},
                  {kFieldSpouseFirstName, a.spouse},  {kFieldOrganization, a.organization},
                  {kFieldJobTitle, a.job},            {kFieldAddressLine1, a.line1},
                  {kFieldAddressLine2, a.line2},      {kFieldCity, a.city},
                  {kFieldState, a.state},             {kFieldZip, a.zip},
                  {kFieldCountry, a.country},         {kFieldSecondAddressLine1, a.secondLine1},
                  {kFieldSecondCity, a.secondCity},   {kFieldSecondState, a.secondState},
                  {kFieldSecondZip, a.secondZip}};
    for (const auto& f : fields) db_.SetField(f.field, f.text);
    AddrRec* rec = db_.GetCurrent();
    rec->addressToUse = a.addressToUse;
    // Away from 1 June to 31 August.
    rec->secStart = {1, 6, 2026};
    rec->secEnd = {31, 8, 2026};
    EXPECT_TRUE(db_.AddRecord());
    return db_.GetCurrent()->id;
  }
};

TEST_F(WizardReturnAddress, TheTextIsComposedFromTheAddressThatAppliesToday) {
  Clock::Fixed summer(LocalMoment(2026, 7, 15, 12));
  const Address home{.first = "John", .last = "Smith", .spouse = "Mary", .organization = "Acme",
                     .line1 = "12 Main St", .line2 = "Apt 4", .city = "Springfield", .state = "IL",
                     .zip = "62701", .country = "USA", .secondLine1 = "9 Lake Rd", .secondCity = "Duluth",
                     .secondState = "MN", .secondZip = "55802"};
  const struct {
    const char* what;
    Address address;
    const char* text;
  } cases[] = {
      {"the couple at home; line 2 left out", home, "John & Mary Smith\n12 Main St\nSpringfield, IL  62701\nUSA"},
      {"the secondary address", {.first = "Ann", .last = "Lee", .line1 = "1 Elm", .city = "Salem", .secondLine1 = "9 Lake Rd",
                                 .secondCity = "Duluth", .secondState = "MN", .secondZip = "55802", .addressToUse = 1},
       "Ann Lee\n9 Lake Rd\nDuluth, MN  55802"},
      {"the secondary address between its dates", [&] { Address a = home; a.addressToUse = 2; return a; }(),
       "John & Mary Smith\n9 Lake Rd\nDuluth, MN  55802"},
      {"no names: the organisation", {.organization = "Acme Tools", .job = "Clerk", .city = "Salem", .state = "OR"},
       "Acme Tools\nSalem, OR"},
      {"no names, no organisation: the job title", {.job = "Clerk", .line1 = "1 Elm", .zip = "97301"},
       "Clerk\n1 Elm\n  97301"},
      {"a ZIP of two blanks is left out", {.last = "Ng", .city = "Salem", .state = "OR", .zip = "  ", .country = "US"},
       "Ng\nSalem, OR\nUS"},
      {"nothing at all", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t id = AddAddress(c.address);
    EXPECT_EQ(ComposeReturnAddress(book_, id), c.text);
  }
}

TEST_F(WizardReturnAddress, OutsideItsDatesThePrimaryAddressApplies) {
  Clock::Fixed winter(LocalMoment(2026, 12, 10, 12));
  const int32_t id = AddAddress({.last = "Smith", .line1 = "12 Main St", .secondLine1 = "9 Lake Rd", .addressToUse = 2});
  EXPECT_EQ(ComposeReturnAddress(book_, id), "Smith\n12 Main St");
}

TEST_F(WizardReturnAddress, ARecordGoneFromTheBookComposesNothing) {
  const int32_t id = AddAddress({.last = "Smith"});
  EXPECT_EQ(ComposeReturnAddress(book_, id + 1000), "");
}

// Envelopes keep the text, its flag, the graphic and its flag; return labels
// always print their text and keep no flag for it.
TEST_F(WizardReturnAddress, EnvelopesAndReturnLabelsKeepTheirOwnFields) {
  const ReturnAddressOptions options{"Me\nHere", 0, "/pics/logo.wmf", 1};
  EnvelopeSettingsFields envelope;
  StoreReturnAddress(options, envelope);
  EXPECT_EQ(envelope.returnAddress, "Me\nHere");
  EXPECT_EQ(envelope.includeReturnAddress, 0);
  EXPECT_EQ(envelope.graphicPath, "/pics/logo.wmf");
  EXPECT_EQ(envelope.includeGraphic, 1);
  EXPECT_EQ(LoadReturnAddress(envelope), options);

  LabelSettingsFields label;
  StoreReturnAddress(options, label);
  EXPECT_EQ(label.returnText, "Me\nHere");
  EXPECT_EQ(label.graphicPath, "/pics/logo.wmf");
  EXPECT_EQ(label.includeGraphic, 1);
  EXPECT_EQ(LoadReturnAddress(label), (ReturnAddressOptions{"Me\nHere", 1, "/pics/logo.wmf", 1}));
}

// The proposed graphic is the first "images.wmf" that is there: in the
// folder the profile names, in the user's own "Graphics" folder, else the
// one the program ships among its resources; none when none is there.
TEST_F(WizardReturnAddress, TheProposedGraphicIsOneThatIsThere) {
  namespace fs = std::filesystem;
  const auto put = [](const std::string& folder) {
    fs::create_directories(folder);
    std::ofstream(folder + "/images.wmf") << "picture";
    return folder + "/images.wmf";
  };
  EXPECT_EQ(DefaultGraphicPath(), "");
  const std::string shipped = put(ProgramFolders::ResourceDir() + "graphics");
  EXPECT_EQ(DefaultGraphicPath(), shipped);
  const std::string own = put(ProgramFolders::DataDir() + "Graphics");
  EXPECT_EQ(DefaultGraphicPath(), own);
  // A named folder without the picture proposes the next one that is there.
  const std::string art = ProgramFolders::DataDir() + "art";
  Profile::Get().WriteString("Graphics", "GraphDirectory", art);
  EXPECT_EQ(DefaultGraphicPath(), own);
  put(art);
  for (const std::string& folder : {art, art + "/"}) {
    Profile::Get().WriteString("Graphics", "GraphDirectory", folder);
    EXPECT_EQ(DefaultGraphicPath(), art + "/images.wmf") << folder;
  }
}

}  // namespace
