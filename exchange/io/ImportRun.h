#pragma once

// The import loop: reads one record after another from a reader into the
// open book; the view's lists show them when the book announces the
// committed import. The addresses the import
// adds are one transaction. A record not in the format (after the reader's
// message), a record the book refuses or the book's limit of addresses
// (after the import's message) ends the import, which keeps the addresses
// read before. The wait cursor is shown throughout and the readers step the
// status-bar meter.

#include <cstdint>
#include <string>
#include <vector>

#include "core/record/AddrRec.h"

class CImporter;
class CKelvorDocData;
class ImportView;

class CImportRun {
 public:
  // The document, its database and the view must outlive the run.
  CImportRun(CKelvorDocData& document, ImportView& view) : document_(document), view_(view) {}

  // Confirms, opens path with reader (header and field matching), adds its
  // records and reports how many were added.
  void RunImport(CImporter& reader, const std::string& path);

  // The ids of the records the last run added, in file order.
  const std::vector<int32_t>& GetAddedIds() const { return added_; }

 private:
  // Why the records stopped coming.
  enum class LoopEnd { kEndOfFile, kBookFull, kFailed };

  // Reads and adds records until the reader has no more or an add fails.
  LoopEnd AddRecords(CImporter& reader, AddrRec& buffer);
  // The nameless record's organisation and, when the file gave none, the
  // last-modified date of the import's day.
  void CompleteRecord(AddrRec& rec) const;
  // Adds the record (in the import's batch); false when the book refused
  // it.
  bool AddRecord(CImporter& reader, AddrRec& rec);
  // Keeps the batch, or, when it cannot be kept, counts none of its records.
  void Finish(CImporter& reader, LoopEnd end);

  CKelvorDocData& document_;
  ImportView& view_;
  std::vector<int32_t> added_;
  // Today's date as the records' last-modified text, taken once per run.
  std::string today_;
};
