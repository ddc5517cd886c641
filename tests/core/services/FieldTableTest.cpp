/*
 * Pins down the table that describes the record fields and the lookups built on it: types,
 * lengths, menu commands, storage places and captions. The table is indexed directly by field id,
 * so the order of its rows comes first and the other tests rely on it. Lookups are tried with ids
 * outside the table as well, where they must give defaults. Caption tests turn string ids into
 * text through the string table, so they check both tables together.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/services/ABUtility.h"
#include "core/record/FieldTable.h"
#include "resources/StringTable.h"

namespace {

// Code here reads theFieldTable[id] without a search, so a row inserted or moved out of order
// would give every later field the wrong data.
TEST(FieldTable, RowsAreInIdOrder) {
  for (int id = 0; id < kFieldCount; ++id) EXPECT_EQ(theFieldTable[id].id, id);
}

TEST(FieldTable, RowsCarryTheirTypeWidthCommandAndSearchKind) {
  // A max of -1 means that the field has no maximum length, and a command of -1 that no command
  // belongs to it.
  struct Row {
    int id, type, max, command, kind;
  };
  const Row rows[] = {
      {0, kValueText, 40, -1, 11},      {1, kValueText, 40, -1, 11},      {3, kValueText, 40, 32807, 9},
      {4, kValueText, 80, 32824, 13},   {8, kValueState, 40, 32811, 17},  {9, kValueZip, 20, 32812, 2},
      {12, kValueText, 10, -1, 15},     {15, kValuePhone, 40, 32815, 16}, {18, kValueText, 24576, -1, 12},
      {23, kValueZip, 20, 32820, 2},    {27, kValueText, -1, -1, 19},     {28, kValueText, 20, -1, 19},
      {31, kValueText, -1, 32823, 19},  {44, kValueText, 36, -1, 18},     {56, kValueDate, -1, -1, 7},
      {57, kValueDate, -1, -1, 7},      {61, kValueText, -1, 32885, 19},  {77, kValueText, -1, 32880, 19},
      {78, kValueText, 40, -1, 19},     {88, kValueText, -1, -1, 19},     {89, kValueText, 80, 32905, 8},
      {92, kValueText, 2, -1, 11},      {96, kValueText, 2, -1, 11},      {100, kValueText, 80, 32913, 0},
      {101, kValueText, 80, 32914, 11}, {106, kValueDate, 40, 32923, 7},  {110, kValueText, 20, -1, 19},
      {112, kValueText, -1, 32911, 19}, {127, kValueText, 80, 32971, 8},  {136, kValueDate, 40, 33069, 7},
      {146, kValueText, -1, -1, 19},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("field " + std::to_string(r.id));
    EXPECT_EQ(CABUtility::GetFieldValueType(r.id), r.type);
    EXPECT_EQ(CABUtility::GetFieldMaxLength(r.id), r.max);
    EXPECT_EQ(theFieldTable[r.id].command, r.command);
    EXPECT_EQ(CABUtility::GetFieldSearchKind(r.id), r.kind);
  }
}

TEST(FieldTable, IdsOutsideTheTableGetTheDefaults) {
  // The ids lie just below the first row, just past the last one (146) and well beyond it.
  for (int id : {-1, 147, 200}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(CABUtility::GetFieldMaxLength(id), -1);
    EXPECT_EQ(CABUtility::GetFieldValueType(id), kValueText);
    EXPECT_EQ(CABUtility::GetFieldSearchKind(id), kSearchKindNone);
    EXPECT_EQ(GetFieldPlace(id).store, FieldStore::None);
    EXPECT_EQ(GetFieldInfo(id), nullptr);
  }
}

// Goes from row to command and back to the id. Two rows sharing a command would fail as well,
// since the lookup can return only one of them.
TEST(FieldTable, EveryColumnCommandLeadsBackToItsField) {
  int commands = 0;
  for (const FieldInfo& row : theFieldTable) {
    if (row.command == -1) continue;
    ++commands;
    EXPECT_EQ(CABUtility::FieldIdFromCommand(row.command), row.id) << "command " << row.command;
  }
  // The loop skips rows without a command, so it would also pass if commands got lost; the count
  // prevents that.
  EXPECT_EQ(commands, 75);
  EXPECT_EQ(CABUtility::FieldIdFromCommand(32802), 30);
  EXPECT_EQ(CABUtility::FieldIdFromCommand(12345), -1);
  // Field 0 is such a row, so a plain search for -1 would return 0 instead of failing.
  EXPECT_EQ(CABUtility::FieldIdFromCommand(-1), -1);  // -1 marks rows without a command
}

// A stored text field's width is its maximum length, but for the spouse's
// middle initial (edited to one character in a wider field) and the
// last-change date (no maximum).
TEST(FieldTable, StoredWidthsAgreeWithMaximumLengths) {
  for (int id = 0; id < kFieldCount; ++id) {
    const FieldPlace& place = GetFieldPlace(id);
    // Only fields kept in one of these three stores have a width to compare; the others are
    // skipped.
    if (place.store != FieldStore::Main && place.store != FieldStore::Ext && place.store != FieldStore::Note) continue;
    if (id == 96 || id == kFieldLastModified) continue;
    EXPECT_EQ(place.width, theFieldTable[id].maxLength) << "field " << id;
  }
  // The table gives field 96 a maximum of 2, though its stored width is 40, which is why the loop
  // leaves it out.
  EXPECT_EQ(GetFieldPlace(96).width, 40);
  EXPECT_EQ(GetFieldPlace(kFieldLastModified).store, FieldStore::Ext);
  // These offsets are fixed numbers on purpose of the check: a field added or resized earlier in
  // the same store moves them and fails here.
  EXPECT_EQ(GetFieldPlace(kFieldLastModified).offset, 1662);
  EXPECT_EQ(GetFieldPlace(kFieldNote).offset, 1310);
  EXPECT_EQ(GetFieldPlace(kFieldEvent1Date).offset, 626);
  EXPECT_EQ(GetFieldPlace(kFieldEvent2Date).offset, 1146);
}

// ---- Captions -----------------------------------------------------------------

std::string Text(int stringId) {
  const char* text = StringTable::Find(stringId);
  // A missing string becomes a readable marker with its id, because building a std::string from a
  // null pointer is undefined.
  return text ? text : "<missing " + std::to_string(stringId) + ">";
}

TEST(FieldCaptions, EveryCaptionStringIsInTheStringTable) {
  // Both name orders are tried because some captions use a different string id in each.
  for (bool lastFirst : {true, false}) {
    for (int id = 0; id < kFieldCount; ++id) {
      const FieldCaptionIds c = GetFieldCaptionIds(id, lastFirst);
      for (int stringId : {c.longId, c.shortId}) {
        // These two values stand for the lack of a caption and for a blank one; neither is an id
        // to look up.
        if (stringId == kNoCaption || stringId == kEmptyCaption) continue;
        EXPECT_NE(StringTable::Find(stringId), nullptr) << "field " << id << " string " << stringId;
      }
    }
  }
  EXPECT_EQ(StringTable::DuplicateCount(), 0);
}

TEST(FieldCaptions, LongAndShortTexts) {
  struct Case {
    int id;
    const char* longText;
    const char* shortText;
  };
  const Case cases[] = {
      {0, "Name - First", "First Name"},
      {9, "Primary Address - Zip", "Zip/Postal Code"},
      {26, "Phone - Secondary Ext. ", "2nd Ext"},
      {33, "Phone - Home & Ext.", "Home Phone"},
      {44, "Events - Event Title 1", "Events - Event Title 1"},
      {51, "Secondary Address - City, State, Zip, Country", "2nd City, 2nd State, 2nd Zip/Postal Code, 2nd Country"},
      {61, "1995 Received", "1995 Received"},
      {108, "Events- Anniversary", "Anniversary"},
      {146, "Last Modified Date", "Last Modified Date"},
  };
  for (const Case& c : cases) {
    const FieldCaptionIds ids = GetFieldCaptionIds(c.id, true);
    EXPECT_EQ(Text(ids.longId), c.longText) << "field " << c.id;
    EXPECT_EQ(Text(ids.shortId), c.shortText) << "field " << c.id;
    // A null option tells the caller that the short caption comes from the string table.
    EXPECT_EQ(ids.labelOption, nullptr);
  }
}

// The flag asks for the last name first. It selects another long caption for the two combined name
// fields, 31 and 112.
TEST(FieldCaptions, NameFieldsFollowTheNameOrder) {
  EXPECT_EQ(Text(GetFieldCaptionIds(31, true).longId), "Name - Last Name, First Name");
  EXPECT_EQ(Text(GetFieldCaptionIds(31, false).longId), "Name - First Name, Last Name");
  EXPECT_EQ(Text(GetFieldCaptionIds(112, true).longId), "Spouse - Last Name, First Name");
  EXPECT_EQ(Text(GetFieldCaptionIds(112, false).longId), "Spouse - First Name, Last Name");
  EXPECT_EQ(Text(GetFieldCaptionIds(31, false).shortId), "Name");
  EXPECT_EQ(Text(GetFieldCaptionIds(112, false).shortId), "Spouse Name");
}

// For these five fields the short caption is not in the string table: shortId is kNoCaption and
// labelOption gives the name of the option to use instead. The long caption remains an ordinary
// string.
TEST(FieldCaptions, LabelOptionsNameTheCustomFieldsShortCaptions) {
  struct Case {
    int id;
    const char* option;
    const char* longText;
  };
  const Case cases[] = {{16, "Custom Field 1", "Custom Fields - Field 1"},
                        {17, "Custom Field 2", "Custom Fields - Field 2"},
                        {109, "Custom Field 3", "Custom Fields - Field 3"},
                        {38, "Custom Phone 1", "Phone - Custom 1 & Ext."},
                        {41, "Custom Phone 2", "Phone - Custom 2 & Ext."}};
  for (const Case& c : cases) {
    const FieldCaptionIds ids = GetFieldCaptionIds(c.id, true);
    ASSERT_NE(ids.labelOption, nullptr) << "field " << c.id;
    EXPECT_STREQ(ids.labelOption, c.option);
    EXPECT_EQ(ids.shortId, kNoCaption);
    EXPECT_EQ(Text(ids.longId), c.longText);
  }
}

// Keeps two cases apart: kNoCaption when a field has no caption, also for ids outside the table,
// and kEmptyCaption when its caption is blank. A caller must test for both before looking up a
// string.
TEST(FieldCaptions, MissingAndEmptyCaptions) {
  for (int id : {27, 36, 78, 87, 125, 126, -1, 147}) {
    const FieldCaptionIds ids = GetFieldCaptionIds(id, true);
    EXPECT_EQ(ids.longId, kNoCaption) << "field " << id;
    EXPECT_EQ(ids.shortId, kNoCaption) << "field " << id;
  }
  EXPECT_EQ(GetFieldCaptionIds(88, true).longId, kEmptyCaption);
  EXPECT_EQ(GetFieldCaptionIds(88, true).shortId, kEmptyCaption);
  // The two captions are independent: these fields have a real long text beside a blank short one.
  for (int id : {114, 124, 137, 145}) {
    const FieldCaptionIds ids = GetFieldCaptionIds(id, true);
    EXPECT_NE(StringTable::Find(ids.longId), nullptr) << "field " << id;
    EXPECT_EQ(ids.shortId, kEmptyCaption) << "field " << id;
  }
  // The blank at the end belongs to the caption and must be kept.
  EXPECT_EQ(Text(GetFieldCaptionIds(138, true).longId), "Name - Last Name, First Name, Middle ");
}

}  // namespace
