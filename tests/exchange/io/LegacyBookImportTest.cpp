/*
 * Builds first-version address books byte by byte and reads them back with the legacy importer,
 * checking records, groups and messages. LegacyBook turns slots and group names into the bytes of
 * the record, schema and group files; Import writes them to the temporary home, opens the chosen
 * name and reads until the reader stops. The records read stay in records_ and the closing
 * messages in result_, and both are replaced by the next import that opens. Tests of damage change
 * the bytes, or the stated slot count, before they are written.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "exchange/io/LegacyBookImporter.h"
#include "exchange/io/LegacyBookLayout.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/ExchangeTestKit.h"

namespace {

// One record slot of a first-version book: its group number and its first
// columns (organisation, job title, first name, last name, ...).
struct Slot {
  bool free = false;
  // Counts from 1 into the group file; 0 means no group.
  uint16_t group = 0;
  // May hold fewer than all the columns; the rest stay zero bytes and read as empty.
  std::vector<std::string> columns;
};

// The bytes each column takes in a slot, the last of them not available for text. A column starts
// where the widths before it end: the first name, third in order, lies 41 + 41 = 82 bytes after
// the first column.
constexpr int kWidths[CLegacyBookImporter::kColumns] = {41, 41, 16, 26, 36, 36, 21, 11, 11, 16, 26, 5, 26, 5, 26, 97};

// Builds the three files of a first-version book byte by byte.
struct LegacyBook {
  std::vector<Slot> slots;
  std::vector<std::string> groups;  // group n is groups[n - 1]
  // Any negative value means that the real count is written.
  int64_t statedSlots = -1;         // the slot count the record file states, when not the real one

  std::string RecordFile() const {
    // Page 0 is the header and each slot has a page of its own after it, so two slots make three
    // pages.
    std::string bytes((slots.size() + 1) * kLegacyPageSize, '\0');
    // The stored number counts the header page too: two slots are written as 3. The sum is made in
    // 64 bits, so a stated 0xFFFFFFFE becomes 0xFFFFFFFF, the largest number the four bytes can
    // hold.
    const uint32_t stated = static_cast<uint32_t>((statedSlots < 0 ? int64_t(slots.size()) : statedSlots) + 1);
    for (int k = 0; k < 4; ++k) bytes[4 + k] = static_cast<char>(stated >> (8 * k));
    bytes.replace(20, 26, "Raima Data Manager Version");
    for (size_t i = 0; i < slots.size(); ++i) {
      const size_t at = (i + 1) * kLegacyPageSize + kLegacySlotStart;
      // The length is given because the mark contains zero bytes, at which a plain C string would
      // end. A used slot keeps four zeros here.
      if (slots[i].free) bytes.replace(at, 4, "\xFF\xFF\0\0", 4);
      bytes[at + 8] = static_cast<char>(slots[i].group & 0xFF);
      bytes[at + 9] = static_cast<char>(slots[i].group >> 8);
      size_t column = at + 18;
      for (size_t c = 0; c < slots[i].columns.size(); ++c) {
        // Replaces as many bytes as it writes, so nothing behind it moves and the zeros left over
        // end the text. A text must not be longer than its column, or it would run into the next
        // one.
        bytes.replace(column, slots[i].columns[c].size(), slots[i].columns[c]);
        column += kWidths[c];
      }
    }
    return bytes;
  }
  static std::string SchemaFile(const std::string& signature = "addrbk") {
    std::string bytes(kLegacyPageSize, '\0');
    bytes.replace(22, signature.size(), signature);
    return bytes;
  }
  std::string GroupFile() const {
    // One header page, the full pages and one more for the remainder, so even a book without
    // groups has an empty page of entries.
    const size_t pages = groups.size() / kLegacyGroupsPerPage + 2;
    std::string bytes(pages * kLegacyPageSize, '\0');
    for (size_t n = 1; n <= groups.size(); ++n) {
      // Group 1 is the first entry of page 1, and group kLegacyGroupsPerPage + 1 the first entry
      // of page 2.
      const size_t at = ((n - 1) / kLegacyGroupsPerPage + 1) * kLegacyPageSize +
                        (n - 1) % kLegacyGroupsPerPage * kLegacyGroupEntrySize + kLegacyGroupNameOffset;
      bytes.replace(at, groups[n - 1].size(), groups[n - 1]);
    }
    return bytes;
  }
};

// The names of a book's three files and of the file the user chooses.
struct BookNames {
  // Import writes the first three files but never the chosen one: the reader gets only its name
  // and finds the others from it.
  std::string records = "Old.D01", schema = "Old.DBD", groups = "Old.D02", chosen = "Old.pab";
};

class LegacyBookImportTest : public BookFixture {
 protected:
  // Writes the files (a side file only when its text is given) under
  // names_, opens the chosen one and reads every record; false when the open
  // failed.
  bool Import(const std::string& records, const std::string* schema, const std::string* groups) {
    WriteBytes(home_.Path(names_.records), records);
    // Null only skips the writing. A side file that an earlier import in the same test wrote under
    // this name would still be there.
    if (schema) WriteBytes(home_.Path(names_.schema), *schema);
    if (groups) WriteBytes(home_.Path(names_.groups), *groups);
    CLegacyBookImporter reader(options_);
    reader.Init();
    reader.Attach(&doc_);
    // Cleared before the open, so a refused book leaves an empty list and not the records of the
    // import before.
    records_.clear();
    if (!reader.Open(home_.Path(names_.chosen))) return false;
    for (;;) {
      // Each record is read straight into a new blank at the end. The read that fails leaves one
      // blank too many, which is taken off after the loop.
      records_.emplace_back();
      if (!reader.ReadRecord(&records_.back().rec)) break;
      reader.SetImportedCount(static_cast<int>(records_.size()));
    }
    records_.pop_back();
    // Drops the messages of the open and the reading, so result_ holds only what ReportResult
    // shows. A test that needs the earlier ones puts up a NotedPrompts of its own and reads that.
    prompts_.shown.clear();
    reader.ReportResult();
    result_ = prompts_.shown;
    return reader.Close();
  }
  bool Import(const LegacyBook& book) {
    const std::string schema = LegacyBook::SchemaFile(), groups = book.GroupFile();
    return Import(book.RecordFile(), &schema, &groups);
  }
  std::vector<std::string> LastNames() const {
    std::vector<std::string> names;
    for (const BlankRecord& r : records_) names.push_back(r.Field(kFieldLastName));
    return names;
  }
  // The names of the groups the record belongs to.
  std::vector<std::string> Groups(size_t record) {
    std::vector<std::string> names;
    // Walks the book's own group table, so the names come in its order and in its spelling, not in
    // that of the legacy file.
    for (int slot = 0; slot < kGroupCount; ++slot)
      if (IsInGroup(&records_.at(record).rec, slot)) names.push_back(db_.GetGroupTable()->names[slot]);
    return names;
  }

  NotedPrompts prompts_{wxYES};
  BookNames names_;
  std::deque<BlankRecord> records_;
  std::vector<std::string> result_;
};

TEST_F(LegacyBookImportTest, UsedSlotsBecomeAddressesWithTheirColumnsAndGroups) {
  ASSERT_TRUE(db_.AddGroup("Friends"));
  LegacyBook book;
  // The first name differs from the book's group only in letter case, the second has trailing
  // spaces that must not reach the new group's name.
  book.groups = {"FRIENDS", "Work  "};
  // The free slot still holds a name and a group, so it is the mark alone that keeps it out of the
  // addresses and out of the count of 3.
  book.slots = {{false, 1, {"Acme", "Boss", " Ann ", "Lee", "1 Main", "", "Springfield", "IL", "62704", "USA",
                            "555-1", "12", "555-2", "3", "555-4", "Likes tea"}},
                {true, 2, {"", "", "Free", "Slot"}},
                {false, 2, {"", "", "Bo", "Ng"}},
                {false, 0, {"", "", "Cy", "Ode"}}};
  ASSERT_TRUE(Import(book));
  EXPECT_EQ(LastNames(), (std::vector<std::string>{"Lee", "Ng", "Ode"}));
  const std::vector<std::pair<int, std::string>> expected = {
      {kFieldOrganization, "Acme"}, {kFieldJobTitle, "Boss"},   {kFieldFirstName, "Ann"},
      {kFieldAddressLine1, "1 Main"}, {kFieldCity, "Springfield"}, {kFieldState, "IL"},
      {kFieldZip, "62704"},         {kFieldCountry, "USA"},     {kFieldWorkPhone, "555-1"},
      {kFieldWorkPhoneExt, "12"},   {kFieldHomePhone, "555-2"}, {kFieldHomePhoneExt, "3"},
      {kFieldWorkFax, "555-4"},     {kFieldNote, "Likes tea"}};
  for (const auto& [field, text] : expected) EXPECT_EQ(records_[0].Field(field), text) << field;
  // The group joined by its name in another letter case; a new one added;
  // group 0 is none.
  EXPECT_EQ(Groups(0), std::vector<std::string>{"Friends"});
  EXPECT_EQ(Groups(1), std::vector<std::string>{"Work"});
  EXPECT_TRUE(Groups(2).empty());
  EXPECT_EQ(result_, std::vector<std::string>{Message(kMsgImported, {"3"})});
}

// Books copied from other systems carry their extensions in any letter
// case: all three files are found, whichever case the chosen name has.
TEST_F(LegacyBookImportTest, FilesWhoseExtensionsAreInAnyLetterCaseAreFound) {
  ASSERT_TRUE(db_.AddGroup("Friends"));
  LegacyBook book;
  book.groups = {"Friends"};
  book.slots = {{false, 1, {"", "", "Ann", "Lee"}}};
  // The two sets differ in their base names as well, so the files of the first pass cannot stand
  // in for those of the second.
  const std::vector<BookNames> spellings = {{"lower.d01", "lower.dbd", "lower.d02", "lower.pab"},
                                            {"Mixed.d01", "Mixed.Dbd", "Mixed.D02", "Mixed.PAB"}};
  for (const BookNames& names : spellings) {
    names_ = names;
    ASSERT_TRUE(Import(book)) << names.records;
    EXPECT_EQ(LastNames(), std::vector<std::string>{"Lee"}) << names.records;
    // Shows that the group file was found: without it the import would have gone on, the answer
    // being Yes, but with no group.
    EXPECT_EQ(Groups(0), std::vector<std::string>{"Friends"}) << names.records;
    EXPECT_EQ(result_, std::vector<std::string>{Message(kMsgImported, {"1"})}) << names.records;
  }
}

TEST_F(LegacyBookImportTest, ColumnsAreCutOneShortOfTheirWidth) {
  LegacyBook book;
  // Both texts fill their columns to the last byte, 41 and 16, and come back as 40 and 15.
  book.slots = {{false, 0, {std::string(41, 'o'), "", std::string(16, 'f')}}};
  ASSERT_TRUE(Import(book));
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(records_[0].Field(kFieldOrganization), std::string(40, 'o'));
  EXPECT_EQ(records_[0].Field(kFieldFirstName), std::string(15, 'f'));
}

TEST_F(LegacyBookImportTest, AMissingGroupFileAsksWhetherToGoOnWithoutGroups) {
  LegacyBook book;
  book.groups = {"Friends"};
  book.slots = {{false, 1, {"", "", "Ann", "Lee"}}};
  const std::string schema = LegacyBook::SchemaFile();
  for (const int answer : {wxYES, wxNO}) {
    NotedPrompts prompts(answer);
    EXPECT_EQ(Import(book.RecordFile(), &schema, nullptr), answer == wxYES);
    // After No the book is not opened, and Lee from the pass before must be gone as well.
    EXPECT_EQ(LastNames(), answer == wxYES ? std::vector<std::string>{"Lee"} : std::vector<std::string>{});
    // Groups looks up record 0, which does not exist after No.
    if (answer == wxYES) {
      EXPECT_TRUE(Groups(0).empty());
    }
    EXPECT_EQ(prompts.shown.front(), Message(kMsgLegacyGroupsMissing));
  }
}

TEST_F(LegacyBookImportTest, AMissingSchemaFileIsReportedAndPassedOver) {
  LegacyBook book;
  book.slots = {{false, 0, {"", "", "Ann", "Lee"}}};
  const std::string groups = book.GroupFile();
  NotedPrompts prompts;
  ASSERT_TRUE(Import(book.RecordFile(), nullptr, &groups));
  EXPECT_EQ(LastNames(), std::vector<std::string>{"Lee"});
  // The missing file is reported during the open, ahead of the result, so it is the first message.
  EXPECT_EQ(prompts.shown.front(), Message(kMsgImportMissing));
}

// Files the reader refuses or stops in, and the messages they give.
struct DamagedCase {
  const char* name;
  std::string records;
  std::string schema;
  // Empty when the open is to be refused; the test derives the expected answer of Import from
  // this.
  std::vector<std::string> lastNames;
  std::vector<std::string> messages;
};

TEST_F(LegacyBookImportTest, DamagedFilesAreRefusedOrStopWithTheirCounts) {
  LegacyBook two;
  two.slots = {{false, 0, {"", "", "Ann", "Lee"}}, {false, 0, {"", "", "Bo", "Ng"}}};
  const std::string good = two.RecordFile();
  LegacyBook lying = two;
  lying.statedSlots = 5;
  LegacyBook wild = two;
  wild.statedSlots = 0xFFFFFFFE;
  LegacyBook withFree = two;
  // Puts the free slot between Lee and Ng, which moves Ng to page 3. The case that cuts the file
  // 100 bytes into that page expects 1 of 2: the free slot is not counted, the cut one is.
  withFree.slots.insert(withFree.slots.begin() + 1, Slot{true, 0, {}});
  std::string wrongSignature = good;
  wrongSignature[20] = 'X';
  // The short files end inside their signatures: 30 bytes of a record file whose signature starts
  // at 20, and 24 of a schema file whose signature starts at 22. A cut at two pages and 100 bytes
  // leaves Lee whole and Ng incomplete.
  const std::vector<DamagedCase> cases = {
      {"record signature", wrongSignature, LegacyBook::SchemaFile(), {}, {Message(kMsgImportFormat)}},
      {"schema signature", good, LegacyBook::SchemaFile("addrbx"), {}, {Message(kMsgImportFormat)}},
      {"short record file", good.substr(0, 30), LegacyBook::SchemaFile(), {}, {Message(kMsgImportIncomplete)}},
      {"short schema file", good, LegacyBook::SchemaFile().substr(0, 24), {}, {Message(kMsgImportIncomplete)}},
      {"truncated in the second slot", good.substr(0, 2 * kLegacyPageSize + 100), LegacyBook::SchemaFile(),
       {"Lee"}, {Message(kMsgImportPartial, {"1", "2"})}},
      // The count is of the addresses the file holds, whatever it states.
      {"a count past the end", lying.RecordFile(), LegacyBook::SchemaFile(), {"Lee", "Ng"},
       {Message(kMsgImportPartial, {"2", "2"})}},
      {"the largest count", wild.RecordFile(), LegacyBook::SchemaFile(), {"Lee", "Ng"},
       {Message(kMsgImportPartial, {"2", "2"})}},
      {"a free slot and a cut one", withFree.RecordFile().substr(0, 3 * kLegacyPageSize + 100),
       LegacyBook::SchemaFile(), {"Lee"}, {Message(kMsgImportPartial, {"1", "2"})}},
  };
  // Has no names, which is enough here because every slot is in group 0.
  const std::string groups = LegacyBook().GroupFile();
  for (const DamagedCase& c : cases) {
    NotedPrompts prompts;
    const bool opened = Import(c.records, &c.schema, &groups);
    EXPECT_EQ(opened, !c.lastNames.empty()) << c.name;
    EXPECT_EQ(LastNames(), c.lastNames) << c.name;
    // Compares the first message alone, so a case lists exactly one and the reader must have shown
    // something.
    EXPECT_EQ(std::vector<std::string>(prompts.shown.begin(), prompts.shown.begin() + 1), c.messages) << c.name;
  }
}

TEST_F(LegacyBookImportTest, AGroupPastTheGroupFileLeavesTheRecordWithoutAGroupAndSaysSo) {
  LegacyBook book;
  book.groups = {"Friends"};
  // The group file names a single group, so number 30 finds none. Lee is still added and counted,
  // and the failure is told once, ahead of the result.
  book.slots = {{false, 30, {"", "", "Ann", "Lee"}}, {false, 1, {"", "", "Bo", "Ng"}}};
  ASSERT_TRUE(Import(book));
  EXPECT_TRUE(Groups(0).empty());
  EXPECT_EQ(Groups(1), std::vector<std::string>{"Friends"});
  EXPECT_EQ(result_, (std::vector<std::string>{Message(kMsgLegacyGroupsFailed), Message(kMsgImported, {"2"})}));
}

TEST_F(LegacyBookImportTest, AMissingRecordFileIsReported) {
  // Drives the reader directly, because Import would write a record file first.
  CLegacyBookImporter reader(options_);
  reader.Init();
  reader.Attach(&doc_);
  EXPECT_FALSE(reader.Open(home_.Path("Nothing.pab")));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgLegacyRecordsMissing)});
}

}  // namespace
