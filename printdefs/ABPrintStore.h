#pragma once

// The one connection of the program to "print60.dat", the keyed record file
// that holds the print definitions, address-record templates, their key
// lists and default copies and the last-used print settings. It is counted:
// every record object opens it when made and releases it when destroyed, and
// the file is closed when the last one goes.
//
// On the first opening in a data folder that has no "print60.dat" yet, the
// shipped store (the stock definitions and templates) is copied there first.
// A store that offers no printout and no template at all (made empty by a
// start that found no shipped store) takes the shipped store in its place
// once there is one: it holds nothing of the user's to print with.
// A file that cannot be read (damaged, empty, a folder, not readable) is kept
// aside under a dated name beside it, the user is told why and where, and
// the shipped store takes its place. A file that cannot be written is read,
// and the user is told that changes are not kept.
// Each opening from closed also offers, once, to import the previous
// version's print settings (CABPrintSettingsImport).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "korctl/Korctl40.h"
#include "platform/durable/StoreOpener.h"

// A record key: 10 characters in a zero-filled 11-byte buffer.
using PrintStoreKey = std::array<char, 11>;

// Records are passed to the library with a 16-bit length.
constexpr size_t kPrintStoreMaxRecord = 65535;
// Records are found by their text key, the file's key number 1.
constexpr int kPrintStoreKeyNumber = 1;
// The buffer of a store file's path: at most 259 characters.
constexpr size_t kPrintStorePathSize = 260;

class CABPrintStore {
 public:
  CABPrintStore() = default;
  // Closes the file when users are left at program end.
  ~CABPrintStore();
  CABPrintStore(const CABPrintStore&) = delete;
  CABPrintStore& operator=(const CABPrintStore&) = delete;

  // Adds one user; true when the store is open afterwards. The first user
  // opens the file (creating it when missing); a failure leaves it closed.
  bool Open();
  // Drops one user; the last one closes the file.
  void Release();
  bool IsOpen() const { return useCount_ >= 1; }
  // Open, from a file that can be written: a store that could not be opened,
  // or that is read from a file that cannot be written, takes no writes (the
  // user has been told why).
  bool IsWritable() const { return IsOpen() && !readOnly_; }

  // Writes a record, replacing one with the same key; false on failure, when
  // the record is longer than kPrintStoreMaxRecord or the store is closed.
  bool Put(const std::string& key, const void* data, size_t length);
  // Reads the record into `record`, at most `maxLength` bytes; a stored
  // record longer than that is refused. False when not found or closed.
  bool Get(const std::string& key, std::vector<uint8_t>& record, size_t maxLength);
  bool Delete(const std::string& key);

  // A batch: the writes from BeginBatch to the matching CommitBatch are one
  // transaction of the file, all on disk or (after a kill, a failure or
  // CancelBatch) none. Batches nest: the outermost one commits, and a
  // cancelled inner batch makes it fail. Each returns false when the store
  // is closed or the file refused; a failed commit keeps nothing.
  // CABPrintStoreBatch pairs them with a use of the store.
  bool BeginBatch();
  bool CommitBatch();
  void CancelBatch();
  // Whether an inner batch of the open one was cancelled.
  bool BatchCancelled() const { return batchDepth_ > 0 && batchCancelled_; }

  // Zero-fills the buffer and copies the key's first 10 characters.
  static PrintStoreKey MakeKey(const std::string& key);
  // The data folder followed by "print60.dat".
  static std::string GetPath();
  // The shipped store copied into a data folder that lacks one.
  static std::string GetStockPath();
  // A book window has come: when the data folder has no store yet, the
  // shipped one is copied there on a worker thread, so that the first print
  // of a run does not wait for the copy and its syncs. The first opening
  // waits for a copy still under way.
  static void InstallStockAhead();

 private:
  // Copies the shipped store to `path` when no file is there yet; a file
  // that comes there meanwhile is never replaced.
  static void InstallStock(const std::string& path, const std::string& stock);
  // Waits for the copy InstallStockAhead started, if any.
  static void AwaitStockAhead();
  // Whether the open file holds a print definition or template of any kind.
  bool OffersPrintouts();
  // Puts the shipped store, when there is one, in place of the open file
  // and opens it; false when no file could be opened again.
  bool TakeStock();
  int OpenExisting(const std::string& path, int mode);
  bool OpenFile();
  CStoreOpener::Verdict OpenFound(const std::string& path, bool writable);
  bool MakeFresh(const std::string& path);

  // Ends the batch of the file (kept or dropped) once the outermost one ends.
  bool EndBatch(bool keep);

  int32_t useCount_ = 0;
  bool readOnly_ = false;
  int32_t batchDepth_ = 0;
  // An inner batch was cancelled: the outermost one keeps nothing.
  bool batchCancelled_ = false;
  KorctlBlock block_{};
};

extern CABPrintStore thePrintStore;
