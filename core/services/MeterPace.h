#pragma once

#include <chrono>

// Paces the steps of a progress meter by time. Each step shown hands the
// waiting events out and repaints; done at every percent of a job of a few
// thousand records, that took a good part of the user's wait for its
// result. A step is due once the interval has passed since the pace started
// or since the last step due: a long job's meter moves several times a
// second, while a job shorter than the interval is done before its meter
// would show.
class MeterPace {
 public:
  using Time = std::chrono::steady_clock::time_point;
  using Duration = std::chrono::steady_clock::duration;
  static constexpr std::chrono::milliseconds kInterval{100};

  MeterPace();

  // The interval starts again from now.
  void Restart();
  // True when a step is due now; the interval then starts again.
  bool Due();

  // While it lives, the pace's time moves on by `tick` each time a pace
  // reads it and stands still otherwise (the one before comes back).
  class Ticking {
   public:
    explicit Ticking(Duration tick);
    ~Ticking();
    Ticking(const Ticking&) = delete;
    Ticking& operator=(const Ticking&) = delete;

   private:
    bool wasTicking_;
    Duration previous_;
  };

 private:
  static Time Now();

  Time last_;
  static bool ticking_;
  static Duration tick_;
  static Time moment_;
};
