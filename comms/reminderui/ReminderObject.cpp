/*
 * Compares rows and builds a list without repeats: AddUnique asks IsSameRow of the stored rows in
 * turn, so a call takes longer as the list grows.
 */
#include "comms/reminderui/ReminderObject.h"

#include <algorithm>

CReminderObject::CReminderObject(std::string text1, std::string text2, std::string text3, std::string text4,
                                 std::string text5, std::string text6, std::int32_t number)
    : number(number),
      texts_{std::move(text1), std::move(text2), std::move(text3), std::move(text4), std::move(text5),
             std::move(text6)} {}

bool CReminderObject::IsSameRow(const CReminderObject& other) const {
  return number == other.number && std::equal(std::begin(texts_), std::end(texts_), std::begin(other.texts_));
}

std::size_t CReminderList::AddUnique(std::unique_ptr<CReminderObject> row) {
  const auto same = std::find_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r->IsSameRow(*row); });
  // With rows A and B stored, adding a copy of A returns 0, and the copy is freed with the
  // parameter.
  if (same != rows_.end()) return static_cast<std::size_t>(same - rows_.begin());
  rows_.push_back(std::move(row));
  return rows_.size() - 1;
}
