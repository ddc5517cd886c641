/*
 * Wraps one Korctl40 file so that whole records are stored, read and deleted by a 32-bit id. Init
 * comes first, then Create or Open; after that the record and batch calls all work on the same
 * control block. Records with a header supply id and length from their own first bytes, blobs get
 * them as arguments, and both are stored and read by the same raw helpers. The library's latest
 * result stays in lastResult_.
 */
#include "core/store/ABKeyedFile.h"

#include <wx/defs.h>

#include <bit>
#include <cstring>
#include <limits>
#include <new>

#include "core/services/ABUtility.h"
#include "korctl/Korctl40.h"

// Record ids and headers are kept in the machine's byte order and must be
// little-endian on disk.
static_assert(std::endian::native == std::endian::little);

namespace {

// Every keyed file of the program is keyed by one 32-bit record id.
const uint8_t kIdKeyDescription[kKcKeyDescriptionSize] = {1, 5};

const char kNoMemoryText[] =
    "Insufficient memory to load Address Book database manager.\nClose other applications and try again.";

// Copies the header out instead of casting the pointer, so the record's bytes need no particular
// alignment.
KeyedRecHeader HeaderOf(const void* record) {
  KeyedRecHeader header;
  std::memcpy(&header, record, sizeof header);
  return header;
}

// The library takes lengths as int32_t; a larger size_t would change its value in the cast.
bool FitsLength(size_t length) { return length <= static_cast<size_t>(std::numeric_limits<int32_t>::max()); }

}  // namespace

CABKeyedFile::CABKeyedFile() = default;

CABKeyedFile::~CABKeyedFile() {
  if (open_) Close();
}

bool CABKeyedFile::Init() {
  // A second call gives false without a message and keeps the block that is already there.
  if (block_) return false;
  block_.reset(new (std::nothrow) KorctlBlock{});
  if (!block_) {
    theUtility.MessageBoxText(kNoMemoryText, wxOK, -1);  // closes the splash window first
    return false;
  }
  return true;
}

bool CABKeyedFile::OpenWithMode(const std::string& path, int mode, bool create) {
  *block_ = KorctlBlock{};
  lastResult_ = create ? Korctl40::Create(block_.get(), path.c_str(), kKcLevel, mode, kIdKeyDescription)
                       : Korctl40::Open(block_.get(), path.c_str(), kKcLevel, mode, kIdKeyDescription);
  // open_ and path_ are set only on success, so after a failed attempt Open can try again in the
  // other mode, each time with a zeroed block.
  if (lastResult_ != kKcOk) return false;
  open_ = true;
  path_ = path;
  return true;
}

bool CABKeyedFile::Create(const std::string& path) {
  if (!block_ || open_) return false;
  return OpenWithMode(path, kKcModeCreate, true);
}

bool CABKeyedFile::Open(const std::string& path) {
  if (!block_ || open_) return false;
  // A file that cannot be written is still read.
  return OpenWithMode(path, kKcModeReadWrite, false) || OpenWithMode(path, kKcModeReadOnly, false);
}

bool CABKeyedFile::Close() {
  // The file counts as closed from here on even when the library reports an error, so a failed
  // close is not tried again by the destructor.
  if (!block_ || !open_ || path_.empty()) return false;
  lastResult_ = Korctl40::Close(block_.get());
  open_ = false;
  path_.clear();
  return lastResult_ == kKcOk;
}

void CABKeyedFile::PrepareBlock(size_t length) {
  block_->keyNumber = 1;
  block_->keyAddress = 0;  // the key's address is passed as an argument
  block_->dataAddress = 0;
  block_->length = static_cast<int32_t>(length);
}

int CABKeyedFile::RewriteRaw(uint32_t id, size_t length, const void* data) {
  PrepareBlock(length);
  const int32_t size = static_cast<int32_t>(length);
  lastResult_ = Korctl40::Rewrite(block_.get(), 1, &id, block_->position, data, size);
  // The commit runs only after a successful rewrite and its result takes over, so kKcOk means that
  // both went well. Store relies on kKcNotFound coming through unchanged.
  if (lastResult_ == kKcOk) lastResult_ = Korctl40::Commit(block_.get());
  return lastResult_;
}

int CABKeyedFile::InsertRaw(uint32_t id, size_t length, const void* data) {
  PrepareBlock(length);
  lastResult_ = Korctl40::Insert(block_.get(), 1, &id, 0, data, static_cast<int32_t>(length));
  return lastResult_;
}

bool CABKeyedFile::Store(uint32_t id, size_t length, const void* data) {
  if (!CanUseRecords() || !FitsLength(length)) return false;
  const int result = RewriteRaw(id, length, data);
  // Only a missing id leads to an insert; any other error ends the call, and lastResult_ still
  // holds it.
  if (result == kKcNotFound) return InsertRaw(id, length, data) == kKcOk;
  return result == kKcOk;
}

bool CABKeyedFile::ReadRaw(uint32_t id, size_t length, void* buffer) {
  if (!CanUseRecords() || !FitsLength(length)) return false;
  // The length is set to 0 first, so that the comparison below cannot succeed on a value left by
  // an earlier call. A buffer of 100 bytes needs a reported length of exactly 100.
  PrepareBlock(0);
  lastResult_ = Korctl40::Read(block_.get(), 1, &id, 0, buffer, static_cast<int32_t>(length));
  return lastResult_ == kKcOk && static_cast<size_t>(block_->length) == length;
}

bool CABKeyedFile::Rewrite(const void* record) {
  if (!CanUseRecords()) return false;
  const KeyedRecHeader header = HeaderOf(record);
  return RewriteRaw(header.id, header.length, record) == kKcOk;
}

bool CABKeyedFile::Insert(const void* record) {
  if (!CanUseRecords()) return false;
  const KeyedRecHeader header = HeaderOf(record);
  return InsertRaw(header.id, header.length, record) == kKcOk;
}

bool CABKeyedFile::Put(const void* record) {
  const KeyedRecHeader header = HeaderOf(record);
  return Store(header.id, header.length, record);
}

bool CABKeyedFile::Read(void* record) {
  // The header is copied before the read, because the same buffer is then overwritten with the
  // stored record.
  const KeyedRecHeader header = HeaderOf(record);
  return ReadRaw(header.id, header.length, record);
}

bool CABKeyedFile::Delete(const void* record) {
  if (!CanUseRecords()) return false;
  // The id needs a variable of its own because the library is given its address.
  uint32_t id = HeaderOf(record).id;
  PrepareBlock(0);
  lastResult_ = Korctl40::Delete(block_.get(), 1, &id, 0);
  return lastResult_ == kKcOk;
}

bool CABKeyedFile::PutBlob(uint32_t id, size_t length, const void* data) { return Store(id, length, data); }

bool CABKeyedFile::ReadBlob(uint32_t id, size_t length, void* buffer) { return ReadRaw(id, length, buffer); }

bool CABKeyedFile::BeginBatch() {
  if (!CanUseRecords()) return false;
  lastResult_ = Korctl40::BeginBatch(block_.get());
  return lastResult_ == kKcOk;
}

bool CABKeyedFile::CommitBatch() {
  if (!CanUseRecords()) return false;
  lastResult_ = Korctl40::CommitBatch(block_.get());
  return lastResult_ == kKcOk;
}

bool CABKeyedFile::CancelBatch() {
  if (!CanUseRecords()) return false;
  lastResult_ = Korctl40::CancelBatch(block_.get());
  return lastResult_ == kKcOk;
}
