/*
 * Measures the interval against one clock reading, taken from the steady clock or from a simulated
 * time shared by all paces.
 */
#include "core/services/MeterPace.h"

bool MeterPace::ticking_ = false;
MeterPace::Duration MeterPace::tick_{};
MeterPace::Time MeterPace::moment_{};

MeterPace::MeterPace() : last_(Now()) {}

void MeterPace::Restart() { last_ = Now(); }

bool MeterPace::Due() {
  const Time now = Now();
  if (now - last_ < kInterval) return false;
  last_ = now;
  return true;
}

MeterPace::Time MeterPace::Now() {
  if (!ticking_) return std::chrono::steady_clock::now();
  // With a 30 ms tick, a new pace is first due at its fourth check, after 120 ms.
  moment_ += tick_;
  return moment_;
}

MeterPace::Ticking::Ticking(Duration tick) : wasTicking_(ticking_), previous_(tick_) {
  ticking_ = true;
  tick_ = tick;
}

MeterPace::Ticking::~Ticking() {
  ticking_ = wasTicking_;
  tick_ = previous_;
}
