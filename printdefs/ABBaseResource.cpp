/*
 * Keeps the numbered records of one kind in the print store, along with the lists of keys in use,
 * free keys and default copies. A caller's position is turned into a key, and the record class's
 * own Put, Get and ReadFlags then move the content. Lists change in memory first and are written
 * afterwards, so adding, deleting and copying wrap the record and the lists in one store batch and
 * restore the lists if it fails. LoadKeyLists has to run before stored records have positions, and
 * keyCount_ must follow each change to keysInUse_.
 */
#include "printdefs/ABBaseResource.h"

#include <wx/defs.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "core/services/ABUtility.h"
#include "printdefs/ABKeyList.h"
#include "printdefs/ABPrintStore.h"
#include "printdefs/ABPrintStoreBatch.h"
#include "resources/StringIds.h"

namespace {

const char kFreeList[] = "FreeKey";
const char kDefaultList[] = "Default";

// The size test finds repeats within a; the insertions then find keys of b that repeat each other
// or already stand in a.
bool HasDuplicates(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::set<std::string> seen(a.begin(), a.end());
  if (seen.size() != a.size()) return true;
  for (const std::string& key : b)
    if (!seen.insert(key).second) return true;
  return false;
}

}  // namespace

// The key lists are not loaded here, because GetKeyPrefix is pure virtual and cannot be called
// from the base constructor; LoadKeyLists has to be called once the object is complete.
CABBaseResource::CABBaseResource() {
  // A store that cannot be opened leaves every read empty and every write failing.
  thePrintStore.Open();
}

// Runs after the derived destructor, so a record written there, as CABLastSettings does, still
// finds this object's use of the store held.
CABBaseResource::~CABBaseResource() { thePrintStore.Release(); }

void CABBaseResource::ShowWriteFailure() { theUtility.MessageBoxId(kStrPutResFailed, wxOK, -1); }

bool CABBaseResource::StorePut(const std::string& key, const void* data, size_t length) {
  return thePrintStore.Put(key, data, length);
}

bool CABBaseResource::StoreGet(const std::string& key, std::vector<uint8_t>& record, size_t maxLength) {
  return thePrintStore.Get(key, record, maxLength);
}

bool CABBaseResource::StoreDelete(const std::string& key) { return thePrintStore.Delete(key); }

bool CABBaseResource::StoreRecord(const std::string& key, const CABRecordWriter& writer) {
  return writer.Size() <= kRecordBufferSize && StorePut(key, writer.Data().data(), writer.Size());
}

bool CABBaseResource::GetKeyAt(int position, std::string& key) const {
  if (position < 0 || position >= keyCount_) return false;
  key = keysInUse_[static_cast<size_t>(position)];
  return true;
}

// Number 42 gives the prefix followed by "0000042". The zero padding gives keys the fixed length
// that CABKeyList::Parse insists on.
std::string CABBaseResource::MakeKey(int number, bool useDefaultPrefix) const {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%07d", number);
  return (useDefaultPrefix ? GetDefaultKeyPrefix() : GetKeyPrefix()) + digits;
}

// Numbers 0, 1 and 3 give 2. A malformed key counts as -1, which the search from 0 upwards never
// meets.
int CABBaseResource::LowestFreeNumber(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::set<int32_t> taken;
  for (const auto* list : {&a, &b})
    for (const std::string& key : *list) taken.insert(CABKeyList::NumberOf(key));
  int number = 0;
  while (taken.count(number)) ++number;
  return number;
}

// Either way the key lands at the end of the keys in use, so existing positions stay valid and
// AddNew can find the new key with back().
int CABBaseResource::AllocKey() {
  if (keysInUse_.size() >= static_cast<size_t>(kMaxRecords)) return -1;
  // Free keys are used up before a number is made, and LowestFreeNumber is given both lists so
  // that it cannot repeat a listed key.
  if (!freeKeys_.empty()) {
    keysInUse_.push_back(freeKeys_.front());
    freeKeys_.erase(freeKeys_.begin());
  } else {
    // With sound lists this is the number of keys in use.
    keysInUse_.push_back(MakeKey(LowestFreeNumber(keysInUse_, freeKeys_), false));
  }
  keyCount_ = static_cast<int32_t>(keysInUse_.size());
  return keyCount_ - 1;
}

// Later records move down one position. The lists change even when the delete or the save fails,
// so the caller has to restore them, as DeleteAt does by reloading.
bool CABBaseResource::FreeKey(const std::string& key, int position) {
  if (position < 0 || position >= keyCount_) return false;
  const bool deleted = StoreDelete(key);
  freeKeys_.push_back(key);
  keysInUse_.erase(keysInUse_.begin() + position);
  keyCount_ = static_cast<int32_t>(keysInUse_.size());
  return SaveKeyLists() && deleted;
}

bool CABBaseResource::ReadList(const std::string& listKey, const std::string& prefix,
                               std::vector<std::string>& keys) {
  std::vector<uint8_t> record;
  return !prefix.empty() && StoreGet(listKey, record, kPrintStoreMaxRecord) &&
         CABKeyList::Parse(record, prefix, keys);
}

// Each list replaces its member only after passing its own checks; at the first failure that
// member and the later ones keep what they held. A kind without a default prefix ends after the
// free list.
void CABBaseResource::LoadKeyLists() {
  const std::string prefix = GetKeyPrefix();
  const std::string defaultPrefix = GetDefaultKeyPrefix();
  std::vector<std::string> inUse, freeKeys, defaults;
  if (!ReadList(prefix + kKeysInUseList, prefix, inUse) || inUse.size() > static_cast<size_t>(kMaxRecords) ||
      HasDuplicates(inUse, {}))
    return;
  keysInUse_ = std::move(inUse);
  keyCount_ = static_cast<int32_t>(keysInUse_.size());
  // A key both free and in use would let AllocKey hand it out again, and the new record would
  // overwrite the one in use.
  if (!ReadList(prefix + kFreeList, prefix, freeKeys) || HasDuplicates(keysInUse_, freeKeys)) return;
  freeKeys_ = std::move(freeKeys);
  if (!ReadList(defaultPrefix + kDefaultList, defaultPrefix, defaults) || HasDuplicates(defaults, {})) return;
  defaultKeys_ = std::move(defaults);
}

bool CABBaseResource::WriteList(const std::string& listKey, const std::vector<std::string>& keys) {
  const std::vector<uint8_t> record = CABKeyList::Encode(keys);
  return StorePut(listKey, record.data(), record.size());
}

// An empty prefix means the kind keeps no such list, which counts as success rather than as a
// failed write.
bool CABBaseResource::SaveKeyLists() {
  const std::string prefix = GetKeyPrefix();
  const std::string defaultPrefix = GetDefaultKeyPrefix();
  if (!prefix.empty() && !(WriteList(prefix + kKeysInUseList, keysInUse_) && WriteList(prefix + kFreeList, freeKeys_)))
    return false;
  return defaultPrefix.empty() || WriteList(defaultPrefix + kDefaultList, defaultKeys_);
}

// Resetting first means that a bad position or a failed Get returns the name of an emptied object,
// not that of the record loaded before.
std::string CABBaseResource::LoadAt(int position) {
  Reset();
  std::string key;
  if (GetKeyAt(position, key)) Get(key);
  return GetName();
}

// Several records may name the same copy, so the flags of the other records in use are read before
// it is deleted. The owner is skipped because it is still listed at this point. Only the list in
// memory changes; the caller saves it.
void CABBaseResource::DropDefaultCopy(const std::string& copyKey, const std::string& ownerKey) {
  const auto listed = std::find(defaultKeys_.begin(), defaultKeys_.end(), copyKey);
  if (listed == defaultKeys_.end()) return;
  for (const std::string& other : keysInUse_) {
    ResourceFlags flags;
    if (other != ownerKey && ReadFlags(other, flags) && flags.defaultKey == copyKey) return;
  }
  StoreDelete(copyKey);
  defaultKeys_.erase(listed);
}

bool CABBaseResource::DeleteAt(int position) {
  Reset();
  std::string key;
  if (!GetKeyAt(position, key)) return false;
  // The record, its default copy and the lists go in one batch.
  CABPrintStoreBatch batch;
  if (batch.Begun()) {
    ResourceFlags stored;
    // This has to come before FreeKey, which saves all the lists, so that the shortened default
    // list is written in the same batch.
    if (ReadFlags(key, stored) && !stored.defaultKey.empty()) DropDefaultCopy(stored.defaultKey, key);
    if (!FreeKey(key, position))
      ShowWriteFailure();
    else if (batch.Commit())
      return true;
  }
  // Nothing was kept: the lists as the store holds them.
  batch.Cancel();
  // The batch must be cancelled before this, or the reload could read the changes being given up.
  LoadKeyLists();
  return false;
}

int CABBaseResource::AddNew() {
  // Copies are taken before AllocKey, which may remove a free key as well as add one in use;
  // undoing only the addition would lose that free key.
  const std::vector<std::string> inUse = keysInUse_;
  const std::vector<std::string> freeKeys = freeKeys_;
  const int position = AllocKey();
  if (position < 0) return -1;
  // The record and the lists go in one batch.
  CABPrintStoreBatch batch;
  if (batch.Begun() && Put(keysInUse_.back())) {
    if (!SaveKeyLists())
      ShowWriteFailure();
    else if (batch.Commit())
      return position;
  }
  // Nothing was kept: back to the lists as they were.
  keysInUse_ = inUse;
  freeKeys_ = freeKeys;
  keyCount_ = static_cast<int32_t>(keysInUse_.size());
  return -1;
}

bool CABBaseResource::SaveAt(int position) {
  std::string key;
  return GetKeyAt(position, key) && Put(key);
}

// Default copies are numbered apart from the records: with copies 0 and 2 listed, the new one gets
// 1 whatever the record's own number is.
bool CABBaseResource::MakeDefaultCopy(int position) {
  std::string key;
  if (!GetKeyAt(position, key) || defaultKeys_.size() >= CABKeyList::MaxKeys()) return false;
  const ResourceFlags before = flags_;
  const std::string copyKey = MakeKey(LowestFreeNumber(defaultKeys_, {}), true);
  // The flags are set before either Put, so the copy and the record both carry the copy's key and
  // the saved-copy mark.
  flags_.defaultKey = copyKey;
  flags_.savedCopy = 1;
  defaultKeys_.push_back(copyKey);
  // The copy, the record and the lists go in one batch.
  CABPrintStoreBatch batch;
  if (batch.Begun() && Put(copyKey) && Put(key) && SaveKeyLists() && batch.Commit()) return true;
  // The new key was added last, so removing the last entry restores the list exactly.
  defaultKeys_.pop_back();
  flags_ = before;
  return false;
}

bool CABBaseResource::IsKeyInUse(const std::string& key) const {
  return std::find(keysInUse_.begin(), keysInUse_.end(), key) != keysInUse_.end();
}

bool CABBaseResource::AppendKey(const std::string& key) {
  if (IsKeyInUse(key) || keysInUse_.size() >= static_cast<size_t>(kMaxRecords)) return false;
  // Left on the free list, the key could be handed out again by AllocKey, and the next
  // LoadKeyLists would reject the free list as holding a duplicate.
  freeKeys_.erase(std::remove(freeKeys_.begin(), freeKeys_.end(), key), freeKeys_.end());
  keysInUse_.push_back(key);
  keyCount_ = static_cast<int32_t>(keysInUse_.size());
  return true;
}

// Compares numbers rather than whole keys, and counts free keys too, since their numbers are still
// listed for reuse by AllocKey.
bool CABBaseResource::IsNumberListed(int number, bool defaultPrefix) const {
  const auto carries = [number](const std::string& key) { return CABKeyList::NumberOf(key) == number; };
  if (defaultPrefix) return std::any_of(defaultKeys_.begin(), defaultKeys_.end(), carries);
  return std::any_of(keysInUse_.begin(), keysInUse_.end(), carries) ||
         std::any_of(freeKeys_.begin(), freeKeys_.end(), carries);
}

bool CABBaseResource::IsDefaultKeyListed(const std::string& key) const {
  return std::find(defaultKeys_.begin(), defaultKeys_.end(), key) != defaultKeys_.end();
}

bool CABBaseResource::AppendDefaultKey(const std::string& key) {
  if (IsDefaultKeyListed(key) || defaultKeys_.size() >= CABKeyList::MaxKeys()) return false;
  defaultKeys_.push_back(key);
  return true;
}
