/*
 * Serves the library's calls by finding the open store behind a caller's block. Create and Open
 * share OpenFile, which puts a new store in openFiles and its number in the block; Close erases
 * the store and zeroes the number. Record calls go through OnRecord, which checks the key
 * arguments, and then OnFile, which takes tableLock and looks the store up; the batch calls start
 * at OnFile.
 */
#include "korctl/Korctl40.h"

#include <map>
#include <memory>
#include <mutex>

#include "korctl/KeyedStore.h"

namespace {

// The open files, found by the handle number kept in each caller's block.
std::mutex tableLock;
std::map<uint32_t, std::unique_ptr<KeyedStore>> openFiles;
uint32_t lastHandle = 0;

// The caller must hold tableLock, and the pointer is good only while it is held, as Close on
// another thread may erase the store.
KeyedStore* FindOpen(const KorctlBlock* block) {
  // The block is packed: its fields are copied, never bound to a reference.
  const uint32_t handle = block->handle;
  if (handle == 0) return nullptr;
  const auto it = openFiles.find(handle);
  return it == openFiles.end() ? nullptr : it->second.get();
}

// Zero means no file, so it is skipped when the counter wraps: after 4294967295 comes 0, then 1.
// Numbers still in use are passed over as well.
uint32_t NewHandle() {
  do {
    ++lastHandle;
  } while (lastHandle == 0 || openFiles.count(lastHandle));
  return lastHandle;
}

// A key description names the key kind: none means text keys; {1, 5} and ten
// zero bytes means one 32-bit id key. `known` is false for none.
bool ParseKeyDescription(const uint8_t* description, KeyedStore::KeyKind& kind, bool& known) {
  known = description != nullptr;
  kind = KeyedStore::KeyKind::Text;
  if (!known) return true;
  // A description that is present must say Id32; text keys are asked for only by passing none.
  if (description[0] != 1 || description[1] != static_cast<uint8_t>(KeyedStore::KeyKind::Id32)) return false;
  for (size_t i = 2; i < kKcKeyDescriptionSize; ++i)
    if (description[i] != 0) return false;
  kind = KeyedStore::KeyKind::Id32;
  return true;
}

// Create and open share their checks; `create` also makes the file first.
int OpenFile(KorctlBlock* block, const char* path, int level, int mode, const uint8_t* keyDescription,
             bool create) {
  if (!block || !path || !*path || level != kKcLevel || mode < kKcModeReadOnly || mode > kKcModeCreate)
    return kKcBadArgument;
  KeyedStore::KeyKind kind;
  bool known;
  if (!ParseKeyDescription(keyDescription, kind, known)) return kKcBadArgument;
  const std::lock_guard<std::mutex> lock(tableLock);
  if (FindOpen(block)) return kKcAlreadyOpen;
  // The mode does not steer this step: create with mode 1 makes the file and then opens it read
  // only.
  if (create) {
    const int result = KeyedStore::Create(path, kind);
    if (result != kKcOk) return result;
  }
  std::unique_ptr<KeyedStore> store;
  // Without a description no kind is expected, so a file of either kind opens; with one, a file of
  // the other kind gives kKcNotKeyedFile.
  const int result = KeyedStore::Open(path, mode != kKcModeReadOnly, known ? &kind : nullptr, store);
  if (result != kKcOk) return result;
  const uint32_t handle = NewHandle();
  block->handle = handle;
  block->position = 0;
  openFiles[handle] = std::move(store);
  return kKcOk;
}

// A null pointer passes only with length 0. Negative lengths stop here, before KeyedStore casts
// them to size_t, where -1 would become a huge size.
bool ValidData(const void* data, int32_t length) { return length >= 0 && (data || length == 0); }

// Runs one call on the block's open file.
template <typename Call>
int OnFile(KorctlBlock* block, Call call) {
  if (!block) return kKcBadArgument;
  // Held for the whole call, so calls on different files also run one at a time, and a call must
  // not lock tableLock again.
  const std::lock_guard<std::mutex> lock(tableLock);
  KeyedStore* store = FindOpen(block);
  return store ? call(*store) : kKcNotOpen;
}

// Runs one record call on the block's open file after the common checks, and
// keeps the record's position in the block when the call succeeds.
template <typename Call>
int OnRecord(KorctlBlock* block, int keyNumber, const void* key, Call call) {
  if (!block || keyNumber != 1 || !key) return kKcBadArgument;
  return OnFile(block, [&](KeyedStore& store) {
    int32_t position = 0;
    const int result = call(store, position);
    if (result == kKcOk) block->position = position;
    return result;
  });
}

}  // namespace

namespace Korctl40 {

int CheckBlockSize(int blockSize) { return blockSize == kKorctlBlockSize ? kKcOk : kKcBadArgument; }

int Create(KorctlBlock* block, const char* path, int level, int mode, const uint8_t* keyDescription) {
  return OpenFile(block, path, level, mode, keyDescription, true);
}

int Open(KorctlBlock* block, const char* path, int level, int mode, const uint8_t* keyDescription) {
  return OpenFile(block, path, level, mode, keyDescription, false);
}

int Close(KorctlBlock* block) {
  if (!block) return kKcBadArgument;
  const std::lock_guard<std::mutex> lock(tableLock);
  if (!FindOpen(block)) return kKcNotOpen;
  // erase takes its key by reference, which a packed field cannot give, hence the copy.
  const uint32_t handle = block->handle;
  openFiles.erase(handle);
  block->handle = 0;
  return kKcOk;
}

int Insert(KorctlBlock* block, int keyNumber, const void* key, int32_t, const void* data, int32_t length) {
  if (!ValidData(data, length)) return kKcBadArgument;
  return OnRecord(block, keyNumber, key,
                  [&](KeyedStore& store, int32_t& position) { return store.Insert(key, data, length, position); });
}

int Rewrite(KorctlBlock* block, int keyNumber, const void* key, int32_t, const void* data, int32_t length) {
  if (!ValidData(data, length)) return kKcBadArgument;
  return OnRecord(block, keyNumber, key,
                  [&](KeyedStore& store, int32_t& position) { return store.Rewrite(key, data, length, position); });
}

int Commit(KorctlBlock* block) {
  return OnFile(block, [](KeyedStore&) { return kKcOk; });
}

// The block's length changes only on success: a 30-byte record read with length 100 leaves 30
// there, while kKcNotFound leaves the field as it was.
int Read(KorctlBlock* block, int keyNumber, const void* key, int32_t, void* buffer, int32_t length) {
  if (!ValidData(buffer, length)) return kKcBadArgument;
  return OnRecord(block, keyNumber, key, [&](KeyedStore& store, int32_t& position) {
    int32_t copied = 0;
    const int result = store.Read(key, buffer, length, copied, position);
    if (result == kKcOk) block->length = copied;
    return result;
  });
}

// The store's Delete gives no position, so after a success OnRecord writes its starting 0 into the
// block.
int Delete(KorctlBlock* block, int keyNumber, const void* key, int32_t) {
  return OnRecord(block, keyNumber, key, [&](KeyedStore& store, int32_t&) { return store.Delete(key); });
}

int Replace(KorctlBlock* block, int keyNumber, const void* key, int32_t, const void* data, int32_t length) {
  if (!ValidData(data, length)) return kKcBadArgument;
  return OnRecord(block, keyNumber, key,
                  [&](KeyedStore& store, int32_t& position) { return store.Replace(key, data, length, position); });
}

// Batch calls go straight to OnFile, as they have no key and leave the block's position alone.
int BeginBatch(KorctlBlock* block) {
  return OnFile(block, [](KeyedStore& store) { return store.BeginBatch(); });
}

int CommitBatch(KorctlBlock* block) {
  return OnFile(block, [](KeyedStore& store) { return store.CommitBatch(); });
}

int CancelBatch(KorctlBlock* block) {
  return OnFile(block, [](KeyedStore& store) { return store.CancelBatch(); });
}

}  // namespace Korctl40
