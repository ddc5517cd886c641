#pragma once

// One keyed record file of the Korctl40 library, with whole-record
// operations keyed by a 32-bit record id.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/record/KeyedRecHeader.h"
#include "core/services/ABInstanceCount.h"

struct KorctlBlock;

class CABKeyedFile {
 public:
  CABKeyedFile();
  // Closes a file that is still open and releases the control block.
  virtual ~CABKeyedFile();
  CABKeyedFile(const CABKeyedFile&) = delete;
  CABKeyedFile& operator=(const CABKeyedFile&) = delete;

  // Allocates the zeroed control block once; false when already done, or
  // (after telling the user) when memory runs out.
  bool Init();
  // Each needs an initialised file that is not open.
  bool Create(const std::string& path);
  bool Open(const std::string& path);
  // Needs an open file.
  bool Close();

  // Record operations need an initialised, open file. A record starts with a
  // KeyedRecHeader; its id is the key and its length how many bytes are moved.
  bool Rewrite(const void* record);
  bool Insert(const void* record);
  // Rewrite, or Insert when no record has the id.
  bool Put(const void* record);
  // Reads the record whose id and length the buffer's header names; true only
  // when that many bytes were read.
  bool Read(void* record);
  bool Delete(const void* record);

  // The same for raw records without a header. PutBlob is true only when the
  // record was stored; ReadBlob only when `length` bytes were read.
  bool PutBlob(uint32_t id, size_t length, const void* data);
  bool ReadBlob(uint32_t id, size_t length, void* buffer);

  // A batch: the record writes from BeginBatch to CommitBatch reach the disk
  // together, so that after a crash either all of them are there or none is.
  // CancelBatch (or Close) drops them. Each needs an open file; BeginBatch
  // also one that can be written and has no batch open.
  bool BeginBatch();
  bool CommitBatch();
  bool CancelBatch();

  bool IsInitialised() const { return block_ != nullptr; }
  bool IsOpen() const { return open_; }
  const std::string& GetPath() const { return path_; }
  // The library's result of the last call (0 success, -1 no such record).
  int GetLastResult() const { return lastResult_; }

 private:
  bool CanUseRecords() const { return block_ && open_; }
  // Writes the fields the library expects before every call on a record.
  void PrepareBlock(size_t length);
  bool OpenWithMode(const std::string& path, int mode, bool create);
  bool Store(uint32_t id, size_t length, const void* data);
  int RewriteRaw(uint32_t id, size_t length, const void* data);
  int InsertRaw(uint32_t id, size_t length, const void* data);
  bool ReadRaw(uint32_t id, size_t length, void* buffer);

  CABInstanceCount counted_;
  bool open_ = false;
  std::string path_;
  std::unique_ptr<KorctlBlock> block_;
  int lastResult_ = 0;
};
