#pragma once

// The list cache of up to ten address books, kept in "ab6.cfg": for each
// book, an image of its Address Browser list as it was when the book's window
// closed, together with its Smart Data Entry lists. When the book is opened
// again and its file is exactly as it was then (same size, modification time
// to the nanosecond and engine change count), the lists are refilled from the
// image instead of walking every record. Books with a password are never
// cached, so their texts never reach "ab6.cfg".
//
// The cache works on plain lists, so that it needs neither the list window
// nor the Smart Data Entry classes: the view copies its rows and the
// document's Smart Data Entry lists into a BookLists before saving, and after
// a load fills its list from the rows and adds the texts to the Smart Data
// Entry lists with their inserting operations.
//
// Stored form: the image of one book is cut into 64 KB blocks, and block b
// into raw parts 3b, 3b+1 (24,576 bytes each) and 3b+2 (16,384 bytes) of the
// book's index slot (CABConfigFile::PutCacheBlob); the index (record 7)
// names the book of each slot and is written last.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CABConfigFile;
struct CfgCacheIndexRec;

class CABOpenFileCache {
 public:
  static constexpr int kEntryListCount = 24;
  // Texts are cut to this many characters in the image.
  static constexpr size_t kLongestText = 119;
  // Larger images are not stored (30 blocks).
  static constexpr size_t kLargestImage = 1966080;

  // One row of the Address Browser list: its text and its item data (the
  // record id, or -1 for a placeholder row).
  struct Row {
    std::string text;
    int32_t itemData = 0;
    bool operator==(const Row&) const = default;
  };
  // What is cached of one book.
  struct BookLists {
    std::vector<Row> rows;
    // The 24 Smart Data Entry string lists in list-number order; empty texts
    // are not stored.
    std::array<std::vector<std::string>, kEntryListCount> entryLists;
    // The city/state pairs.
    std::vector<std::pair<std::string, std::string>> pairs;
  };

  // The cache keeps its images in config, which must outlive it.
  explicit CABOpenFileCache(CABConfigFile& config);

  // Stores the lists of the book at path. Nothing is reported: a book that
  // cannot be cached (password, unreadable file, image too large) is simply
  // not stored, and a book with a password loses any image stored earlier.
  void SaveList(const std::string& path, const BookLists& lists);

  // Replaces lists with the stored image of the book at path; false when
  // there is none or the book's file has changed since it was stored (lists
  // may then be partly filled).
  bool LoadList(const std::string& path, BookLists& lists);

 private:
  void ReadIndex(CfgCacheIndexRec& index);
  bool WriteParts(int slot, const std::vector<uint8_t>& image);
  bool ReadParts(int slot, std::vector<uint8_t>& image);
  // Frees the slots of the book and deletes their stored parts.
  void Forget(CfgCacheIndexRec& index, const std::string& path);

  CABConfigFile& m_config;
};
