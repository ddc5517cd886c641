#pragma once

// The byte layout of a dBASE table's header: a 32-byte table descriptor,
// then one 32-byte descriptor per column, ended by the terminator byte 0x0D
// (some writers end it by 0x0A).
// Later dBASE-family versions put more bytes after the terminator; the
// records always start at the header size. Numbers are little-endian and
// are read byte by byte.

#include <cstddef>
#include <cstdint>

struct DbfTableDescriptor {
  uint8_t version;         // 0: version and memo flags
  uint8_t updated[3];      // 1: date of the last update, YY MM DD
  uint8_t recordCount[4];  // 4: number of records
  uint8_t headerSize[2];   // 8: bytes before the first record
  uint8_t recordSize[2];   // 10: bytes of one record, its deletion flag included
  uint8_t reserved[17];    // 12: transaction, encryption and index bytes
  uint8_t language;        // 29: the language driver: the code page of the texts, 0 when not given
  uint8_t reserved2[2];    // 30: zero
};

struct DbfColumnDescriptor {
  char name[11];           // 0: zero-filled, at most 10 characters
  char type;               // 11: 'C' text, 'N' number, 'D' date, 'L' logical, 'M' memo, ...
  uint8_t displacement[4]; // 12: where the column starts in a record (Visual FoxPro; others leave other data)
  uint8_t length;          // 16: bytes of the column in a record
  uint8_t decimals;        // 17: decimal places of a number; of a text column, the high byte of its length
  uint8_t reserved[14];    // 18: work area, flags
};

static_assert(sizeof(DbfTableDescriptor) == 32);
static_assert(offsetof(DbfTableDescriptor, version) == 0);
static_assert(offsetof(DbfTableDescriptor, updated) == 1);
static_assert(offsetof(DbfTableDescriptor, recordCount) == 4);
static_assert(offsetof(DbfTableDescriptor, headerSize) == 8);
static_assert(offsetof(DbfTableDescriptor, recordSize) == 10);
static_assert(offsetof(DbfTableDescriptor, reserved) == 12);
static_assert(offsetof(DbfTableDescriptor, language) == 29);
static_assert(offsetof(DbfTableDescriptor, reserved2) == 30);
static_assert(sizeof(DbfColumnDescriptor) == 32);
static_assert(offsetof(DbfColumnDescriptor, name) == 0);
static_assert(offsetof(DbfColumnDescriptor, type) == 11);
static_assert(offsetof(DbfColumnDescriptor, displacement) == 12);
static_assert(offsetof(DbfColumnDescriptor, length) == 16);
static_assert(offsetof(DbfColumnDescriptor, decimals) == 17);
static_assert(offsetof(DbfColumnDescriptor, reserved) == 18);

// The byte that ends the column descriptors, and the one some writers put in
// its place.
constexpr uint8_t kDbfHeaderTerminator = 0x0D;
constexpr uint8_t kDbfHeaderTerminatorLf = 0x0A;
// The deletion flag of a deleted record.
constexpr char kDbfDeleted = '*';

// FoxBase and dBASE II tables (version byte 0x02) lay out their header
// otherwise: an 8-byte table descriptor, then up to 32 column descriptors of
// 16 bytes ended by the terminator; the records start at 521.
struct DbfIITableDescriptor {
  uint8_t version;         // 0: 0x02
  uint8_t recordCount[2];  // 1: number of records
  uint8_t updated[3];      // 3: date of the last update, MM DD YY
  uint8_t recordSize[2];   // 6: bytes of one record, its deletion flag included
};

struct DbfIIColumnDescriptor {
  char name[11];           // 0: zero-filled, at most 10 characters
  char type;               // 11: 'C' text, 'N' number, 'L' logical
  uint8_t length;          // 12: bytes of the column in a record
  uint8_t displacement[2]; // 13: unused here
  uint8_t decimals;        // 15: decimal places of a number
};

static_assert(sizeof(DbfIITableDescriptor) == 8);
static_assert(offsetof(DbfIITableDescriptor, version) == 0);
static_assert(offsetof(DbfIITableDescriptor, recordCount) == 1);
static_assert(offsetof(DbfIITableDescriptor, updated) == 3);
static_assert(offsetof(DbfIITableDescriptor, recordSize) == 6);
static_assert(sizeof(DbfIIColumnDescriptor) == 16);
static_assert(offsetof(DbfIIColumnDescriptor, name) == 0);
static_assert(offsetof(DbfIIColumnDescriptor, type) == 11);
static_assert(offsetof(DbfIIColumnDescriptor, length) == 12);
static_assert(offsetof(DbfIIColumnDescriptor, displacement) == 13);
static_assert(offsetof(DbfIIColumnDescriptor, decimals) == 15);

// The version byte of FoxBase and dBASE II tables.
constexpr uint8_t kDbfIIVersion = 0x02;
// The most columns such a table has, and where its records start.
constexpr size_t kDbfIIMaxColumns = 32;
constexpr size_t kDbfIIHeaderSize =
    sizeof(DbfIITableDescriptor) + kDbfIIMaxColumns * sizeof(DbfIIColumnDescriptor) + 1;
static_assert(kDbfIIHeaderSize == 521);

// Where a layout's column descriptors start, their size, and where the type
// letter, the length byte and the decimal-count byte lie in each; whether a
// text column's decimal-count byte is the high byte of its length (as Visual
// FoxPro, Clipper and later dBASE writers write text columns longer than 255
// bytes).
struct DbfDescriptorLayout {
  size_t first;
  size_t size;
  size_t type;
  size_t length;
  size_t decimals;
  bool textLengthInTwoBytes;
};
constexpr DbfDescriptorLayout kDbfIIIColumnLayout{
    sizeof(DbfTableDescriptor),           sizeof(DbfColumnDescriptor),
    offsetof(DbfColumnDescriptor, type),  offsetof(DbfColumnDescriptor, length),
    offsetof(DbfColumnDescriptor, decimals), true};
constexpr DbfDescriptorLayout kDbfIIColumnLayout{
    sizeof(DbfIITableDescriptor),           sizeof(DbfIIColumnDescriptor),
    offsetof(DbfIIColumnDescriptor, type),  offsetof(DbfIIColumnDescriptor, length),
    offsetof(DbfIIColumnDescriptor, decimals), false};
