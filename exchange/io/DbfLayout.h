#pragma once

// The byte layout of a dBASE table's header: a 32-byte table descriptor,
// then one 32-byte descriptor per column, ended by the terminator byte 0x0D.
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
  uint8_t reserved[20];    // 12: transaction, encryption, index and language bytes
};

struct DbfColumnDescriptor {
  char name[11];           // 0: zero-filled, at most 10 characters
  char type;               // 11: 'C' text, 'N' number, 'D' date, 'L' logical, 'M' memo, ...
  uint8_t displacement[4]; // 12: unused here
  uint8_t length;          // 16: bytes of the column in a record
  uint8_t decimals;        // 17: decimal places of a number
  uint8_t reserved[14];    // 18: work area, flags
};

static_assert(sizeof(DbfTableDescriptor) == 32);
static_assert(offsetof(DbfTableDescriptor, version) == 0);
static_assert(offsetof(DbfTableDescriptor, updated) == 1);
static_assert(offsetof(DbfTableDescriptor, recordCount) == 4);
static_assert(offsetof(DbfTableDescriptor, headerSize) == 8);
static_assert(offsetof(DbfTableDescriptor, recordSize) == 10);
static_assert(offsetof(DbfTableDescriptor, reserved) == 12);
static_assert(sizeof(DbfColumnDescriptor) == 32);
static_assert(offsetof(DbfColumnDescriptor, name) == 0);
static_assert(offsetof(DbfColumnDescriptor, type) == 11);
static_assert(offsetof(DbfColumnDescriptor, displacement) == 12);
static_assert(offsetof(DbfColumnDescriptor, length) == 16);
static_assert(offsetof(DbfColumnDescriptor, decimals) == 17);
static_assert(offsetof(DbfColumnDescriptor, reserved) == 18);

// The byte that ends the column descriptors.
constexpr uint8_t kDbfHeaderTerminator = 0x0D;
// The deletion flag of a deleted record.
constexpr char kDbfDeleted = '*';
