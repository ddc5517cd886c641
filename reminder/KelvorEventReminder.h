#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CArchiveWriter;
class CBoundedReader;

// One reminder event: a holiday, birthday, anniversary or card event. Texts
// hold Windows-1252 bytes. Stored in a month stream of the reminder file as
// the framework's serialised object "CKelvorEventReminder", schema 1.
class CKelvorEventReminder {
 public:
  static constexpr std::uint16_t kDefaultRange = 7;
  static constexpr std::uint8_t kChoiceEverybody = 0;
  static constexpr std::uint8_t kChoiceSelected = 1;
  static constexpr std::uint8_t kChoiceGroup = 2;
  static constexpr std::uint8_t kChoiceReminderOnly = 3;
  static constexpr const char* kDefaultOccasion = "Other";
  // The fewest bytes one stored event takes (a class tag, the fixed parts and
  // four empty strings); bounds the event count a stream may claim.
  static constexpr std::size_t kMinStoredSize = 28;
  // The most characters each text takes, as the main program's fields hold
  // them: the recipients text of the event dialogs, a card-list name (a card
  // list is named like the occasion), the note edit and a path. The main
  // program keys its pushed events by the book's full path, so the database
  // name holds any path of the system; files stored under the shorter limit
  // read as before (each string carries its own length).
  static constexpr std::size_t kMaxReminder = 2048;
  static constexpr std::size_t kMaxOccasion = 39;
  static constexpr std::size_t kMaxNote = 255;
  static constexpr std::size_t kMaxDatabaseName = 4096;

  CKelvorEventReminder() { Clear(); }

  // The empty event: no date, range 7, 00:00, choice 3, occasion "Other".
  void Clear();

  // Writes the event; the first event of a stream carries the class record,
  // later ones the class tag only.
  void Write(CArchiveWriter& out, bool firstInStream) const;
  // Reads one event in either form; false on any damage, a foreign class
  // name or a schema other than 1.
  bool Read(CBoundedReader& in, bool firstInStream);

  // Equal in the reoccurs flag, reminder and occasion (texts exactly).
  bool SameRecipientsAndOccasion(const CKelvorEventReminder& other) const;
  // Equal in date, time, reoccurs flag, reminder and occasion.
  bool SameEvent(const CKelvorEventReminder& other) const;

  std::uint8_t day;
  std::uint8_t month;
  std::int16_t year;  // four digits; 0 handed to the store means this year
  std::uint16_t range;  // days ahead of the event that listing starts
  std::uint8_t hour;
  std::uint8_t minute;
  std::int16_t daysUntil;  // 0 for today and the past
  std::uint8_t reoccurs;
  std::uint8_t cardTracker;
  std::uint8_t sent;
  std::uint8_t choice;
  std::string reminder;  // the "send card to" text
  std::string occasion;
  std::string note;
  std::uint16_t reserved;
  std::uint16_t numberOfPeople;
  std::uint32_t key;  // unique in the file, from 1 upward; 0 before storing
  std::string databaseName;
  // Set while a year iteration has handed the event out; never stored.
  bool returned;
};
