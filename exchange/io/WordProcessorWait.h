#pragma once

// Waits for the word processor's steps of the letters' merge without holding
// up the windows: the window layer runs the steps on another thread while it
// shows that the merge is under way and offers Cancel.

#include <functional>

class WordProcessorWait {
 public:
  virtual ~WordProcessorWait() = default;

  // Runs steps on another thread and returns once they have ended; when the
  // user cancels, cancel is called (on the calling thread) and the steps are
  // still waited for. False when the user cancelled.
  virtual bool Run(const std::function<void()>& steps, const std::function<void()>& cancel) = 0;
};
