#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One row handed to the card-event list printer: six texts and a number,
// whose meaning the filler gives (the Event Reminder: empty, days, date,
// recipients, occasion, note and the event key).
class CReminderObject {
 public:
  CReminderObject() = default;
  CReminderObject(std::string text1, std::string text2, std::string text3, std::string text4, std::string text5,
                  std::string text6, std::int32_t number);

  const std::string& GetText1() const { return texts_[0]; }
  const std::string& GetSecondString() const { return texts_[1]; }
  const std::string& GetText3() const { return texts_[2]; }
  const std::string& GetText4() const { return texts_[3]; }
  const std::string& GetText5() const { return texts_[4]; }
  const std::string& GetText6() const { return texts_[5]; }
  // All six texts (exactly) and the number equal.
  bool IsSameRow(const CReminderObject& other) const;

  std::int32_t number = 0;

 private:
  std::string texts_[6];
};

// The rows to print; it owns them.
class CReminderList {
 public:
  // Appends the row unless an equal one is there already (the new row is
  // then dropped); the position of the row in the list.
  std::size_t AddUnique(std::unique_ptr<CReminderObject> row);
  std::size_t size() const { return rows_.size(); }
  const CReminderObject* At(std::size_t index) const { return index < rows_.size() ? rows_[index].get() : nullptr; }
  void clear() { rows_.clear(); }

 private:
  std::vector<std::unique_ptr<CReminderObject>> rows_;
};
