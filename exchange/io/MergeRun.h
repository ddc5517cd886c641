#pragma once

// Merging another address book into the open one: every address of the
// source file is added to the book as a new address, its groups carried
// over by name (names the book lacks are added), its card marks left
// behind; the view's lists show it, as the group filter allows, when the
// book announces the committed merge.
// The source file is only read. The whole merge is one transaction; at the
// book's limit of addresses the merge stops adding and says how many were
// not merged. An address the book refuses is passed over; the merge says
// once, at its end, that it is incomplete.

#include <cstdint>
#include <string>
#include <vector>

class CKelvorDocData;
class ImportView;

class CMergeRun {
 public:
  // The document, its database and the view must outlive the run.
  CMergeRun(CKelvorDocData& document, ImportView& view) : document_(document), view_(view) {}

  // Merges the book at sourcePath and shows how many addresses it merged;
  // false when the source could not be opened (the engine's reason shown,
  // the book left as it was) or nothing could be kept.
  bool Run(const std::string& sourcePath);

  int GetMergedCount() const { return static_cast<int>(added_.size()); }

 private:
  // Adds the copied source records; the number left out at the limit.
  int AddRecords(class CABDatabase& source);
  // Keeps the batch, or, when it cannot be kept, counts none of its records.
  bool Finish();

  CKelvorDocData& document_;
  ImportView& view_;
  std::vector<int32_t> added_;
  // Whether an add or the commit failed.
  bool incomplete_ = false;
};
