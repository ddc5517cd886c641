// Files that other programs wrote, through the import loop of File > Import:
// dBASE tables in their code pages, with date columns, deleted records and
// shapes the reader refuses; dates as other programs export them; GEDCOM
// files whatever their ids and line ends, each person filled from the
// person's own lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/services/ABUtility.h"
#include "exchange/io/DbfImporter.h"
#include "exchange/io/DelimitedImporter.h"
#include "exchange/io/GedcomImporter.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/DbfTable.h"
#include "tests/exchange/io/ImportRunFixture.h"

namespace {

// KV_IMPORT_FIXTURES is the directory of the sample files and has to be defined by the build,
// without a slash at its end.
std::string Fixture(const std::string& name) { return ReadBytes(std::string(KV_IMPORT_FIXTURES) + "/" + name); }

// The bytes with every line end made the given one.
std::string WithLineEnds(const std::string& bytes, const std::string& end) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      // A carriage return and the line feed after it are one line end, so the line feed is
      // skipped. With "\n" as the end, "a\r\nb" becomes "a\nb" and not "a\n\nb", while "\n\r"
      // would still give two ends.
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      out += end;
    } else {
      out += bytes[i];
    }
  }
  return out;
}

// ASCII text as UTF-16, with its byte-order mark unless told otherwise.
std::string Utf16(const std::string& ascii, bool bigEndian, bool mark = true) {
  std::string out = !mark ? "" : bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // Each character becomes two bytes, the zero first in big-endian order: "A" gives 00 41, or 41
  // 00 in little-endian order. The braces build the string from a list of characters, so the zero
  // byte is kept instead of ending it.
  for (char c : ascii) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return out;
}

// The bytes with a line feed after their third carriage return, as an editor
// leaves it in a file of CR line ends.
std::string WithStrayLineFeed(std::string bytes) {
  // The position just past the last carriage return found. In "a\rb\rc\rd" it goes 2, 4, 6, and
  // the line feed lands before the "d". The text needs at least three carriage returns: a failed
  // find gives npos, and npos + 1 is 0, which would start the search over.
  size_t at = 0;
  for (int k = 0; k < 3; ++k) at = bytes.find('\r', at) + 1;
  return bytes.insert(at, "\n");
}

// The tests set the column matches in matcher_, import bytes through one of the helpers below,
// then compare added_, the addresses' fields and prompts_.shown with what they expect. Each helper
// makes a new reader, so nothing a reader remembers passes from one case to the next.
class ImportOtherProgramsTest : public ImportRunFixture {
 protected:
  // Imports a table, with the text of a ".cpg" file beside it when cpg is
  // not empty.
  void ImportTable(const std::string& bytes, const std::string& cpg = {}) {
    // The table has the same name in each case, so a ".cpg" file left by an earlier case would set
    // the code page of this one. Removing a file that is not there is no error.
    std::filesystem::remove(home_.Path("table.cpg"));
    if (!cpg.empty()) WriteBytes(home_.Path("table.cpg"), cpg);
    CDbfImporter reader(options_);
    Import(reader, bytes, "table.dbf");
  }
  void ImportGedcom(const std::string& bytes) {
    CGedcomImporter reader(options_);
    Import(reader, bytes, "family.ged");
  }
  void ImportCsv(const std::string& bytes) {
    CDelimitedImporter reader(options_, ',');
    Import(reader, bytes, "export.csv");
  }
  // The field's text of every address the last import added.
  std::vector<std::string> Added(int fieldId) {
    // The texts come in the order of added_, and an address whose field is empty still gives an
    // entry, so the result also shows how many were added.
    std::vector<std::string> texts;
    for (int32_t id : added_) texts.push_back(FieldOf(id, fieldId));
    return texts;
  }
  // The added address whose first name this is.
  int32_t AddedNamed(const std::string& firstName) {
    for (int32_t id : added_)
      if (FieldOf(id, kFieldFirstName) == firstName) return id;
    // The failure is noted without ending the test, and -1 goes back as the id, so the checks that
    // follow still run and report their own differences.
    ADD_FAILURE() << "no address of " << firstName;
    return -1;
  }
  // The result message with its notes (string id and count; a count of 0
  // gives no note).
  static std::string Result(int imported, const std::vector<std::pair<int, int>>& notes = {}) {
    // The notes follow in the order given, each after a blank line. Three addresses with two
    // characters replaced and three values shortened give three paragraphs. Because a count of 0
    // is passed over, a table of cases can name the same notes for all its rows.
    std::string text = Message(kMsgImported, {std::to_string(imported)});
    for (const auto& [stringId, count] : notes)
      if (count > 0) text += "\n\n" + Message(stringId, {std::to_string(count)});
    return text;
  }
  // For tests that import several times: the messages are compared as a whole list, so those of
  // the case before have to go first.
  void StartOver() {
    prompts_.shown.clear();
    view_.Reset();
  }
};

// Characters Windows-1252 cannot hold, as they are kept.
std::string Unkept(size_t count) { return std::string(count, '?'); }

// A table with one text column of the given name and values, in the given
// language.
std::string TextTable(uint8_t language, const std::vector<std::string>& values) {
  DbfTable table;
  table.language = language;
  // Values may be up to 20 bytes long, counted in the table's own encoding, where a letter can
  // take two.
  table.columns = {{"LAST", 'C', 20}};
  for (const std::string& value : values) table.records.push_back({value});
  return table.Bytes();
}

struct CodePageCase {
  const char* name;
  // The whole table, so that a case can use a sample file or a table built in place.
  std::string bytes;
  std::string cpg;     // the ".cpg" file beside the table, none when empty
  std::string column;  // the column matched to the last name, as offered
  // Their number is also the number of imported addresses that the result message has to give.
  std::vector<std::string> lastNames;
  int replaced;        // characters that became '?'
};

TEST_F(ImportOtherProgramsTest, DbfTablesAreReadInTheirCodePage) {
  // The last number counts the '?' in the names only: 11 + 15 + 10 + 3 + 15 + 11 + 10 = 75 for the
  // first case, without its hyphen and spaces. Those in a column's own name do not count: the
  // UTF-8 tables have three there and still report 5 + 5 = 10. In the case of a .cpg file over the
  // language byte, C3 BC becomes the single letter FC. One literal is split after "\xAC" because
  // the "a" that follows would be taken as another hexadecimal digit.
  const std::vector<CodePageCase> cases = {
      {"Russian Windows by the language byte", Fixture("cp1251.dbf"), "", "NAME",
       {Unkept(11) + "-" + Unkept(15), Unkept(10), Unkept(3), Unkept(15) + " " + Unkept(11) + " " + Unkept(10)}, 75},
      {"Mazovia by the language byte", Fixture("mazovia.dbf"), "", "A2", {"English", Unkept(2) + "\xEA\xEB" + Unkept(3)}, 5},
      {"UTF-8 guessed, names too", Fixture("cyrillic_utf8.dbf"), "", Unkept(3), {Unkept(5), Unkept(5)}, 10},
      {"UTF-8 named by a .cpg file", Fixture("cyrillic_utf8.dbf"), "UTF-8\r\n", Unkept(3), {Unkept(5), Unkept(5)}, 10},
      {"a .cpg file over the language byte", TextTable(0x03, {"M\xC3\xBCller"}), "utf8", "LAST", {"M\xFCller"}, 0},
      {"a .cpg file naming a DOS code page", TextTable(0, {"M\x81ller"}), "CP437", "LAST", {"M\xFCller"}, 0},
      {"DOS 437", TextTable(0x01, {"M\x81ller", "\x9B\xE1"}), "", "LAST", {"M\xFCller", "\xA2\xDF"}, 0},
      {"DOS 850", TextTable(0x02, {"Jos\x82 \x90va", "\xD5"}), "", "LAST", {"Jos\xE9 \xC9va", Unkept(1)}, 1},
      {"DOS 852", TextTable(0x64, {"\xAC" "apek \x82"}), "", "LAST", {Unkept(1) + "apek \xE9"}, 1},
      {"DOS 866", TextTable(0x65, {"\x8C\xA8\xE0 1"}), "", "LAST", {Unkept(3) + " 1"}, 3},
      {"Windows-1252 as it is", TextTable(0x57, {"M\xFCller \x80"}), "", "LAST", {"M\xFCller \x80"}, 0},
  };
  for (const CodePageCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    matcher_.MatchNames({{c.column, kFieldLastName}});
    ImportTable(c.bytes, c.cpg);
    // Checked apart from the names, so that a failure tells whether the column's name or its
    // values were converted wrongly.
    EXPECT_NE(std::find(matcher_.offered.begin(), matcher_.offered.end(), c.column), matcher_.offered.end());
    EXPECT_EQ(Added(kFieldLastName), c.lastNames);
    EXPECT_EQ(prompts_.shown,
              Shown({}, Result(static_cast<int>(c.lastNames.size()), {{kMsgCharactersReplaced, c.replaced}})));
  }
}

// What a date column of a table comes to in the field it is matched to.
struct DateColumnCase {
  const char* name;
  // The name of a sample file, not its bytes as in the other case types.
  std::string fixture;
  int field;
  std::vector<std::string> values;          // of the added addresses, in order
  std::vector<std::pair<int, int>> notes;   // of the result message
};

TEST_F(ImportOtherProgramsTest, DbfDateColumnsAreDatesAndDeletedRecordsArePassedOver) {
  // Both sample tables hold one deleted record, so each case expects this note beside its two
  // addresses.
  const std::pair<int, int> deleted{kMsgDeletedNotImported, 1};
  // The same dates are kept in two ways. Text fields get the month first, so 1 March 1987 is
  // "3/1/1987", while an event date is held as numbers and appears here as "1.3.1987", day first.
  // "NotAYear" fills the eight places of a date column without being a date; it is kept as it
  // stands and counted, and that note comes before the one on deleted records.
  const std::vector<DateColumnCase> cases = {
      {"a birthday", "people.dbf", kFieldBirthday, {"3/1/1987", "11/12/1980"}, {deleted}},
      {"an anniversary", "people.dbf", kFieldAnniversary, {"3/1/1987", "11/12/1980"}, {deleted}},
      {"a custom field", "people.dbf", kFieldCustomField1, {"3/1/1987", "11/12/1980"}, {deleted}},
      {"an event date", "people.dbf", kFieldEvent1Date, {"1.3.1987", "12.11.1980"}, {deleted}},
      {"a value that is no date, in a birthday", "invalid_value.dbf", kFieldBirthday, {"NotAYear", "11/12/1980"},
       {{kMsgDatesKeptAsWritten, 1}, deleted}},
      {"a value that is no date, in a custom field", "invalid_value.dbf", kFieldCustomField1,
       {"NotAYear", "11/12/1980"}, {{kMsgDatesKeptAsWritten, 1}, deleted}},
  };
  for (const DateColumnCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    matcher_.MatchNames({{"NAME", kFieldLastName}, {"BIRTHDATE", c.field}});
    ImportTable(Fixture(c.fixture));
    EXPECT_EQ(Added(kFieldLastName), (std::vector<std::string>{"Alice", "Bob"}));
    std::vector<std::string> values;
    for (int32_t id : added_) {
      // An event's date is compared by its numbers, day, month and year, which EventDateOf returns
      // in that order; the other fields are compared by their text.
      if (c.field != kFieldEvent1Date) {
        values.push_back(FieldOf(id, c.field));
        continue;
      }
      const std::vector<int> date = EventDateOf(id, c.field);
      values.push_back(std::to_string(date[0]) + "." + std::to_string(date[1]) + "." + std::to_string(date[2]));
    }
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(prompts_.shown, Shown({}, Result(2, c.notes)));
  }
}

// A Visual FoxPro table of contacts whose remark column is as long as given,
// the remarks ending in the text a shifted column showed elsewhere.
DbfTable FoxProContacts(uint16_t remarkLength) {
  DbfTable table;
  table.version = 0x30;
  table.language = 0x03;
  // A Visual FoxPro header has 263 more bytes between the end of the column descriptors and the
  // first record.
  table.afterTerminator = 263;
  table.columns = {{"NAME", 'C', 20}, {"REMARK", 'C', remarkLength}, {"ORG", 'C', 30}};
  // The ending is 9 characters long, so the remark is one short of its column: 290 + 9 = 299 for a
  // length of 300. The subtraction is unsigned, so remarkLength must be at least 10.
  table.records = {{"Lee", std::string(remarkLength - 10u, 'r') + " (3 mini)", "Acme"},
                   {"Ng", "Calls on Fridays", "Bolt Inc."}};
  return table;
}

// The same table with the remark's length cut to its low byte, as a writer
// that knows only one length byte leaves it: the organisation no longer lies
// where its descriptor places it.
std::string FoxProLengthInOneByte() {
  std::string bytes = FoxProContacts(300).Bytes();
  // The length of a long text column has its high byte in the place of the decimals. 300 is 1 *
  // 256 + 44, so with that byte cleared the remark claims 44 bytes. The lengths then put the
  // organisation at byte 1 + 20 + 44 = 65 of the record, while it lies at 1 + 20 + 300 = 321.
  bytes[DbfTable::DescriptorAt(1) + offsetof(DbfColumnDescriptor, decimals)] = '\0';
  return bytes;
}

// A dBASE III table whose last column is longer than its records have room for.
std::string ColumnPastTheRecord() {
  DbfTable table;
  table.columns = {{"NAME", 'C', 20}, {"ORG", 'C', 30}};
  table.records = {{"Lee", "Acme"}};
  std::string bytes = table.Bytes();
  // Changed after the bytes are made, so the header keeps the record length for 30: 1 + 20 + 30 =
  // 51 bytes. With 40 the column would end at byte 61, ten past the record.
  bytes[DbfTable::DescriptorAt(1) + offsetof(DbfColumnDescriptor, length)] = 40;
  return bytes;
}

TEST_F(ImportOtherProgramsTest, VisualFoxProTextColumnsLongerThan255BytesKeepTheColumnsAfterThem) {
  // The lengths lie on both sides of what one byte can hold. 255 is the last that fits, 256 has a
  // low byte of 0, and 300 and 1000 need both bytes.
  for (const uint16_t remarkLength : {254, 255, 256, 300, 1000}) {
    SCOPED_TRACE(remarkLength);
    StartOver();
    matcher_.MatchNames({{"NAME", kFieldLastName}, {"REMARK", kFieldNote}, {"ORG", kFieldOrganization}});
    const DbfTable table = FoxProContacts(remarkLength);
    ImportTable(table.Bytes());
    EXPECT_EQ(matcher_.offered, (std::vector<std::string>{"NAME", "REMARK", "ORG"}));
    EXPECT_EQ(Added(kFieldLastName), (std::vector<std::string>{"Lee", "Ng"}));
    // The remarks are compared in full with what went into the table, so one cut at its low byte,
    // or one that runs into the next column, fails here.
    EXPECT_EQ(Added(kFieldNote), (std::vector<std::string>{table.records[0][1], table.records[1][1]}));
    // This column lies behind the remark, so a wrong length for the remark shows as shifted text
    // in it.
    EXPECT_EQ(Added(kFieldOrganization), (std::vector<std::string>{"Acme", "Bolt Inc."}));
    EXPECT_EQ(prompts_.shown, Shown({}, Result(2)));
  }
}

// Values of a table that other readers read as these texts.
struct TableValuesCase {
  const char* name;
  std::string bytes;
  // One for each record: a record whose number is empty is still imported.
  std::vector<std::string> lastNames;
  std::vector<std::string> amounts;
};

// A table of names and a number column of five places.
DbfTable Amounts(const std::vector<std::string>& amounts) {
  DbfTable table;
  table.columns = {{"NAME", 'C', 20}, {"AMOUNT", 'N', 5}};
  // The amounts are written as given, so the caller pads them to the column's five places. The
  // names Row0, Row1 and so on tell which record an address came from.
  for (size_t k = 0; k < amounts.size(); ++k) table.records.push_back({"Row" + std::to_string(k), amounts[k]});
  return table;
}

TEST_F(ImportOtherProgramsTest, DbfNumbersThatDidNotFitAreEmptyAndHeadersEndedByALineFeedAreRead) {
  DbfTable lineFeed = Amounts({"   42", "  -7"});
  // Takes the place of the carriage return that usually ends the list of column descriptors.
  lineFeed.terminator = '\n';
  // A number that does not fit its column is written as stars. A value of nothing but stars and
  // blanks, such as "  ***", comes out empty, while "1*2" has digits and stays as it is. The
  // blanks before a number are dropped, so "   42" becomes "42".
  const std::vector<TableValuesCase> cases = {
      {"a number too large for its column", Amounts({"*****", "   42", "  ***"}).Bytes(),
       {"Row0", "Row1", "Row2"}, {"", "42", ""}},
      {"stars among digits are kept", Amounts({"1*2"}).Bytes(), {"Row0"}, {"1*2"}},
      {"a header ended by a line feed", lineFeed.Bytes(), {"Row0", "Row1"}, {"42", "-7"}},
  };
  for (const TableValuesCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    matcher_.MatchNames({{"NAME", kFieldLastName}, {"AMOUNT", kFieldCustomField1}});
    ImportTable(c.bytes);
    EXPECT_EQ(Added(kFieldLastName), c.lastNames);
    EXPECT_EQ(Added(kFieldCustomField1), c.amounts);
    // No notes are expected: a number emptied because of its stars is not reported.
    EXPECT_EQ(prompts_.shown, Shown({}, Result(static_cast<int>(c.lastNames.size()))));
  }
}

struct RefusedTableCase {
  const char* name;
  std::string bytes;
  // The one message expected after the confirmation. For a misplaced column it names the column
  // that falls outside, not the one whose length is wrong: with the remark cut to 44 bytes it
  // names ORG.
  std::string message;
};

TEST_F(ImportOtherProgramsTest, TablesThatCannotBeImportedSayWhy) {
  const std::vector<RefusedTableCase> cases = {
      {"145 columns", Fixture("vfp_145_columns.dbf"), Message(kMsgDbfTooManyColumns, {"145", "99"})},
      {"no column of a type offered", Fixture("varchar_only.dbf"), Message(kMsgDbfNoColumnToMatch)},
      {"a long column's length written in one byte", FoxProLengthInOneByte(),
       Message(kMsgDbfColumnOutsideRecord, {"ORG"})},
      {"a column past the record's end", ColumnPastTheRecord(), Message(kMsgDbfColumnOutsideRecord, {"ORG"})},
  };
  for (const RefusedTableCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    ImportTable(c.bytes);
    // The whole list is compared, so a result message after the refusal would fail too. The
    // confirmation comes first because it is asked before the table is looked at.
    EXPECT_EQ(prompts_.shown, (std::vector<std::string>{Confirmation(), c.message}));
    EXPECT_TRUE(added_.empty());
    // The refusal has to come before the view is told of an import, so that nothing has to be
    // undone there.
    EXPECT_EQ(view_.begun, 0);
  }
  // Checked once after the loop, as no case may leave an address behind.
  EXPECT_EQ(db_.GetRecordCount(), 0);
}

TEST_F(ImportOtherProgramsTest, FoxBaseTablesAreRead) {
  matcher_.MatchNames({{"LAST", kFieldLastName}, {"FIRST", kFieldFirstName}, {"CITY", kFieldCity}});
  ImportTable(Fixture("foxbase.dbf"));
  // All 14 columns are offered although only three are matched.
  EXPECT_EQ(matcher_.offered.size(), 14u);
  // The last two records have no last name and are imported all the same, which makes the nine of
  // the result message.
  EXPECT_EQ(Added(kFieldLastName), (std::vector<std::string>{"Stegman", "Hemeryick", "Taylor", "Johnson", "Thomas",
                                                             "AAAAAAA", "TERRIFIC", "", ""}));
  // Ends the test here when nothing was added, since front() of an empty vector is undefined.
  ASSERT_FALSE(added_.empty());
  EXPECT_EQ(FieldOf(added_.front(), kFieldFirstName), "Joe");
  EXPECT_EQ(FieldOf(added_.front(), kFieldCity), "LAWNDALE");
  EXPECT_EQ(prompts_.shown, Shown({}, Result(9)));
}

// A birthday and an anniversary as another program exports them, what the
// book keeps of them, and whether they count as not read as dates.
struct ExportedDateCase {
  std::string written;
  std::string kept;
  // True when the text is kept as written and counted in the note; false for an empty date.
  bool unread;
};

TEST_F(ImportOtherProgramsTest, DatesAsOtherProgramsExportThemAreKeptInTheShortDateForm) {
  // The forms with the year first, with or without a time, are turned into month/day/year.
  // "12/12/75" is in that form already and keeps its two-digit year. Three texts stay as written:
  // 1975-02-30 is no day of the calendar, "Dec 12 1975" has its month as a word, and 13/12/1975
  // has no such month when the month comes first. 29 February 2004 is accepted because 2004 is a
  // leap year.
  const std::vector<ExportedDateCase> cases = {
      {"1975-12-12", "12/12/1975", false},
      {"1975-12-12T08:30:00Z", "12/12/1975", false},
      {"19751212", "12/12/1975", false},
      {"2004-02-29", "2/29/2004", false},
      {"12/12/75", "12/12/75", false},
      {"", "", false},
      {"1975-02-30", "1975-02-30", true},
      {"Dec 12 1975", "Dec 12 1975", true},
      {"13/12/1975", "13/12/1975", true},
  };
  std::string file = "Last,Birthday,Anniversary\r\n";
  int unread = 0;
  for (size_t k = 0; k < cases.size(); ++k) {
    // The same text goes into both columns, so a form read for one field and not for the other
    // shows up.
    file += "Row" + std::to_string(k) + "," + cases[k].written + "," + cases[k].written + "\r\n";
    // Counted once for each of the two columns, so the three unread forms make 6 in the note.
    unread += cases[k].unread ? 2 : 0;
  }
  matcher_.MatchNames({{"Last", kFieldLastName}, {"Birthday", kFieldBirthday}, {"Anniversary", kFieldAnniversary}});
  ImportCsv(file);
  // The loop below indexes added_ by case and relies on one address for each line, in the order of
  // the file.
  ASSERT_EQ(added_.size(), cases.size());
  for (size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(cases[k].written);
    EXPECT_EQ(FieldOf(added_[k], kFieldBirthday), cases[k].kept);
    EXPECT_EQ(FieldOf(added_[k], kFieldAnniversary), cases[k].kept);
    // A date kept in the short-date form reads back as the date, as the
    // reminder push reads it.
    uint8_t day = 0, month = 0;
    int16_t year = 0;
    // The empty text is expected to parse as well, as its case is not marked unread.
    EXPECT_EQ(theUtility.ParseDate(cases[k].kept.c_str(), day, month, year, false), !cases[k].unread);
  }
  EXPECT_EQ(prompts_.shown,
            Shown({}, Result(static_cast<int>(cases.size()), {{kMsgDatesKeptAsWritten, unread}})));
}

TEST_F(ImportOtherProgramsTest, EventDatesAsOtherProgramsExportThemAreRead) {
  ImportCsv("Last,Date1,Date2\r\nLee,1990-04-05,20011231\r\n");
  ASSERT_EQ(added_.size(), 1u);
  // The order is day, month, year. 1990-04-05 has a day and a month that could each be the other,
  // so swapping them would show.
  EXPECT_EQ(EventDateOf(added_[0], kFieldEvent1Date), (std::vector<int>{5, 4, 1990}));
  EXPECT_EQ(EventDateOf(added_[0], kFieldEvent2Date), (std::vector<int>{31, 12, 2001}));
  EXPECT_EQ(prompts_.shown, Shown({}, Result(1)));
}

// Files too large for an import are refused before they are read, by every
// reader.
TEST_F(ImportOtherProgramsTest, AFileOfAGibibyteIsRefusedAtOnce) {
  const std::string file = home_.Path("large.bin");
  // The file begins as a proper GEDCOM file with one person, so for that reader it is the size and
  // not the content that has to bring the refusal.
  WriteBytes(file, "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Ann /Lee/\r\n");
  // Lengthens the file to 1,073,741,824 bytes, the added part reading as zeros, without the test
  // having to build them in memory.
  std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
  std::vector<std::unique_ptr<CImporter>> readers;
  readers.push_back(std::make_unique<CGedcomImporter>(options_));
  readers.push_back(std::make_unique<CDbfImporter>(options_));
  readers.push_back(std::make_unique<CDelimitedImporter>(options_, ','));
  for (const std::unique_ptr<CImporter>& reader : readers) {
    StartOver();
    // ImportFile takes the file already on disk, so the three readers share it and the large
    // content is not written again for each.
    ImportFile(*reader, file);
    EXPECT_EQ(prompts_.shown,
              (std::vector<std::string>{Confirmation(), Message(kMsgImportTooLarge, {std::to_string(256)})}));
    EXPECT_TRUE(added_.empty());
  }
}

// Which people a GEDCOM file gives, by last name.
struct GedcomFileCase {
  const char* name;
  std::string bytes;
  // The exact number of people, while the names below it need only be among them.
  size_t people;
  std::vector<std::string> someLastNames;  // found among them
};

TEST_F(ImportOtherProgramsTest, GedcomPeopleComeWhateverTheirIdsLineEndsAndEncoding) {
  const std::string torture = Fixture("TGC55C.ged");
  // The three ids have different shapes, PERSON1, 1 and I3, so a reader that expects a letter and
  // a number would lose people.
  const std::string small =
      "0 HEAD\r\n0 @PERSON1@ INDI\r\n1 NAME Ann /Lee/\r\n0 @1@ INDI\r\n1 NAME Bo /Ng/\r\n"
      "0 @I3@ INDI\r\n1 NAME Cy /Po/\r\n0 TRLR\r\n";
  const std::vector<std::string> tortureNames = {"Torture", "PARKIN", "Jones", "Filelinks", "Caregiver"};
  const std::vector<std::string> smallNames = {"Lee", "Ng", "Po"};
  // The torture test has CR line ends as it comes. The stray line feed makes one CR LF among the
  // CR ends. In the last case "0 HEAD" is six characters long, so position 6 is the first line
  // feed, and making it CR LF gives the first line another end than the rest. A reader that
  // settled on one kind of line end from such a place would run lines together. Without a
  // byte-order mark, only the zero bytes between the letters show that a text is UTF-16 and in
  // which order.
  const std::vector<GedcomFileCase> cases = {
      {"the torture test, CR", torture, 16, tortureNames},
      {"the torture test, LF", WithLineEnds(torture, "\n"), 16, tortureNames},
      {"the torture test, CR LF", WithLineEnds(torture, "\r\n"), 16, tortureNames},
      {"any ids, CR", WithLineEnds(small, "\r"), 3, smallNames},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + small, 3, smallNames},
      {"UTF-16, little-endian", Utf16(small, false), 3, smallNames},
      {"UTF-16, big-endian, LF", Utf16(WithLineEnds(small, "\n"), true), 3, smallNames},
      {"UTF-16, little-endian, no byte-order mark", Utf16(small, false, false), 3, smallNames},
      {"UTF-16, big-endian, no byte-order mark", Utf16(small, true, false), 3, smallNames},
      {"CR with one stray LF", WithStrayLineFeed(WithLineEnds(small, "\r")), 3, smallNames},
      {"the torture test, CR with one stray LF", WithStrayLineFeed(torture), 16, tortureNames},
      {"LF with one CR LF", WithLineEnds(small, "\n").replace(6, 1, "\r\n"), 3, smallNames},
  };
  for (const GedcomFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    ImportGedcom(c.bytes);
    EXPECT_EQ(added_.size(), c.people);
    const std::vector<std::string> lastNames = Added(kFieldLastName);
    for (const std::string& name : c.someLastNames)
      EXPECT_NE(std::find(lastNames.begin(), lastNames.end(), name), lastNames.end()) << name;
    ASSERT_FALSE(prompts_.shown.empty());
    // Only the beginning of the last message is compared, because notes may follow the number of
    // people imported.
    EXPECT_EQ(prompts_.shown.back().substr(0, Result(static_cast<int>(c.people)).size()),
              Result(static_cast<int>(c.people)));
  }
}

TEST_F(ImportOtherProgramsTest, TheTortureTestsPeopleAreFilledFromTheirOwnLines) {
  ImportGedcom(Fixture("TGC55C.ged"));
  ASSERT_EQ(added_.size(), 16u);
  // Two names, a title, pictures with captions, events with addresses, two
  // occupations, a residence, and two notes, one of them a pointer.
  const int32_t joseph = AddedNamed("Joseph Tag");
  EXPECT_EQ(FieldOf(joseph, kFieldLastName), "Torture");
  EXPECT_EQ(FieldOf(joseph, kFieldTitle), "Nobility title");
  // The first of the two occupations is the one kept.
  EXPECT_EQ(FieldOf(joseph, kFieldJobTitle), "Occupation");
  // The residence's address in its parts.
  const std::vector<std::pair<int, std::string>> address = {
      {kFieldAddressLine1, "Special Address Line 1"}, {kFieldAddressLine2, "Special Address Line 2"},
      {kFieldCity, "City Name"}, {kFieldState, "State name"}, {kFieldZip, "Postal Code"}, {kFieldCountry, "USA"}};
  for (const auto& [field, text] : address) EXPECT_EQ(FieldOf(joseph, field), text) << field;
  EXPECT_EQ(FieldOf(joseph, kFieldWorkPhone), "+1-800-555-5555");
  EXPECT_EQ(EventDateOf(joseph, kFieldEvent1Date), (std::vector<int>{31, 12, 1965}));
  const std::string note = FieldOf(joseph, kFieldNote);
  // Searching backwards from position 0 can only find the text at the very start, so this asks
  // whether the note begins with it.
  EXPECT_EQ(note.rfind("Comments on \"Joseph Tag Torture\" INDIVIDUAL Record.\r\n", 0), 0u) << note;
  // The line break in front shows that the second note was joined to the first on a line of its
  // own.
  EXPECT_NE(note.find("\r\nThis is a second set of notes for this single individual record."), std::string::npos);
  // Pictures with captions only, and a note by its pointer.
  const int32_t extra = AddedNamed("Extra URL");
  EXPECT_EQ(FieldOf(extra, kFieldTitle), "");
  // This note is only pointed at in the person's lines, so its text has to come from the note's
  // own record.
  EXPECT_EQ(FieldOf(extra, kFieldNote).rfind("Comments on \"Extra URL Filelinks\" INDIVIDUAL Record.", 0), 0u);
}

// What a person's fields come to, from the lines of one individual.
struct PersonCase {
  const char* name;
  // The lines below the INDI line; the test adds the header, the note record N1 and the trailer
  // around them.
  std::string lines;
  // Only these fields are checked, and an empty text means that the field has to stay empty.
  std::vector<std::pair<int, std::string>> fields;
};

TEST_F(ImportOtherProgramsTest, GedcomPersonsFieldsComeFromTheirOwnLevelOneLines) {
  // A person's fields come from the level 1 lines and what belongs to them, so a picture's TITL, a
  // source's NOTE or a birth's ADDR fills nothing; a residence's address and telephone do count.
  // Of several names, occupations or addresses the first is kept, but notes are joined, each on a
  // new line. CONT starts a new line and CONC does not: "Two", CONT "three", CONC "!" give
  // "Two\r\nthree!". An address given both in lines and in parts is not doubled: "Apt 4" appears
  // once.
  const std::vector<PersonCase> cases = {
      {"a picture's caption", "1 NAME A /B/\r\n1 OBJE\r\n2 FILE a.jpg\r\n2 TITL Holiday photo\r\n",
       {{kFieldTitle, ""}}},
      {"a title, then a picture's caption", "1 NAME A /B/\r\n1 TITL Dr.\r\n1 OBJE\r\n2 TITL Photo\r\n",
       {{kFieldTitle, "Dr."}}},
      {"an alias after the name", "1 NAME Ann /Lee/\r\n1 NAME Annie /Smith/\r\n2 TYPE aka\r\n",
       {{kFieldFirstName, "Ann"}, {kFieldLastName, "Lee"}}},
      {"several notes", "1 NAME A /B/\r\n1 NOTE One\r\n1 NOTE Two\r\n2 CONT three\r\n2 CONC !\r\n",
       {{kFieldNote, "One\r\nTwo\r\nthree!"}}},
      {"a note pointer", "1 NAME A /B/\r\n1 NOTE @N1@\r\n1 NOTE Own\r\n",
       {{kFieldNote, "Pointed at\r\nsecond line\r\nOwn"}}},
      {"a pointer to no note", "1 NAME A /B/\r\n1 NOTE @N9@\r\n", {{kFieldNote, ""}}},
      {"a source's and an event's notes", "1 NAME A /B/\r\n1 BIRT\r\n2 NOTE Born at home\r\n1 SOUR @S1@\r\n"
       "2 NOTE Cited\r\n3 CONT more\r\n",
       {{kFieldNote, ""}}},
      {"an event's address",
       "1 NAME A /B/\r\n1 BIRT\r\n2 ADDR St. Marks Hospital\r\n3 CONT Salt Lake City, UT\r\n3 CONT USA\r\n",
       {{kFieldAddressLine1, ""}, {kFieldCity, ""}, {kFieldCountry, ""}}},
      {"an event's address, then the person's",
       "1 NAME A /B/\r\n1 BAPM\r\n2 ADDR Church\r\n3 CONT Street\r\n1 ADDR 1 Elm\r\n2 CONT Oslo, N 0150\r\n",
       {{kFieldAddressLine1, "1 Elm"}, {kFieldCity, "Oslo"}, {kFieldZip, "0150"}, {kFieldCountry, ""}}},
      {"a residence's address and telephone",
       "1 NAME A /B/\r\n1 RESI\r\n2 ADDR 2 Oak\r\n3 CONT Norway\r\n2 PHON 555-0100\r\n1 OCCU Baker\r\n"
       "2 ADDR Work street\r\n3 CONT Workland\r\n1 OCCU Painter\r\n",
       {{kFieldAddressLine1, "2 Oak"}, {kFieldCountry, "Norway"}, {kFieldWorkPhone, "555-0100"},
        {kFieldJobTitle, "Baker"}}},
      {"a residence's address in lines and in parts",
       "1 NAME A /B/\r\n1 RESI\r\n2 ADDR 12 Elm Street\r\n3 CONT Apt 4\r\n3 CONT Springfield, IL 62704\r\n"
       "3 ADR1 12 Elm Street\r\n3 ADR2 Apt 4\r\n3 CITY Springfield\r\n3 STAE IL\r\n3 POST 62704\r\n3 CTRY USA\r\n",
       {{kFieldAddressLine1, "12 Elm Street"}, {kFieldAddressLine2, "Apt 4"}, {kFieldCity, "Springfield"},
        {kFieldState, "IL"}, {kFieldZip, "62704"}, {kFieldCountry, "USA"}}},
      {"the person's address in parts only",
       "1 NAME A /B/\r\n1 ADDR\r\n2 ADR1 Storgata 1\r\n2 CITY Oslo\r\n2 POST 0150\r\n2 CTRY Norway\r\n",
       {{kFieldAddressLine1, "Storgata 1"}, {kFieldAddressLine2, ""}, {kFieldCity, "Oslo"}, {kFieldState, ""},
        {kFieldZip, "0150"}, {kFieldCountry, "Norway"}}},
      {"an event's address in parts",
       "1 NAME A /B/\r\n1 BIRT\r\n2 ADDR Hospital\r\n3 CITY Bergen\r\n3 POST 5020\r\n",
       {{kFieldAddressLine1, ""}, {kFieldCity, ""}, {kFieldZip, ""}}},
      {"parts of a second address", "1 NAME A /B/\r\n1 ADDR 1 Elm\r\n2 CITY Oslo\r\n1 ADDR 2 Oak\r\n2 CITY Bergen\r\n",
       {{kFieldAddressLine1, "1 Elm"}, {kFieldCity, "Oslo"}}},
  };
  // This record stands after the person, so a pointer to it can only be followed once the later
  // lines are known. It is in the file of each case, and "a pointer to no note" shows that its
  // text goes only to a person who points at it.
  const std::string noteRecord = "0 @N1@ NOTE Pointed at\r\n1 CONT second line\r\n";
  for (const PersonCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    ImportGedcom("0 HEAD\r\n0 @I1@ INDI\r\n" + c.lines + noteRecord + "0 TRLR\r\n");
    ASSERT_EQ(added_.size(), 1u);
    for (const auto& [field, text] : c.fields) EXPECT_EQ(FieldOf(added_[0], field), text) << field;
  }
}

TEST_F(ImportOtherProgramsTest, GedcomMonthsAreReadInAnyCase) {
  // The type is written out because auto would give character pointers, which the concatenation
  // below cannot add to a literal.
  for (const std::string month : {"JAN", "Jan", "jan"}) {
    SCOPED_TRACE(month);
    StartOver();
    ImportGedcom("0 HEAD\r\n0 @I1@ INDI\r\n1 NAME A /B/\r\n1 BIRT\r\n2 DATE 2 " + month + " 1952\r\n0 TRLR\r\n");
    ASSERT_EQ(added_.size(), 1u);
    EXPECT_EQ(EventDateOf(added_[0], kFieldEvent1Date), (std::vector<int>{2, 1, 1952}));
  }
}

// A value longer than its field is cut to the field and counted, whatever
// the reader: names of 45 characters, a street of 64 and a street of three
// lines, beside characters that became '?'.
struct ShortenedCase {
  const char* name;
  // Kept as a function so that the import runs inside the loop, after the messages are cleared and
  // the matches set.
  std::function<void()> import;
  int imported;
  // Given for each case, 0 included, since Result leaves out a note whose count is 0.
  int replaced;
  int shortened;
};

const std::string kLongName = "Anna-Katharina Wolfeschlegelsteinhausenberger";  // 45 characters
const std::string kLongStreet = "1200 North Saint Lawrence Seaway Industrial Park Rd, Building 17";  // 64

TEST_F(ImportOtherProgramsTest, ValuesLongerThanTheirFieldAreCountedInTheResult) {
  // The company "Łódź Works" in UTF-8: two of its letters are not in Windows-1252.
  const std::string csv = "Name,Street,Company\r\n" + kLongName + "," + kLongStreet +
                          ",\xC5\x81\xC3\xB3" "d\xC5\xBA Works\r\n"
                          "Lee,\"Flat 4\n12 Harbour View Terrace\nSouth Quay Business Park\",Acme\r\n"
                          "Ng,1 Elm,Bolt\r\n";
  DbfTable table;
  // The columns are wider than the 45 and 64 characters of the long values, so the table holds
  // them whole and the shortening happens on the way into the address.
  table.columns = {{"NAME", 'C', 50}, {"STREET", 'C', 70}, {"COMPANY", 'C', 40}};
  table.records = {{kLongName, kLongStreet, "Acme"}, {"Ng", "1 Elm", "Bolt"}};
  // A note longer than the note's field, too.
  const std::string gedcom = "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME " + kLongName + " /Lee/\r\n1 ADDR " + kLongStreet +
                             "\r\n0 @I2@ INDI\r\n1 NAME Bo /Ng/\r\n1 NOTE " + std::string(20000, 'n') +
                             "\r\n2 CONT " + std::string(20000, 'm') + "\r\n0 TRLR\r\n";
  // In the comma-delimited file the first line has a long name and a long street and the second a
  // street of three lines, which makes 3 shortened values; the letters replaced are the first and
  // the last of the company's first word. The table has one long name and one long street, 2
  // values. The GEDCOM file has a name, a street and a note of 20000 + 2 + 20000 characters, again
  // 3. The functions hold references to the texts above, which live until the test ends.
  const std::vector<ShortenedCase> cases = {
      {"comma-delimited", [&] { ImportCsv(csv); }, 3, 2, 3},
      {"dBASE", [&] { ImportTable(table.Bytes()); }, 2, 0, 2},
      {"GEDCOM", [&] { ImportGedcom(gedcom); }, 2, 0, 3},
      {"nothing too long", [&] { ImportCsv("Name,Street\r\nLee,1 Elm\r\n"); }, 1, 0, 0},
  };
  for (const ShortenedCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    // Both spellings are listed, so one set of matches serves the comma-delimited files and the
    // table.
    matcher_.MatchNames({{"Name", kFieldLastName},
                         {"Street", kFieldAddressLine1},
                         {"Company", kFieldOrganization},
                         {"NAME", kFieldLastName},
                         {"STREET", kFieldAddressLine1},
                         {"COMPANY", kFieldOrganization}});
    c.import();
    ASSERT_EQ(added_.size(), static_cast<size_t>(c.imported));
    // The order matters, as the message is compared as one text: replaced characters come before
    // shortened values.
    const std::vector<std::pair<int, int>> notes = {{kMsgCharactersReplaced, c.replaced},
                                                    {kMsgValuesShortened, c.shortened}};
    EXPECT_EQ(prompts_.shown, Shown({}, Result(c.imported, notes)));
  }
}

// A UTF-16 file whose last byte has no partner.
struct OddByteCase {
  const char* name;
  std::string bytes;
};

TEST_F(ImportOtherProgramsTest, AUtf16FileWithAnOddLastByteGetsOneMessage) {
  const std::string csv = "Last,City\r\nLee,Oslo\r\nNg,Bergen\r\n";
  // Without the last line end the odd byte follows the last value directly, where it could be
  // taken as part of it.
  const std::string unended = "Last,City\r\nLee,Oslo\r\nNg,Bergen";
  // The mark and the characters take two bytes each, so one byte more makes the length odd. The
  // zero byte is added as a string of length 1, because the literal "\0" would add nothing.
  const std::vector<OddByteCase> cases = {
      {"little-endian, a line feed after the last line end", Utf16(csv, false) + "\n"},
      {"big-endian, a zero byte after the last line end", Utf16(csv, true) + std::string(1, '\0')},
      {"little-endian, the last value unended", Utf16(unended, false) + "x"},
  };
  for (const OddByteCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    ImportCsv(c.bytes);
    EXPECT_EQ(Added(kFieldLastName), (std::vector<std::string>{"Lee", "Ng"}));
    // "Bergen" has to come out unchanged also where an "x" follows it: the odd byte is counted and
    // does not reach the value.
    EXPECT_EQ(Added(kFieldCity), (std::vector<std::string>{"Oslo", "Bergen"}));
    // The odd byte counts as one replaced character and adds no address, so the result stays at 2.
    EXPECT_EQ(prompts_.shown, Shown({}, Result(2, {{kMsgCharactersReplaced, 1}})));
  }
}

// The header's character set and a last name written in it.
struct CharacterSetCase {
  const char* name;
  std::string characterSet;
  std::string lastName;  // as written
  std::string kept;      // in the book
};

TEST_F(ImportOtherProgramsTest, GedcomTextIsReadInTheCharacterSetItsHeaderNames) {
  // ANSEL writes an accent before its letter, so E2 and then "e" become the one letter E9. In the
  // last case A1 is a letter of its own and F1 with "a" is one accented letter. Windows-1252 has
  // neither, so three bytes become two '?', one for each letter and none for the accent alone. The
  // literals are split where the next letter, such as the "e" after "\xE2", would be read as part
  // of the escape.
  const std::vector<CharacterSetCase> cases = {
      {"IBMPC", "IBMPC", "Fr\x82mont", "Fr\xE9mont"},
      {"IBM PC umlauts", "IBMPC", "M\x81ller \x84\x94", "M\xFCller \xE4\xF6"},
      {"ANSI", "ANSI", "Fr\xE9mont", "Fr\xE9mont"},
      {"UTF-8", "UTF-8", "Fr\xC3\xA9mont", "Fr\xE9mont"},
      {"ANSEL acute", "ANSEL", "Fr\xE2" "emont", "Fr\xE9mont"},
      {"ANSEL diaeresis, grave, cedilla and ring", "ANSEL", "M\xE8uller \xE1" "a \xF0" "c \xEA" "A",
       "M\xFCller \xE0 \xE7 \xC5"},
      {"ANSEL caron, tilde and circumflex", "ANSEL", "\xE9S\xE9z \xE4n \xE3o", "\x8A\x9E \xF1 \xF4"},
      {"ANSEL letters of their own", "ANSEL", "\xB2ye \xC7 \xA5 \xB5", "\xF8ye \xDF \xC6 \xE6"},
      {"ANSEL, letters the code page has not", "ANSEL", "\xA1\xF1" "a", "??"},
  };
  for (const CharacterSetCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    // The CHAR line stands in the header, ahead of the name, and the bytes of the name are given
    // in that set.
    ImportGedcom("0 HEAD\r\n1 SOUR X\r\n1 CHAR " + c.characterSet + "\r\n0 @I1@ INDI\r\n1 NAME Ann /" + c.lastName +
                 "/\r\n0 TRLR\r\n");
    EXPECT_EQ(Added(kFieldLastName), std::vector<std::string>{c.kept});
  }
}

}  // namespace
