/*
 * Answers from a fixed moment or the system clock; each Fixed saves the state it replaces, so
 * nested ones must end in reverse order.
 */
#include "core/services/Clock.h"

bool Clock::fixed_ = false;
time_t Clock::moment_ = 0;

time_t Clock::Now() { return fixed_ ? moment_ : std::time(nullptr); }

bool Clock::LocalNow(struct tm& local) {
  const time_t now = Now();
  return localtime_r(&now, &local) != nullptr;
}

Clock::Fixed::Fixed(time_t moment) : wasFixed_(fixed_), previous_(moment_) {
  fixed_ = true;
  moment_ = moment;
}

Clock::Fixed::~Fixed() {
  fixed_ = wasFixed_;
  moment_ = previous_;
}
