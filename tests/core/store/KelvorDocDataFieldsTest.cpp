/*
 * Stores one fully filled address and compares the text the document gives for each field id with
 * tables of expected texts. Normal() lays the composed texts over the stored ones, and each other
 * form is a small table of differences laid over that, so it lists just what the form changes.
 * SetUp stores the address, then its card marks, then picks card list 0 and the columns that the
 * positional fields read. The later tests use small records to check how parts are joined, then
 * the captions, and last a temporary document over a second book.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/store/KelvorTempDoc.h"
#include "tests/core/store/KelvorDocDataFixture.h"
#include "tests/core/record/RecordFixture.h"
#include "tests/support/CaseName.h"

namespace {

// The stored fields of the fixture address, written through the database.
const FieldTexts kStored = {
    {0, "Ann"},           {1, "Smith"},          {2, "Ms."},          {3, "Engineer"},       {4, "Acme Corp"},
    {5, "12 Elm St"},     {6, "Suite 4"},        {7, "Springfield"},  {8, "IL"},             {9, "62701"},
    {10, "USA"},          {11, "555-1212"},      {12, "22"},          {13, "555-3434"},      {14, ""},
    {15, "555-9999"},     {16, "Blue"},          {17, "Green"},       {19, "PO Box 9"},      {20, ""},
    {21, "Shelbyville"},  {22, ""},              {23, "62565"},       {24, "Canada"},        {25, ""},
    {26, "7"},            {28, "L1"},            {29, "L2"},          {39, "555-0001"},      {40, ""},
    {42, ""},             {43, "9"},             {44, "Party"},       {45, "Trip"},          {89, "ann@acme.com"},
    {90, "555-7777"},     {91, "555-8888"},      {92, "B"},           {93, "www.acme.com"},  {94, "Mr."},
    {95, "Bob"},          {96, "C"},             {97, "Jones"},       {98, "555-4444"},      {99, "5"},
    {100, "Cy"},          {101, "Di"},           {102, "Ed"},         {103, "Flo"},          {104, "Gus"},
    {105, "Hal"},         {106, "3/9/1960"},     {107, "12/25/1958"}, {108, "6/1/1985"},     {109, "Red"},
    {110, "L3"},          {111, "555-6666"},     {127, "ann2@acme.com"}, {128, "Beta Inc"},  {129, "Chef"},
    {130, "555-5555"},    {131, "1/2/1990"},     {132, ""},           {133, ""},             {134, ""},
    {135, ""},            {136, "11/30/2001"},
};
// Written into the record directly: the first event date (as text, parsed),
// the note and the last-change date.
const char kEventDate[] = "7/4/1998";
// The length and the line break both matter. 54 characters stand before the dots, so the 99
// characters that field 18 keeps end after 45 of the 80 dots, while the print form stops at the
// line break. It has to be defined before kComposed, because objects at this level are built in
// the order of their definition and kComposed copies its first text from here.
const std::string kNote = "Call first\r\nThe gate code is kept with the neighbours " + std::string(80, '.') +
                          " ask them for the zebra key, then ring twice.";
// Stored as text and expected back unchanged in each form, leading zeros included, unlike the
// event date, which is parsed and then written anew for each form.
const char kLastModified[] = "07/01/2024";

// The composed fields of the fixture address in the normal form, "Last,First"
// on, card list 0 current; list column 1, 2 and 3 show fields 31, 112 and 4.
const FieldTexts kComposed = {
    {18, kNote.substr(0, 99)},
    {30, "Smith, Ann B"},
    {31, "Smith, Ann B"},
    {32, "555-1212 x22"},
    {33, "555-3434"},
    {34, "7/4/1998   Party"},
    {35, "x7"},
    {36, "Smith, Ann B"},
    {37, "Trip"},
    {38, "555-0001"},
    {41, "x9"},
    {46, "Ms. Ann Smith"},
    {47, "Ms. Smith"},
    {48, "Springfield, IL  62701"},
    {49, "Shelbyville,   62565"},
    {50, "Springfield, IL  62701  USA"},
    {51, "Shelbyville,   62565  Canada"},
    {52, "Springfield, IL  USA"},
    {53, "Shelbyville,   Canada"},
    {54, "Ann Smith"},
    {55, "Smith, Ann"},
    {56, "7/4/1998"},
    {57, ""},
    // Card list 0 marks: 1995 sent and received, 1996 sent, 1997 received.
    {58, ""},
    {59, ""},
    {60, "X"},
    {61, "X"},
    {62, "X"},
    {63, ""},
    {64, ""},
    {65, "X"},
    {66, ""},
    {67, ""},
    {68, ""},
    {69, ""},
    {70, ""},
    {71, ""},
    {72, ""},
    {73, ""},
    {74, ""},
    {75, ""},
    {76, ""},
    {77, ""},
    {78, "Card List #1"},
    {79, "Holidays"},
    {80, "Card List #3"},
    {81, "Card List #4"},
    {82, "Card List #5"},
    {83, "Card List #6"},
    {84, "Card List #7"},
    {85, "Card List #8"},
    {86, "Card List #9"},
    {87, "Card List #10"},
    {112, "Jones, Bob C"},
    {113, "555-4444 x5"},
    {114, "Ann Smith & Bob Jones"},
    {115, "Year(s)"},
    {116, "Sent"},
    {117, "Received"},
    {125, "Jones, Bob C"},
    {126, "Acme Corp"},
    {137, "Ann B Smith"},
    {138, "Smith, Ann B"},
    {139, "Ms. Ann Smith & Mr. Bob Jones"},
    {140, "Mr. & Mrs. Ann Smith"},
    {141, "Mr. & Mrs. Smith"},
    {142, "Bob Jones"},
    {143, "Mr. Bob Jones"},
    {144, "Mr. Jones"},
    {145, "Springfield, IL"},
    {146, kLastModified},
};

// For these ids GetFieldText returns false and empties the text. Together with kStored and
// kComposed they cover ids 0 to 146 without overlap, so a new field has to go into one of the
// three.
const std::set<int> kNoText = {27, 88, 118, 119, 120, 121, 122, 123, 124};

// Where a form other than the normal one gives another text.
const FieldTexts kSortForm = {
    {34, "07/04/1998Party"}, {56, "07/04/1998"}, {106, "03/09/1960"}, {107, "12/25/1958"}, {108, "06/01/1985"},
};
// Printing gives one blank where an unmarked card cell is empty on the screen. The marked cells
// 60, 61, 62 and 65 are left out because they print as the same "X".
const FieldTexts kPrintForm = {
    {18, "Call first"}, {58, " "}, {59, " "}, {63, " "}, {64, " "}, {66, " "}, {67, " "}, {68, " "},
    {69, " "},          {70, " "}, {71, " "}, {72, " "}, {73, " "}, {74, " "}, {75, " "}, {76, " "}, {77, " "},
};
// Just the comma goes. In field 49 the three blanks are one after the city and two before the ZIP,
// with the missing state between them. Field 145 is not listed because it keeps its comma in this
// form.
const FieldTexts kBlankAfterCity = {
    {48, "Springfield IL  62701"},      {49, "Shelbyville   62565"},  {50, "Springfield IL  62701  USA"},
    {51, "Shelbyville   62565  Canada"}, {52, "Springfield IL  USA"}, {53, "Shelbyville   Canada"},
};
// Fields 36 and 125 are here because columns 1 and 2 show fields 31 and 112. Fields 55 and 138
// stay last name first whatever the option says.
const FieldTexts kFirstLast = {
    {30, "Ann B Smith"}, {31, "Ann B Smith"}, {36, "Ann B Smith"}, {112, "Bob C Jones"}, {125, "Bob C Jones"},
};

// Takes the base by value, so the caller's map stays as it was. A change replaces the text of an
// id already present and adds an id that is not.
std::map<int, std::string> Merged(std::map<int, std::string> base, const FieldTexts& changes) {
  for (const auto& [id, text] : changes) base[id] = text;
  return base;
}

// One address, with marks in two card lists and a short column set, that the tests below read in
// the different forms.
class FixtureAddressTest : public KelvorDocDataTest {
 protected:
  void SetUp() override {
    KelvorDocDataTest::SetUp();
    CardListTable* lists = db_.GetCardListTable();
    // Index 1 answers to field 79, as field 78 is list 0. Giving one list its own name shows that
    // the text comes from the table, while the others keep their default names.
    StoreFieldText(lists->lists[1].name, sizeof lists->lists[1].name, "Holidays");
    ASSERT_TRUE(db_.WriteCardLists());

    ASSERT_TRUE(db_.BlankRecord());
    for (const auto& [id, text] : kStored) db_.SetField(id, text.c_str());
    db_.SetField(kFieldEvent1Date, kEventDate);
    // The note and the last-change date are put straight into the current record, so this has to
    // happen between BlankRecord and AddRecord, which stores the record.
    AddrRec* rec = db_.GetCurrent();
    StoreFieldText(rec->note, sizeof rec->note, kNote.c_str());
    StoreFieldText(rec->ext->lastModified, sizeof rec->ext->lastModified, kLastModified);
    ASSERT_TRUE(db_.AddRecord());
    id_ = rec->id;
    // '1' is sent, '2' is received and '3' is both. The field of a mark is 58 + 2 * (year - 1994),
    // plus 1 for received: 1995 gives fields 60 and 61, 1996 sent gives 62 and 1997 received gives
    // 65.
    db_.SetCardMark(0, 1995, '3');
    db_.SetCardMark(0, 1996, '1');
    db_.SetCardMark(0, 1997, '2');
    // A mark in another list and another year, so that a text read from the wrong list shows up:
    // fields 58 and 59 are empty in list 0 and marked in list 1.
    db_.SetCardMark(1, 1994, '3');
    ASSERT_TRUE(db_.InsertCardMarks());

    doc_.SetCardList(0);
    // The number passed below is the last column's index, not a count: 3 means columns 0 to 3. The
    // rest of the array is zero.
    const int32_t columns[kDocColumnCount] = {0, 31, 112, 4};
    doc_.SetBrowserColumns(columns, 3);
  }

  std::map<int, std::string> Normal() const {
    std::map<int, std::string> texts(kStored.begin(), kStored.end());
    return Merged(texts, kComposed);
  }

  // Every field's text in one form against the expected texts.
  void ExpectAllTexts(const std::map<int, std::string>& expected, bool sortForm, bool printForm, bool blankAfterCity) {
    // Runs one id past each end, so the refusal of -1 and of kFieldCount is checked along with the
    // real fields.
    for (int id = -1; id <= kFieldCount; ++id) {
      // Text left over from before must be replaced or emptied, even when the field is refused.
      std::string text = "stale";
      const bool given = doc_.GetFieldText(id, text, sortForm, printForm, blankAfterCity);
      if (id < 0 || id >= kFieldCount || kNoText.count(id)) {
        EXPECT_FALSE(given) << id;
        EXPECT_EQ(text, "") << id;
        continue;
      }
      EXPECT_TRUE(given) << id;
      const auto it = expected.find(id);
      // Leaves the helper before the end iterator is read, and makes a field that was added
      // without an expected text fail here.
      ASSERT_NE(it, expected.end()) << "no expected text for field " << id;
      EXPECT_EQ(text, it->second) << "field " << id;
    }
  }

  int32_t id_ = 0;
};

TEST_F(FixtureAddressTest, EveryFieldInTheNormalForm) {
  ExpectAllTexts(Normal(), false, false, false);
}

// The plain text of every field, a view of the record's own bytes or of the
// buffer, is its text in the normal form.
TEST_F(FixtureAddressTest, PlainTextsAreTheNormalForm) {
  const std::map<int, std::string> expected = Normal();
  for (int id = -1; id <= kFieldCount; ++id) {
    // The result may be a view of this buffer, so the buffer has to outlive the comparison. An id
    // with no expected text must give an empty view, not the old content.
    std::string buffer = "stale";
    const auto it = expected.find(id);
    EXPECT_EQ(doc_.PlainFieldText(db_.GetCurrent(), db_.GetCardMarks(), id, buffer),
              it == expected.end() ? "" : it->second)
        << "field " << id;
  }
}

TEST_F(FixtureAddressTest, EveryFieldInTheSortPrintAndBlankAfterCityForms) {
  ExpectAllTexts(Merged(Normal(), kSortForm), true, false, false);
  ExpectAllTexts(Merged(Normal(), kBlankAfterCity), false, false, true);
  // Printing marks come from the printing card list, which asking for a
  // card list's name selects.
  Text(78);
  // The passes above asked for names 78 to 87 in turn, which would leave a later list selected for
  // printing; asking for 78 again brings back list 0. The print pass reads marks 58 to 77 before
  // it reaches the names, so it still sees list 0.
  EXPECT_EQ(doc_.GetPrintCardList(), 0);
  ExpectAllTexts(Merged(Normal(), kPrintForm), false, true, false);
  Text(79);
  EXPECT_EQ(doc_.GetPrintCardList(), 1);
  EXPECT_EQ(Text(58, false, true), "X");  // list 1, 1994
  EXPECT_EQ(Text(60, false, true), " ");
  EXPECT_EQ(Text(60), "X");  // the current card list is still list 0
}

TEST_F(FixtureAddressTest, EveryFieldWithFirstNameFirst) {
  // Changed after the document was built and still followed, so the document has to look at the
  // options at each call and not at a copy.
  options_.lastFirst = false;
  ExpectAllTexts(Merged(Normal(), kFirstLast), false, false, false);
}

TEST_F(FixtureAddressTest, CardMarksNeedACardList) {
  // -1 stands for no card list. A mark is then empty on the screen and a blank in print, just like
  // an unmarked one, and the field still counts as given.
  doc_.SetCardList(-1);
  EXPECT_EQ(Text(60), "");
  EXPECT_EQ(Text(60, false, true), " ");  // no printing card list either
  doc_.SetCardList(1);
  EXPECT_EQ(Text(58), "X");
  EXPECT_EQ(Text(59), "X");
}

TEST_F(FixtureAddressTest, StaticSortTextAndColumnTexts) {
  EXPECT_EQ(doc_.GetFieldTextStatic(kFieldEvent1Date), "07/04/1998");
  // A reference and not a copy, to show that the text lasts just until the next call. A caller
  // that needs two texts at once has to copy the first.
  const std::string& kept = doc_.GetFieldTextStatic(kFieldName);
  EXPECT_EQ(kept, "Smith, Ann B");
  doc_.GetFieldTextStatic(kFieldLastName);
  EXPECT_EQ(kept, "Smith");  // the one buffer, overwritten

  std::string text;
  // Column 2 shows field 112. Columns are counted from 0, and with four columns set the index 4 is
  // refused and the text emptied.
  ASSERT_TRUE(doc_.GetColumnText(2, text, false));
  EXPECT_EQ(text, "Jones, Bob C");
  ASSERT_TRUE(doc_.GetColumnText(0, text, false));
  EXPECT_EQ(text, "Ann");
  EXPECT_FALSE(doc_.GetColumnText(4, text, false));  // past the last column
  EXPECT_EQ(text, "");
}

TEST_F(FixtureAddressTest, PositionalFieldsFollowTheActiveColumns) {
  doc_.SwitchColumnSet(false);  // the Card Tracker set: 0, 30, 60, 61, ...
  // Field 36 follows column 1, now field 30, and field 125 follows column 2, now field 60: the
  // "sent" mark of 1995 in list 0.
  EXPECT_EQ(Text(36), "Smith, Ann B");
  EXPECT_EQ(Text(125), "X");
  // A column showing a positional field would stand for itself: no text.
  doc_.SetColumnField(1, kFieldColumn1);
  // Reading the column would lead back to the same field without end, so the text is empty, yet
  // the call still succeeds. Column 3 shows field 61 and is not affected.
  EXPECT_EQ(Text(36), "");
  EXPECT_EQ(Text(126), "X");
}

TEST_F(FixtureAddressTest, NoteTextAndAddressBlock) {
  std::string note;
  ASSERT_TRUE(doc_.GetNoteText(note, 20));
  // The limit counts the line break: 10 characters, 2 for the break and 8 more make 20. The line
  // feed comes out as a second carriage return.
  EXPECT_EQ(note, "Call first\r\rThe gate");

  std::string text;
  ASSERT_TRUE(doc_.GetRecordText(1, text));
  // The block opens with an empty line and puts the first name first although the option says last
  // name first. Kind 0 gives the same block, then an empty line and the two phone numbers, without
  // the extension.
  EXPECT_EQ(text, "\r\nMs. Ann B Smith\r\nAcme Corp\r\n12 Elm St\r\nSuite 4\r\nSpringfield, IL  62701\r\nUSA\r\n");
  ASSERT_TRUE(doc_.GetRecordText(0, text));
  EXPECT_EQ(text,
            "\r\nMs. Ann B Smith\r\nAcme Corp\r\n12 Elm St\r\nSuite 4\r\nSpringfield, IL  62701\r\nUSA\r\n"
            "\r\n555-1212\r\n555-3434\r\n");
  text = "kept";
  // Another kind is refused and leaves the text alone, whereas GetFieldText empties it on refusal.
  EXPECT_FALSE(doc_.GetRecordText(2, text));
  EXPECT_EQ(text, "kept");
}

TEST_F(KelvorDocDataTest, AddressBlockLeavesOutWhatIsMissing) {
  // Missing lines vanish instead of staying empty, and a city with neither state nor ZIP gets no
  // comma. The empty line before the phones stays, as one phone is there.
  Add({{1, "Able"}, {7, "Springfield"}, {13, "555-3434"}});
  std::string text;
  ASSERT_TRUE(doc_.GetRecordText(0, text));
  EXPECT_EQ(text, "\r\nAble\r\nSpringfield\r\n\r\n555-3434\r\n");
  // State and ZIP alone make no line, because that line depends on the city. With no phone the
  // empty line before the phones goes too.
  Add({{2, "Dr."}, {4, "Clinic"}, {8, "IL"}, {9, "62701"}});
  ASSERT_TRUE(doc_.GetRecordText(0, text));
  EXPECT_EQ(text, "\r\nDr. Clinic\r\n");  // no city: no city line; a title alone starts the next line

  // Without a database there is no record to read, so each call returns false.
  CKelvorDocData unattached(options_);
  EXPECT_FALSE(unattached.GetRecordText(1, text));
  EXPECT_FALSE(unattached.GetNoteText(text, 10));
  EXPECT_FALSE(unattached.GetFieldText(kFieldFirstName, text, false, false, false));
}

// Small records for the joins of the composed texts.
struct JoinCase {
  const char* name;
  FieldTexts fields;
  int fieldId;
  bool blankAfterCity;
  const char* expected;
};

// Separators appear with the parts they join, but some stay when a part is missing: city and ZIP
// without a state give "Springfield,   12345", and a title alone in field 46 keeps the two blanks
// meant for the names. Couples share one last name when the spouse's is missing or equal without
// regard to case, and field 139 then uses "Mr. & Mrs." in place of their own titles. Field 144 is
// title and last name, but falls back to the first name when there is no title.
const JoinCase kJoinCases[] = {
    {"phone and extension", {{11, "555-1212"}, {12, "22"}}, 32, false, "555-1212 x22"},
    {"extension only", {{12, "22"}}, 32, false, "x22"},
    {"phone only", {{11, "555-1212"}}, 32, false, "555-1212"},
    {"city and ZIP", {{7, "Springfield"}, {9, "12345"}}, 48, false, "Springfield,   12345"},
    {"city and ZIP, blank after city", {{7, "Springfield"}, {9, "12345"}}, 48, true, "Springfield   12345"},
    {"ZIP only", {{9, "12345"}}, 48, false, "12345"},
    {"country only", {{10, "USA"}}, 50, false, "USA"},
    {"state and country", {{8, "IL"}, {10, "USA"}}, 52, false, "IL  USA"},
    {"city without state", {{7, "Springfield"}}, 145, false, "Springfield"},
    {"same last names", {{0, "Ann"}, {1, "Smith"}, {95, "Bob"}, {97, "Smith"}}, 114, false, "Ann & Bob Smith"},
    {"last names differ only in case", {{0, "Ann"}, {1, "Smith"}, {95, "Bob"}, {97, "SMITH"}}, 114, false,
     "Ann & Bob Smith"},
    {"different last names", {{0, "Ann"}, {1, "Smith"}, {95, "Bob"}, {97, "Jones"}}, 114, false,
     "Ann Smith & Bob Jones"},
    {"spouse without last name", {{0, "Ann"}, {1, "Smith"}, {95, "Bob"}}, 114, false, "Ann & Bob Smith"},
    {"no spouse", {{0, "Ann"}, {1, "Smith"}}, 114, false, "Ann Smith"},
    {"couple with one name", {{0, "Ann"}, {1, "Smith"}, {2, "Ms."}, {95, "Bob"}, {97, "Smith"}}, 139, false,
     "Mr. & Mrs. Ann & Bob Smith"},
    {"spouse title absent", {{95, "Bob"}, {97, "Jones"}}, 143, false, "Bob Jones"},
    {"spouse title or first name", {{95, "Bob"}, {97, "Jones"}}, 144, false, "Bob Jones"},
    {"no middle initial", {{0, "Ann"}, {1, "Smith"}}, 137, false, "Ann Smith"},
    {"no middle initial, last first", {{0, "Ann"}, {1, "Smith"}}, 138, false, "Smith, Ann"},
    {"name or organization", {{4, "Acme Corp"}}, 30, false, "Acme Corp"},
    {"title only", {{2, "Dr."}}, 46, false, "Dr.  "},
};

class FieldJoinTest : public KelvorDocDataTest, public testing::WithParamInterface<JoinCase> {};

TEST_P(FieldJoinTest, JoinsOnlyWhatIsPresent) {
  const JoinCase& c = GetParam();
  RecordWithExt record;
  // Fills a record that is in no book, which GetFieldTextFor then reads directly. The null pointer
  // stands for no card marks, which these fields do not need.
  for (const auto& [id, text] : c.fields) CABDatabase::SetFieldIn(id, text.c_str(), &record.rec);
  std::string text;
  ASSERT_TRUE(doc_.GetFieldTextFor(&record.rec, nullptr, c.fieldId, text, false, false, c.blankAfterCity));
  EXPECT_EQ(text, c.expected);
}

// Makes a separate test of each entry, so a new join needs just a new line in the table.
// GoogleTest wants the names in a suite to be unique, so two cases must not share one.
INSTANTIATE_TEST_SUITE_P(Cases, FieldJoinTest, testing::ValuesIn(kJoinCases),
                         ByCaseName());

TEST_F(KelvorDocDataTest, LongTextsAreCutTo99Characters) {
  RecordWithExt record;
  // With two blanks the full text would be 39 + 1 + 39 + 1 + 39 = 119 characters. The cut at 99
  // leaves 19 letters of the last name.
  const std::string title(39, 't'), first(39, 'f'), last(39, 'l');
  CABDatabase::SetFieldIn(kFieldSpouseTitle, title.c_str(), &record.rec);
  CABDatabase::SetFieldIn(kFieldSpouseFirstName, first.c_str(), &record.rec);
  CABDatabase::SetFieldIn(kFieldSpouseLastName, last.c_str(), &record.rec);
  std::string text;
  ASSERT_TRUE(doc_.GetFieldTextFor(&record.rec, nullptr, 143, text, false, false, false));
  EXPECT_EQ(text, (title + ' ' + first + ' ' + last).substr(0, kFieldTextMax));
}

// ---- Captions ---------------------------------------------------------------------

const std::set<int> kNoCaptionIds = {27, 36, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 125, 126};
// The short captions that are the user's labels.
const std::map<int, std::string> kLabelCaptions = {
    {16, "Boat"}, {17, "Car"}, {38, "Office"}, {41, "Cabin"}, {109, "Plane"}};

// For these ids the short form succeeds but writes nothing into the caption. Field 88 does the
// same in the long form, while the others have a long caption.
bool HasEmptyShortCaption(int id) { return id == 88 || (id >= 114 && id <= 124) || (id >= 137 && id <= 145); }

TEST_F(KelvorDocDataTest, EveryFieldCaptionInBothForms) {
  for (int id = -1; id <= kFieldCount; ++id) {
    for (bool longForm : {true, false}) {
      SCOPED_TRACE(testing::Message() << "field " << id << (longForm ? " long" : " short"));
      std::string caption = "unchanged";
      const bool given = doc_.GetFieldCaption(id, caption, longForm);
      // A refused caption differs from an empty one: here the call returns false, while for the
      // ids of HasEmptyShortCaption it returns true and leaves the caller's string as it was.
      if (id < 0 || id >= kFieldCount || kNoCaptionIds.count(id)) {
        EXPECT_FALSE(given);
        continue;
      }
      ASSERT_TRUE(given);
      if (id == 88 || (!longForm && HasEmptyShortCaption(id))) {
        EXPECT_EQ(caption, "unchanged");
      } else if (!longForm && kLabelCaptions.count(id)) {
        EXPECT_EQ(caption, kLabelCaptions.at(id));
      } else {
        EXPECT_NE(caption, "unchanged");
        EXPECT_FALSE(caption.empty());
      }
    }
  }
}

TEST_F(KelvorDocDataTest, CaptionsFollowTheOptionsAtTheTimeOfTheCall) {
  const struct {
    int id;
    bool longForm;
    const char* lastFirst;
    const char* firstLast;
  } cases[] = {
      {0, true, "Name - First", "Name - First"},
      {0, false, "First Name", "First Name"},
      {31, true, "Name - Last Name, First Name", "Name - First Name, Last Name"},
      {31, false, "Name", "Name"},
      {112, true, "Spouse - Last Name, First Name", "Spouse - First Name, Last Name"},
      {112, false, "Spouse Name", "Spouse Name"},
      {16, true, "Custom Fields - Field 1", "Custom Fields - Field 1"},
      {114, true, "Name (with Spouse Name)", "Name (with Spouse Name)"},
      {146, false, "Last Modified Date", "Last Modified Date"},
  };
  for (bool lastFirst : {true, false}) {
    // The same document is asked under both settings. Just the long captions of the name fields 31
    // and 112 change with the order; the short ones stay.
    options_.lastFirst = lastFirst;
    for (const auto& c : cases) {
      std::string caption;
      ASSERT_TRUE(doc_.GetFieldCaption(c.id, caption, c.longForm)) << c.id;
      EXPECT_EQ(caption, lastFirst ? c.lastFirst : c.firstLast) << c.id;
    }
  }
  options_.customPhone2 = "Lake House";
  std::string caption;
  ASSERT_TRUE(doc_.GetFieldCaption(kFieldCustomPhone2AndExt, caption, false));
  EXPECT_EQ(caption, "Lake House");
}

TEST_F(KelvorDocDataTest, ColumnHeadingsAreShortCaptions) {
  std::string heading;
  ASSERT_TRUE(doc_.GetColumnTextByIndex(1, heading));  // field 31
  EXPECT_EQ(heading, "Name");
  ASSERT_TRUE(doc_.GetColumnTextByIndex(20, heading));  // field 107, the last column
  EXPECT_EQ(heading, "Spouse Birthday");
  EXPECT_FALSE(doc_.GetColumnTextByIndex(21, heading));
  EXPECT_FALSE(doc_.GetColumnTextByIndex(-1, heading));
}

// ---- The temporary document -----------------------------------------------------------

TEST_F(KelvorDocDataTest, TemporaryDocumentReadsAnotherBookAndLeavesItOpen) {
  // The fixture's own book gets another person, so a text taken from the wrong database would be
  // noticed.
  Add({{0, "Ann"}, {1, "Smith"}});
  CABAddressDatabase other;
  ASSERT_TRUE(other.StartSession(true));
  ASSERT_TRUE(other.CreateFile(home_.Path("Other.AB2")));
  ASSERT_TRUE(other.BlankRecord());
  other.SetField(kFieldFirstName, "Carl");
  other.SetField(kFieldLastName, "Other");
  other.SetField(kFieldOrganization, "Elsewhere Ltd");
  ASSERT_TRUE(other.AddRecord());
  {
    // Lives in its own block, so that it is destroyed before the checks below, which show that its
    // end neither closes the borrowed database nor moves its current record.
    CKelvorTempDoc temp(other, options_);
    EXPECT_EQ(temp.GetDatabase(), &other);
    std::string text;
    ASSERT_TRUE(temp.GetFieldText(kFieldName, text, false, false, false));
    EXPECT_EQ(text, "Other, Carl");
    ASSERT_TRUE(temp.GetFieldTextFor(other.GetCurrent(), nullptr, 30, text, false, false, false));
    EXPECT_EQ(text, "Other, Carl");
    ASSERT_TRUE(temp.GetFieldCaption(kFieldOrganization, text, false));
    EXPECT_EQ(text, "Organization");
  }
  EXPECT_TRUE(other.IsOpen());
  EXPECT_EQ(other.GetRecordCount(), 1);
  EXPECT_STREQ(other.GetCurrent()->lastName, "Other");
  EXPECT_TRUE(other.CloseFile());
  EXPECT_EQ(Text(31), "Smith, Ann");  // the book's own document is untouched
}

}  // namespace
