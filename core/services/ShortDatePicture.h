#pragma once

#include <string>

#include "platform/IntlSettings.h"

// The user's short-date picture (such as "M/d/yy" or "dd.MM.yyyy"): the
// order of its fields and dates written in it. Pure text work on the
// settings given, used by the date services and the time texts alike.
class ShortDatePicture {
 public:
  // The picture's field order, named by the message that describes it
  // (kMsgDateMonthFirst, kMsgDateDayFirst or kMsgDateYearFirst).
  static int Order(const std::string& picture);

  // The date in the picture of intl, its fields joined by intl's date
  // separator. The picture's fields are used when it names day, month and
  // year once each, else those of "M/d/yy". A year of -1 is left out; years
  // below 200 count from 1900 and are written out in full where the picture
  // asks for it. The date is not checked.
  static std::string Format(const IntlSettings& intl, int day, int month, int year);
};
