#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "printengine/CallLogRowSource.h"

struct AddrRec;
class CABDatabase;

// One call of the call log. A call is stored as an address record of the
// call-log book:
//
//   name                  Organization, without blanks around it
//   number                Custom Phone #1 and Custom Ext1: split at the first
//                         "x" (each part without blanks around it) when it
//                         has one, else the whole number and no extension;
//                         the phone's label is "Number"
//   date, time, duration  Custom Field 1: the date (at most 20 characters),
//                         "_", the time, "_", the duration; its title is
//                         "Date and Time"
//   topic                 Custom Field 2, titled "Topic"
//   notes                 the note
//
// Every text is cut to its field as it is stored.
class CPhoneCall {
 public:
  static constexpr const char* kNumberLabel = "Number";
  static constexpr const char* kStampLabel = "Date and Time";
  static constexpr const char* kTopicLabel = "Topic";
  static constexpr size_t kLongestStampDate = 20;
  static constexpr int32_t kNoRecord = -1;

  const std::string& GetName() const { return texts_.name; }
  const std::string& GetNumber() const { return texts_.number; }
  const std::string& GetNotes() const { return texts_.notes; }
  const std::string& GetDate() const { return texts_.date; }
  const std::string& GetTime() const { return texts_.time; }
  const std::string& GetDuration() const { return texts_.duration; }
  const std::string& GetTopic() const { return texts_.topic; }
  const CallLogRow& GetTexts() const { return texts_; }
  int32_t GetRecordId() const { return recordId_; }

  // The call log's database, which Save writes through (not owned).
  void SetDatabase(CABDatabase* database) { db_ = database; }
  void Clear() { Set(CallLogRow{}); }
  void Set(const CallLogRow& texts);
  void SetNotes(const std::string& notes);
  // Takes the other call's texts (not its record).
  void Copy(const CPhoneCall& other) { Set(other.texts_); }

  // Takes the call from a record of the call-log book (its record id
  // too); false, with the texts emptied, for a record that is not an
  // address record.
  bool FromRecord(const AddrRec& rec);
  // Writes the call into the record's fields as the table above says.
  void ToRecord(AddrRec& rec) const;
  // Whether an address record has the shape every call is written in (the
  // three labels above): an address of an address book has not.
  static bool IsCallRecord(const AddrRec& rec);
  // Writes the call: a call without a record is added and takes the new
  // record's id, any other rewrites its record in place. False when the
  // database did not take it (nothing of the call then changed in the file).
  bool Save();

  // Whether the name holds "first last" or "last, first" (the part missing
  // when a name is empty), as whole words and with letter case as asked.
  bool Matches(const std::string& first, const std::string& last, bool wholeWords, bool matchCase) const;

  // The call-log order: by date, then time (each as the user writes them),
  // then name. True when this call belongs after the added one: later, or
  // at the same moment with a name that is not below the added one's (byte
  // by byte). Calls whose date or time cannot be read come after all
  // others, in the order they came.
  bool BelongsAfter(const CPhoneCall& added) const;

 private:
  // The date and time as year, month, day, hour, minute and second; empty
  // when either cannot be read.
  struct Moment {
    bool valid = false;
    std::array<int, 6> parts{};
  };
  void ReadMoment();

  CallLogRow texts_;
  int32_t recordId_ = kNoRecord;
  CABDatabase* db_ = nullptr;
  Moment moment_;
};
