#pragma once

// The field dictionary: every field of an address, stored or composed,
// numbered 0 to 146. Beside the dictionary rows, a second table says where a
// stored field lives in the record, and a third which captions it has.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/record/FieldIds.h"

struct AddrRec;

// Value types of a field.
constexpr int32_t kValueText = 0;
constexpr int32_t kValuePhone = 1;
constexpr int32_t kValueDate = 2;
constexpr int32_t kValueState = 3;
constexpr int32_t kValueZip = 4;

// The search kind of fields that Search and Replace does not search.
constexpr int32_t kSearchKindNone = 19;

// One row of the dictionary.
struct FieldInfo {
  int32_t id;
  int32_t valueType;   // kValueText ... kValueZip
  int32_t maxLength;   // stored width including the terminator; -1 for a composed field
  int32_t command;     // menu command that puts the field into a list column; -1 none
  int32_t searchKind;  // kind used by Search and Replace; kSearchKindNone = not searched
};

extern const FieldInfo theFieldTable[kFieldCount];

// Where a field is kept.
enum class FieldStore : uint8_t {
  None,      // composed from other fields or by the document
  Main,      // text in the record's main part
  MainDate,  // numeric date (RecDate) in the record's main part
  Ext,       // text in the record's extension
  Note,      // the note, written directly by its callers
};

// Place of a field: offset from the start of the record (Main, MainDate,
// Note) or of its extension (Ext), and the width in bytes.
struct FieldPlace {
  FieldStore store;
  uint16_t offset;
  uint16_t width;
};

// The place of a field; store None for an id outside 0-146.
const FieldPlace& GetFieldPlace(int fieldId);

// The dictionary row of a field id, or nullptr outside 0-146.
const FieldInfo* GetFieldInfo(int fieldId);

// Caption string ids. A caption is a string-table text, does not exist
// (kNoCaption: asking for it fails) or exists and is empty (kEmptyCaption).
constexpr int kNoCaption = -1;
constexpr int kEmptyCaption = 0;

struct FieldCaptionIds {
  int longId;   // menus and column set-up
  int shortId;  // column headings and printouts; kNoCaption when labelOption is set
  // The label option ("Custom Field 1", ...) whose current text is the short
  // caption, or nullptr.
  const char* labelOption;
};

// The caption ids of a field; the long caption of the name fields kFieldName and kFieldSpouseName
// follows the "Last,First" name order. All kNoCaption outside 0-146.
FieldCaptionIds GetFieldCaptionIds(int fieldId, bool lastFirst);

// The first byte of a stored field in rec or its extension; nullptr for a
// field without a place of its own or in a missing extension.
char* GetFieldBytes(AddrRec* rec, int fieldId);
const char* GetFieldBytes(const AddrRec* rec, int fieldId);

// The text of a stored text field, up to its terminator but never past its
// width; empty when the field has no bytes (see GetFieldBytes).
std::string_view GetFieldText(const AddrRec* rec, int fieldId);

// Stores text into a fixed-width field: at most width - 1 characters, then
// zeros to the end of the field. A null text stores an empty one.
void StoreFieldText(char* field, size_t width, const char* text);
