#pragma once

// The records of the six last-used print settings: what the print wizard
// chose last time for each kind of printout. Every 16-bit field is read back
// with its sign, so a group index of -1 ("none") stays -1.

#include <cstdint>
#include <string>

#include "printdefs/ABRecordLayout.h"

constexpr size_t kSettingsNameMax = 63;
constexpr size_t kSettingsReturnTextMax = 255;
constexpr size_t kSettingsGraphicPathMax = 259;
constexpr int32_t kNoGroup = -1;

// Reports, spreadsheets and call-log reports.
struct ListSettingsFields {
  std::string lastName;           // saved definition chosen last
  std::string sortField;          // the text chosen in "Sort by"
  int32_t addressRange = 0;       // 0 all shown, 1 selected, 2 the group
  int32_t breakPages = 0;         // 1 = new page when the first letter changes
  int32_t copies = 0;
  int32_t blankLine = 1;          // 1 = a blank line between records
  int32_t doubleSided = 0;
  int32_t capitalize = 0;
  int32_t printEmptyLines = 0;    // 1 = a blank line for an empty field
  int32_t groupIndex = kNoGroup;  // the group of address range 2
  int32_t removePunctuation = 0;
  int32_t shadeAlternate = 0;     // 1 = shade every other record
  int32_t lastIndex = 0;          // position of the definition chosen last
  bool operator==(const ListSettingsFields&) const = default;

  template <class Io>
  static void Transfer(Io& io, ListSettingsFields& f) {
    io.Text(f.lastName, kSettingsNameMax);
    io.Text(f.sortField, kSettingsNameMax);
    for (int32_t* v : {&f.addressRange, &f.breakPages, &f.copies, &f.blankLine, &f.doubleSided, &f.capitalize,
                       &f.printEmptyLines, &f.groupIndex, &f.removePunctuation, &f.shadeAlternate, &f.lastIndex})
      io.SignedInt16(*v);
  }
};
constexpr RecordField kListSettingsLayout[] = {
    {RecordEncoding::Text, 0},    // 1 last name
    {RecordEncoding::Text, 2},    // 2 sort field
    {RecordEncoding::Int16, 4},   // 3 address range
    {RecordEncoding::Int16, 6},   // 4 break pages
    {RecordEncoding::Int16, 8},   // 5 copies
    {RecordEncoding::Int16, 10},  // 6 blank line between records
    {RecordEncoding::Int16, 12},  // 7 double-sided
    {RecordEncoding::Int16, 14},  // 8 capitalize
    {RecordEncoding::Int16, 16},  // 9 print empty lines
    {RecordEncoding::Int16, 18},  // 10 group index
    {RecordEncoding::Int16, 20},  // 11 remove punctuation
    {RecordEncoding::Int16, 22},  // 12 shade alternate
    {RecordEncoding::Int16, 24},  // 13 last index
};
static_assert(RecordLayoutIsGapless(kListSettingsLayout) && RecordFixedSize(kListSettingsLayout) == 26);

// Call-log reports add their date range.
struct CLReportSettingsFields : ListSettingsFields {
  int32_t firstDate = 0;  // day number of the first day; 0 = not set
  int32_t lastDate = 0;   // day number of the last day; 0 = a single day
  bool operator==(const CLReportSettingsFields&) const = default;

  template <class Io>
  static void Transfer(Io& io, CLReportSettingsFields& f) {
    ListSettingsFields::Transfer(io, f);
    io.Int32(f.firstDate);
    io.Int32(f.lastDate);
  }
};
constexpr RecordField kCLReportSettingsTail[] = {
    {RecordEncoding::Int32, 26},  // 14 first date
    {RecordEncoding::Int32, 30},  // 15 last date
};
static_assert(kCLReportSettingsTail[0].offset == RecordFixedSize(kListSettingsLayout) &&
              RecordFixedSize(kCLReportSettingsTail) == 34);

struct CardTrackerSettingsFields {
  std::string lastName;
  std::string sortField;
  int32_t addressRange = 0;
  int32_t reserved1 = -1;
  int32_t reserved2 = -1;
  int32_t reserved3 = 0;
  int32_t reserved4 = 0;
  int32_t reserved5 = 0;
  int32_t breakPages = 0;
  int32_t capitalize = 0;
  int32_t blankLine = 1;
  int32_t printEmptyLines = 0;
  int32_t doubleSided = 0;
  int32_t copies = 1;
  int32_t groupIndex = kNoGroup;
  int32_t removePunctuation = 0;
  int32_t shadeAlternate = 0;
  int32_t lastIndex = 0;
  int32_t firstYear = 0;     // first card year to print; 0 = not set
  int32_t lastYear = 0;      // last card year; 0 = a single year
  int32_t cardListType = 0;  // the card list, 0 to 9
  bool operator==(const CardTrackerSettingsFields&) const = default;

  template <class Io>
  static void Transfer(Io& io, CardTrackerSettingsFields& f) {
    io.Text(f.lastName, kSettingsNameMax);
    io.Text(f.sortField, kSettingsNameMax);
    for (int32_t* v : {&f.addressRange, &f.reserved1, &f.reserved2, &f.reserved3}) io.SignedInt16(*v);
    io.Int32(f.reserved4);
    io.Int32(f.reserved5);
    for (int32_t* v : {&f.breakPages, &f.capitalize, &f.blankLine, &f.printEmptyLines, &f.doubleSided, &f.copies,
                       &f.groupIndex, &f.removePunctuation, &f.shadeAlternate, &f.lastIndex})
      io.SignedInt16(*v);
    io.Int32(f.firstYear);
    io.Int32(f.lastYear);
    io.SignedInt16(f.cardListType);
  }
};
constexpr RecordField kCardTrackerSettingsLayout[] = {
    {RecordEncoding::Text, 0},    // 1 last name
    {RecordEncoding::Text, 2},    // 2 sort field
    {RecordEncoding::Int16, 4},   // 3 address range
    {RecordEncoding::Int16, 6},   // 4 reserved 1
    {RecordEncoding::Int16, 8},   // 5 reserved 2
    {RecordEncoding::Int16, 10},  // 6 reserved 3
    {RecordEncoding::Int32, 12},  // 7 reserved 4
    {RecordEncoding::Int32, 16},  // 8 reserved 5
    {RecordEncoding::Int16, 20},  // 9 break pages
    {RecordEncoding::Int16, 22},  // 10 capitalize
    {RecordEncoding::Int16, 24},  // 11 blank line between records
    {RecordEncoding::Int16, 26},  // 12 print empty lines
    {RecordEncoding::Int16, 28},  // 13 double-sided
    {RecordEncoding::Int16, 30},  // 14 copies
    {RecordEncoding::Int16, 32},  // 15 group index
    {RecordEncoding::Int16, 34},  // 16 remove punctuation
    {RecordEncoding::Int16, 36},  // 17 shade alternate
    {RecordEncoding::Int16, 38},  // 18 last index
    {RecordEncoding::Int32, 40},  // 19 first year
    {RecordEncoding::Int32, 44},  // 20 last year
    {RecordEncoding::Int16, 48},  // 21 card list type
};
static_assert(RecordLayoutIsGapless(kCardTrackerSettingsLayout) && RecordFixedSize(kCardTrackerSettingsLayout) == 50);

struct EnvelopeSettingsFields {
  std::string lastName;
  std::string sortField;
  int32_t addressRange = 0;
  int32_t copies = 0;                // copies of each envelope
  int32_t includeReturnAddress = 0;  // 1 = print the return address
  std::string returnAddress;         // several lines, as typed
  int32_t printBarCode = 0;          // 1 = POSTNET bar code
  int32_t feedPosition = 0;          // envelope-feed picture, 0 to 5
  int32_t includeGraphic = 0;        // 1 = the return-address graphic
  std::string graphicPath;
  int32_t capitalize = 0;
  int32_t groupIndex = kNoGroup;
  int32_t removePunctuation = 0;
  int32_t lastIndex = 0;
  bool operator==(const EnvelopeSettingsFields&) const = default;

  template <class Io>
  static void Transfer(Io& io, EnvelopeSettingsFields& f) {
    io.Text(f.lastName, kSettingsNameMax);
    io.Text(f.sortField, kSettingsNameMax);
    for (int32_t* v : {&f.addressRange, &f.copies, &f.includeReturnAddress}) io.SignedInt16(*v);
    io.Text(f.returnAddress, kSettingsReturnTextMax);
    for (int32_t* v : {&f.printBarCode, &f.feedPosition, &f.includeGraphic}) io.SignedInt16(*v);
    io.Text(f.graphicPath, kSettingsGraphicPathMax);
    for (int32_t* v : {&f.capitalize, &f.groupIndex, &f.removePunctuation, &f.lastIndex}) io.SignedInt16(*v);
  }
};
constexpr RecordField kEnvelopeSettingsLayout[] = {
    {RecordEncoding::Text, 0},    // 1 last name
    {RecordEncoding::Text, 2},    // 2 sort field
    {RecordEncoding::Int16, 4},   // 3 address range
    {RecordEncoding::Int16, 6},   // 4 copies
    {RecordEncoding::Int16, 8},   // 5 include return address
    {RecordEncoding::Text, 10},   // 6 return address
    {RecordEncoding::Int16, 12},  // 7 print bar code
    {RecordEncoding::Int16, 14},  // 8 feed position
    {RecordEncoding::Int16, 16},  // 9 include graphic
    {RecordEncoding::Text, 18},   // 10 graphic path
    {RecordEncoding::Int16, 20},  // 11 capitalize
    {RecordEncoding::Int16, 22},  // 12 group index
    {RecordEncoding::Int16, 24},  // 13 remove punctuation
    {RecordEncoding::Int16, 26},  // 14 last index
};
static_assert(RecordLayoutIsGapless(kEnvelopeSettingsLayout) && RecordFixedSize(kEnvelopeSettingsLayout) == 28);

// Mailing labels and return-address labels.
struct LabelSettingsFields {
  std::string lastName;
  std::string sortField;
  int32_t addressRange = 0;
  int32_t labelsPerAddress = 0;
  int32_t printBarCode = 0;   // mailing labels
  int32_t feed = 0;           // 0 laser sheets, 1 pin-feed labels
  int32_t startRow = 0;       // partial page: first row to print in
  int32_t startColumn = 0;    // partial page: first column to print in
  int32_t reserved = 0;
  std::string returnText;     // the return-label text
  int32_t includeGraphic = 0;
  std::string graphicPath;
  int32_t capitalize = 0;
  int32_t groupIndex = kNoGroup;
  int32_t numberToPrint = 0;  // return labels: pages (laser) or labels (pin feed)
  int32_t removePunctuation = 0;
  int32_t lastIndex = 0;
  bool operator==(const LabelSettingsFields&) const = default;

  template <class Io>
  static void Transfer(Io& io, LabelSettingsFields& f) {
    io.Text(f.lastName, kSettingsNameMax);
    io.Text(f.sortField, kSettingsNameMax);
    for (int32_t* v : {&f.addressRange, &f.labelsPerAddress, &f.printBarCode, &f.feed, &f.startRow, &f.startColumn,
                       &f.reserved})
      io.SignedInt16(*v);
    io.Text(f.returnText, kSettingsReturnTextMax);
    io.SignedInt16(f.includeGraphic);
    io.Text(f.graphicPath, kSettingsGraphicPathMax);
    for (int32_t* v : {&f.capitalize, &f.groupIndex, &f.numberToPrint, &f.removePunctuation, &f.lastIndex})
      io.SignedInt16(*v);
  }
};
constexpr RecordField kLabelSettingsLayout[] = {
    {RecordEncoding::Text, 0},    // 1 last name
    {RecordEncoding::Text, 2},    // 2 sort field
    {RecordEncoding::Int16, 4},   // 3 address range
    {RecordEncoding::Int16, 6},   // 4 labels per address
    {RecordEncoding::Int16, 8},   // 5 print bar code
    {RecordEncoding::Int16, 10},  // 6 feed
    {RecordEncoding::Int16, 12},  // 7 start row
    {RecordEncoding::Int16, 14},  // 8 start column
    {RecordEncoding::Int16, 16},  // 9 reserved
    {RecordEncoding::Text, 18},   // 10 return text
    {RecordEncoding::Int16, 20},  // 11 include graphic
    {RecordEncoding::Text, 22},   // 12 graphic path
    {RecordEncoding::Int16, 24},  // 13 capitalize
    {RecordEncoding::Int16, 26},  // 14 group index
    {RecordEncoding::Int16, 28},  // 15 number to print
    {RecordEncoding::Int16, 30},  // 16 remove punctuation
    {RecordEncoding::Int16, 32},  // 17 last index
};
static_assert(RecordLayoutIsGapless(kLabelSettingsLayout) && RecordFixedSize(kLabelSettingsLayout) == 34);
