#pragma once

// Where an address list's rows come from, free of windows: the sort text of
// a record under the list's three sort keys, and the walk over a book that
// collects the rows of the records passing the group filter and feeds the
// book's Smart Data Entry lists on the way.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "browser/lists/AddressRowModel.h"
#include "core/record/AddrRec.h"

class CKelvorDocData;
class CSmartEntryLists;

// Three field ids in key order; -1 for no key.
using SortKeys = std::array<int32_t, 3>;

class CAddressRowSource {
 public:
  // Each key text is cut or filled with blanks to this width.
  static constexpr size_t kKeyWidth = 20;
  // Only the first this many addresses met feed the Smart Data Entry lists.
  static constexpr int kSmartEntryFeed = 250;

  enum class Fill {
    kDone,
    kTooMany,   // the book holds more addresses than a book may
    kNoText,    // a record's sort text could not be made
    kNoMemory,  // the Smart Data Entry lists could not take a record
  };

  // withMarks: each record's card marks are loaded for its sort text (the
  // Card Tracker list's keys may be card marks).
  CAddressRowSource(CKelvorDocData& data, bool withMarks);
  ~CAddressRowSource();
  CAddressRowSource(const CAddressRowSource&) = delete;
  CAddressRowSource& operator=(const CAddressRowSource&) = delete;

  // The sort text: for each key that is not -1, in key order, the field's
  // sort form cut or filled to 20 characters; then the record id in decimal.
  // False when a field text cannot be made.
  bool RowText(const AddrRec& rec, const CardMarksRec* marks, const SortKeys& keys, std::string& text);

  // Walks the book from its last record back and collects the rows of the
  // addresses that pass the group filter; with smartLists, the first 250
  // addresses met feed them. Rows collected before a failure are kept.
  Fill Collect(const SortKeys& keys, CSmartEntryLists* smartLists, std::vector<AddressRow>& rows);

  // The book holds more addresses than a book may.
  bool IsOverLimit() const;

 private:
  CKelvorDocData& data_;
  bool withMarks_;
  std::unique_ptr<CardMarksRec> marks_;
  // The record buffer the book is read into.
  std::unique_ptr<AddrRec> rec_;
  std::unique_ptr<AddrRecExt> ext_;
  std::string field_;
};
