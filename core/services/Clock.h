#pragma once

#include <ctime>

// The one place the program asks for "now": the computer's clock, or, while
// a Clock::Fixed lives (in tests), the moment it names. Dates, today's texts
// and the century of a two-digit year all take their "now" from here.
class Clock {
 public:
  // Seconds since 1970 (UTC).
  static time_t Now();
  // Now as local calendar time; false when it cannot be had.
  static bool LocalNow(struct tm& local);

  // Makes Now() answer `moment` while it lives (the one before comes back).
  class Fixed {
   public:
    explicit Fixed(time_t moment);
    ~Fixed();
    Fixed(const Fixed&) = delete;
    Fixed& operator=(const Fixed&) = delete;

   private:
    bool wasFixed_;
    time_t previous_;
  };

 private:
  static bool fixed_;
  static time_t moment_;
};
