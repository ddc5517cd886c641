#pragma once

// Korctl40: keyed record files. Each file maps a key to the bytes of one
// record. The caller owns a 1,457-byte control block per open file, zeroes it
// before create or open and passes it to every call on that file. Every call
// returns 0 on success or one of the negative results below.
//
// Each file is one SQLite database. Every write is committed to disk before
// the call returns, except in a batch: the writes between BeginBatch and
// CommitBatch are committed together, so that after a crash either all of
// them are on disk or none is. A damaged, truncated or foreign file gives an error result
// (kKcNotKeyedFile), never a crash.
//
// Keys. A file keeps one kind of key, chosen at create by the key description:
// - none (nullptr): text keys of at most 10 characters, passed in an 11-byte
//   zero-filled buffer; the key ends at the first zero byte;
// - the 12-byte description {1, 5, 0, ...}: one key of type 5, a 32-bit
//   little-endian record id read from the 4 bytes at the key address.
// At open, a description (when given) must match the file's; none accepts the
// file's own kind.
//
// Modes: 1 opens read only; 2 and 3 open for reading and writing (mode 2 on a
// file that cannot be written fails, so a caller can fall back to mode 1).
// The level argument is the interface level the caller was written for; the
// only level there is, kKcLevel, must be passed.
//
// The control block. Offsets 2 to 21 hold the fields callers know about; the
// rest belongs to the library. The block lives in memory only. Its address
// slots (offsets 6 and 14) are 32 bits wide and cannot hold a pointer of this
// platform, so callers leave them zero and the key and data addresses travel
// as call arguments; the slots are kept so that every other field stays at its
// offset. The library finds its open file through a handle number kept in its
// own part of the block, never through a pointer stored in the block, so a
// zeroed, copied or stale block gives kKcNotOpen instead of touching freed
// memory.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct KorctlBlock {
  uint16_t reserved0;
  int32_t keyNumber;      // written by the caller: 1, the only key
  uint32_t keyAddress;    // zero slot; the key's address is a call argument
  int32_t position;       // kept by the library: where the last record read or written lies
  uint32_t dataAddress;   // zero slot; the data's address is a call argument
  int32_t length;         // written by the caller; after a read, the bytes copied
  uint32_t handle;        // the library's number of the open file, 0 = none
  uint8_t reserved[1431];
};
#pragma pack(pop)

constexpr int kKorctlBlockSize = 1457;
static_assert(sizeof(KorctlBlock) == kKorctlBlockSize);
static_assert(offsetof(KorctlBlock, keyNumber) == 2);
static_assert(offsetof(KorctlBlock, keyAddress) == 6);
static_assert(offsetof(KorctlBlock, position) == 10);
static_assert(offsetof(KorctlBlock, dataAddress) == 14);
static_assert(offsetof(KorctlBlock, length) == 18);

constexpr int kKcLevel = 68;
// The open modes (see above).
constexpr int kKcModeReadOnly = 1;
constexpr int kKcModeReadWrite = 2;
constexpr int kKcModeCreate = 3;
constexpr size_t kKcKeyDescriptionSize = 12;
constexpr size_t kKcTextKeyMax = 10;

enum KorctlResult : int {
  kKcOk = 0,
  kKcNotFound = -1,       // no record has that key
  kKcDuplicate = -2,      // insert: a record with that key exists already
  kKcNotOpen = -3,        // the block names no open file
  kKcAlreadyOpen = -4,    // create or open on a block whose file is open
  kKcBadArgument = -5,    // an argument the library does not accept
  kKcNoFile = -6,         // open: the file does not exist or cannot be reached
  kKcFileExists = -7,     // create: a file of that name exists already
  kKcNotKeyedFile = -8,   // the file is damaged, truncated or not a keyed file
  kKcReadOnly = -9,       // a write on a file that cannot be written
  kKcBusy = -10,          // another program holds the file locked
  kKcIoError = -11,       // the disk refused a read or write (full, failing)
  kKcNoMemory = -12,
  kKcBatchState = -13,    // BeginBatch with a batch open; CommitBatch or CancelBatch without one
};

namespace Korctl40 {

// Ordinal 17: 0 when control blocks of `blockSize` bytes are accepted.
int CheckBlockSize(int blockSize);

// Ordinal 2: creates the file and opens it. An existing file is never
// replaced (kKcFileExists). The new file appears complete or not at all.
int Create(KorctlBlock* block, const char* path, int level, int mode, const uint8_t* keyDescription);

// Ordinal 3: opens an existing file.
int Open(KorctlBlock* block, const char* path, int level, int mode, const uint8_t* keyDescription);

// Ordinal 16: closes the file; the block may then be used for another.
int Close(KorctlBlock* block);

// Ordinal 4: stores a new record; kKcDuplicate when the key is taken.
int Insert(KorctlBlock* block, int keyNumber, const void* key, int32_t zero, const void* data, int32_t length);

// Ordinal 15: rewrites the record with that key; kKcNotFound (-1) when none
// has it. The key alone finds the record; the position is accepted as callers
// pass it (the value kept at offset 10).
int Rewrite(KorctlBlock* block, int keyNumber, const void* key, int32_t position, const void* data,
            int32_t length);

// Ordinal 10: commits a rewrite. Every write outside a batch is committed as
// it is made, and one in a batch with the batch, so this only checks that the
// file is open.
int Commit(KorctlBlock* block);

// Ordinal 8: copies the record with that key into the buffer, at most `length`
// bytes; the block's length field then tells how many were copied.
int Read(KorctlBlock* block, int keyNumber, const void* key, int32_t position, void* buffer, int32_t length);

// Ordinal 5: deletes the record with that key; kKcNotFound when none has it.
int Delete(KorctlBlock* block, int keyNumber, const void* key, int32_t zero);

// Ordinal 19: stores the record, replacing one with the same key.
int Replace(KorctlBlock* block, int keyNumber, const void* key, int32_t zero, const void* data, int32_t length);

// Begins a batch on the open file (kKcReadOnly on a file opened read only).
int BeginBatch(KorctlBlock* block);

// Commits every write since BeginBatch in one transaction. On failure none
// of them is kept. Either way the batch has ended.
int CommitBatch(KorctlBlock* block);

// Ends the batch, dropping every write made since BeginBatch. Closing the
// file with a batch open does the same.
int CancelBatch(KorctlBlock* block);

}  // namespace Korctl40
