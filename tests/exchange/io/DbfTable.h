#pragma once

// Builds the bytes of a small dBASE table for the tests: columns of a type
// and length, records of values (padded with blanks), the header's numbers
// as a writer sets them, with hooks to spoil them. A column's place in the
// record goes into its descriptor, and a text column's length above 255 into
// its decimal-count byte, as Visual FoxPro writes them.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/io/DbfLayout.h"

struct DbfTable {
  struct Column {
    std::string name;
    char type;
    uint16_t length;
  };

  uint8_t version = 0x03;
  // The language byte: the code page of the texts, 0 when not given.
  uint8_t language = 0;
  std::vector<Column> columns;
  std::vector<std::vector<std::string>> records;
  std::vector<bool> deleted;
  // Bytes after the terminator (later versions keep a back link there).
  size_t afterTerminator = 0;
  bool withTerminator = true;
  // The byte that ends the column descriptors.
  char terminator = static_cast<char>(kDbfHeaderTerminator);

  size_t RecordSize() const {
    size_t size = 1;
    for (const Column& c : columns) size += c.length;
    return size;
  }
  size_t HeaderSize() const {
    return sizeof(DbfTableDescriptor) + columns.size() * sizeof(DbfColumnDescriptor) + 1 + afterTerminator;
  }

  // Where column k's descriptor starts in the bytes.
  static size_t DescriptorAt(size_t k) { return sizeof(DbfTableDescriptor) + k * sizeof(DbfColumnDescriptor); }

  static void PutLittle(std::string& bytes, size_t at, uint32_t value, int count) {
    for (int k = 0; k < count; ++k) bytes[at + k] = static_cast<char>(value >> (8 * k) & 0xFF);
  }

  // The bytes, with the header's numbers overridden when given (-1: as built).
  std::string Bytes(long recordCount = -1, long headerSize = -1, long recordSize = -1) const {
    std::string bytes(sizeof(DbfTableDescriptor), '\0');
    bytes[0] = static_cast<char>(version);
    bytes[offsetof(DbfTableDescriptor, language)] = static_cast<char>(language);
    PutLittle(bytes, offsetof(DbfTableDescriptor, recordCount),
              static_cast<uint32_t>(recordCount < 0 ? records.size() : recordCount), 4);
    PutLittle(bytes, offsetof(DbfTableDescriptor, headerSize),
              static_cast<uint32_t>(headerSize < 0 ? HeaderSize() : headerSize), 2);
    PutLittle(bytes, offsetof(DbfTableDescriptor, recordSize),
              static_cast<uint32_t>(recordSize < 0 ? RecordSize() : recordSize), 2);
    uint32_t displacement = 1;  // after the deletion flag
    for (const Column& c : columns) {
      std::string descriptor(sizeof(DbfColumnDescriptor), '\0');
      descriptor.replace(0, c.name.size(), c.name);
      descriptor[offsetof(DbfColumnDescriptor, type)] = c.type;
      PutLittle(descriptor, offsetof(DbfColumnDescriptor, displacement), displacement, 4);
      descriptor[offsetof(DbfColumnDescriptor, length)] = static_cast<char>(c.length & 0xFF);
      descriptor[offsetof(DbfColumnDescriptor, decimals)] = static_cast<char>(c.length >> 8);
      displacement += c.length;
      bytes += descriptor;
    }
    bytes += withTerminator ? terminator : ' ';
    bytes.append(afterTerminator, '\0');
    for (size_t r = 0; r < records.size(); ++r) {
      bytes += r < deleted.size() && deleted[r] ? kDbfDeleted : ' ';
      for (size_t k = 0; k < columns.size(); ++k) {
        std::string value = k < records[r].size() ? records[r][k] : std::string();
        value.resize(columns[k].length, ' ');
        bytes += value;
      }
    }
    return bytes + '\x1A';
  }
};
