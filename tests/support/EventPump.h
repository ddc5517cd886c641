#pragma once

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>

// Lets the windowing system and the queued events run for a while.
inline void Pump(int milliseconds = 50) {
  wxEventLoopGuarantor loop;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    wxYield();
    wxMilliSleep(5);
  } while (std::chrono::steady_clock::now() < until);
}

// Pumps until the condition holds or two seconds have passed.
inline bool PumpUntil(const std::function<bool()>& condition) {
  for (int i = 0; i < 200 && !condition(); ++i) Pump(10);
  return condition();
}
