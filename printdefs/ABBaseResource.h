#pragma once

// The base of every record class kept in "print60.dat": the kind's key scheme
// (key prefix and default prefix, each followed by a 7-digit number), its
// three key lists (keys in use, free keys, keys of default copies), handing
// out and taking back keys, and the key of the record's default copy with the
// stock and saved-copy flags. A record's position in the keys in use is the
// index by which every caller names it.
//
// Each object holds one use of thePrintStore for its lifetime and works on
// the copy of its kind's lists that it loaded when it was made.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "printdefs/ABRecordLayout.h"
#include "printdefs/ABRecordReader.h"
#include "printdefs/ABRecordWriter.h"

// The part of a definition or template record that belongs to the store.
struct ResourceFlags {
  std::string defaultKey;  // key of the record's default copy; empty when it has none
  int32_t stock = 0;       // 1 = shipped record that the user may not delete
  int32_t savedCopy = 0;   // 1 = the record is as its default copy left it
  bool operator==(const ResourceFlags&) const = default;
};
constexpr size_t kDefaultKeyMax = 63;

class CABBaseResource {
 public:
  // A kind never holds more records in use.
  static constexpr int kMaxRecords = 99;

  CABBaseResource();
  virtual ~CABBaseResource();
  CABBaseResource(const CABBaseResource&) = delete;
  CABBaseResource& operator=(const CABBaseResource&) = delete;

  // Writes this object's record under the key; false when it was not written
  // (the record class has told the user why).
  virtual bool Put(const std::string& key) = 0;
  // Reads the record with the key into this object; false, with the object
  // unchanged, when it is missing or damaged.
  virtual bool Get(const std::string& key) = 0;
  virtual std::string GetKeyPrefix() const = 0;
  virtual std::string GetName() const { return {}; }
  // Empties the object's content (each record class says which fields).
  virtual void Reset() {}
  virtual std::string GetDefaultKeyPrefix() const { return {}; }
  // Rewrites the record at a position from its default copy; false when
  // nothing was written (a failed write has been shown).
  virtual bool RevertToDefault(int) { return false; }
  // Takes a record body of the previous version into this object; false,
  // with the object unchanged, when the body is damaged. Kinds without one
  // take nothing.
  virtual bool LoadFromBlob(const std::vector<uint8_t>&) { return false; }

  bool StorePut(const std::string& key, const void* data, size_t length);
  bool StoreGet(const std::string& key, std::vector<uint8_t>& record, size_t maxLength);
  bool StoreDelete(const std::string& key);

  int GetCount() const { return keyCount_; }
  // False, leaving `key` untouched, when no key has the position.
  bool GetKeyAt(int position, std::string& key) const;
  // The prefix (or default prefix) and the number padded to 7 digits.
  std::string MakeKey(int number, bool useDefaultPrefix) const;
  // Takes the oldest free key, else a new number, into the keys in use and
  // returns its position; -1 when the kind is full. Saves nothing.
  int AllocKey();
  // Deletes the record, moves its key to the end of the free list and saves
  // the lists; false when the delete or the save failed.
  bool FreeKey(const std::string& key, int position);
  // Reads the three lists; a missing or damaged list ends the reading.
  void LoadKeyLists();
  // Writes the three lists; false at the first failed write.
  bool SaveKeyLists();

  // Resets, loads the record at the position and returns its name (empty
  // when the position names no record).
  std::string LoadAt(int position);
  // Deletes the record at the position together with its default copy, in
  // one batch of the store; false when the position names no record or the
  // store was not changed (a failed write has been shown).
  bool DeleteAt(int position);
  // Writes this object as a new record with the lists, in one batch; its
  // position, or -1 when the kind is full or a write failed (then the store
  // and the lists are as before).
  int AddNew();
  // Writes this object under the key at the position; false when the
  // position names no key or the write failed.
  bool SaveAt(int position);
  // Makes this object's default copy for the record at the position and
  // writes both with the lists, in one batch; false, keeping nothing, when
  // the position names no key or a write failed.
  bool MakeDefaultCopy(int position);

  // Lists a key whose record was written outside AllocKey (an imported
  // record) as in use, taking it off the free list; false, listing nothing,
  // when it is in use already or the kind is full. Saves nothing.
  bool AppendKey(const std::string& key);
  bool IsKeyInUse(const std::string& key) const;
  const std::vector<std::string>& GetFreeKeys() const { return freeKeys_; }
  // Whether any of the kind's lists (in use and free, or the default-copy
  // list) holds the number.
  bool IsNumberListed(int number, bool defaultPrefix) const;
  // Lists a default copy written outside MakeDefaultCopy; false when it is
  // listed already or the list is full. Saves nothing.
  bool AppendDefaultKey(const std::string& key);
  bool IsDefaultKeyListed(const std::string& key) const;

  int32_t GetStockFlag() const { return flags_.stock; }
  void SetStockFlag(int32_t value) { flags_.stock = value; }
  int32_t GetSavedCopyFlag() const { return flags_.savedCopy; }
  void SetSavedCopyFlag(int32_t value) { flags_.savedCopy = value; }
  const std::string& GetDefaultKey() const { return flags_.defaultKey; }
  void SetDefaultKey(const std::string& key) { flags_.defaultKey = key.substr(0, kDefaultKeyMax); }

 protected:
  // Reads the flags of the stored record under `key` without touching this
  // object; the six last-used settings have none.
  virtual bool ReadFlags(const std::string&, ResourceFlags&) { return false; }

  ResourceFlags& Flags() { return flags_; }
  // Shows "PutRes unsuccessful".
  static void ShowWriteFailure();
  // Stores a built record; false when it is larger than the record buffer or
  // the write failed.
  bool StoreRecord(const std::string& key, const CABRecordWriter& writer);

  // Runs `transfer`(reader, fields, flags) over a record on copies of the
  // fields and flags, and keeps the copies only when the whole record was
  // sound.
  template <class Fields, class Transfer>
  bool ParseRecord(const std::vector<uint8_t>& record, Fields& fields, Transfer transfer) {
    Fields copy = fields;
    ResourceFlags flags = flags_;
    CABRecordReader reader(record.data(), record.size());
    transfer(reader, copy, flags);
    if (!reader.Ok()) return false;
    fields = std::move(copy);
    flags_ = std::move(flags);
    return true;
  }
  template <class Fields, class Transfer>
  bool ReadRecord(const std::string& key, Fields& fields, Transfer transfer) {
    std::vector<uint8_t> record;
    return StoreGet(key, record, kRecordBufferSize) && ParseRecord(record, fields, transfer);
  }
  // The flags of a stored record, parsed into a scratch object.
  template <class Fields, class Transfer>
  bool PeekFlags(const std::string& key, ResourceFlags& flags, Transfer transfer) {
    std::vector<uint8_t> record;
    if (!StoreGet(key, record, kRecordBufferSize)) return false;
    Fields scratch{};
    CABRecordReader reader(record.data(), record.size());
    transfer(reader, scratch, flags);
    return reader.Ok();
  }

 private:
  bool ReadList(const std::string& listKey, const std::string& prefix, std::vector<std::string>& keys);
  bool WriteList(const std::string& listKey, const std::vector<std::string>& keys);
  // The smallest number that no key of the lists carries.
  static int LowestFreeNumber(const std::vector<std::string>& a, const std::vector<std::string>& b);
  // Deletes a default copy that no other record in use names.
  void DropDefaultCopy(const std::string& copyKey, const std::string& ownerKey);

  int32_t keyCount_ = 0;
  std::vector<std::string> keysInUse_;
  std::vector<std::string> freeKeys_;
  std::vector<std::string> defaultKeys_;
  ResourceFlags flags_;
};
