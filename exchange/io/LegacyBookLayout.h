#pragma once

// The byte layout of the program's first-version address books, three files
// of 512-byte pages: the record file (".D01"), the schema file (".DBD") and
// the group file (".D02"). Numbers are little-endian and are read byte by
// byte.

#include <cstddef>
#include <cstdint>

constexpr size_t kLegacyPageSize = 512;

// The start of the record file's first page.
struct LegacyRecordFileHead {
  uint8_t unread0[4];            // 0
  uint8_t slotCountPlusOne[4];   // 4: one more than the number of record slots
  uint8_t unread8[12];           // 8
  char signature[26];            // 20: "Raima Data Manager Version"
};

// Record slot i, at (i + 1) x 512 + 4 in the record file.
struct LegacyRecordSlot {
  uint8_t state[4];              // 0: FF FF 00 00 marks a free slot
  uint8_t unread4[4];            // 4
  uint8_t group[2];              // 8: the group's number in the group file, from 1
  uint8_t unread10[8];           // 10
  char columns[440];             // 18: 16 zero-terminated texts of fixed widths
};

// The start of the schema file.
struct LegacySchemaHead {
  uint8_t unread0[22];           // 0
  char signature[6];             // 22: "addrbk"
};

static_assert(offsetof(LegacyRecordFileHead, unread0) == 0);
static_assert(offsetof(LegacyRecordFileHead, slotCountPlusOne) == 4);
static_assert(offsetof(LegacyRecordFileHead, unread8) == 8);
static_assert(offsetof(LegacyRecordFileHead, signature) == 20);
static_assert(sizeof(LegacyRecordFileHead) == 46);
static_assert(offsetof(LegacyRecordSlot, state) == 0);
static_assert(offsetof(LegacyRecordSlot, unread4) == 4);
static_assert(offsetof(LegacyRecordSlot, group) == 8);
static_assert(offsetof(LegacyRecordSlot, unread10) == 10);
static_assert(offsetof(LegacyRecordSlot, columns) == 18);
static_assert(sizeof(LegacyRecordSlot) == 458);
static_assert(offsetof(LegacySchemaHead, unread0) == 0);
static_assert(offsetof(LegacySchemaHead, signature) == 22);
static_assert(sizeof(LegacySchemaHead) == 28);

// Where slot i starts in the record file.
constexpr size_t kLegacySlotStart = 4;
static_assert(kLegacySlotStart + sizeof(LegacyRecordSlot) <= kLegacyPageSize);

// The group file: pages of 7 entries of 72 bytes; group n (from 1) is entry
// (n - 1) mod 7 of page (n - 1) / 7 + 1, its name the 40 bytes (zero-padded)
// at offset 34 of the entry. The last name of a page ends 6 bytes before
// the page's end.
constexpr size_t kLegacyGroupsPerPage = 7;
constexpr size_t kLegacyGroupEntrySize = 72;
constexpr size_t kLegacyGroupNameOffset = 34;
constexpr size_t kLegacyGroupNameSize = 40;
static_assert((kLegacyGroupsPerPage - 1) * kLegacyGroupEntrySize + kLegacyGroupNameOffset + kLegacyGroupNameSize <=
              kLegacyPageSize);

// The slot's first four bytes when it is free.
constexpr uint8_t kLegacyFreeSlot[4] = {0xFF, 0xFF, 0x00, 0x00};
