#pragma once

#include <string>

// What a completing edit asks of its list. Previous, Complete and Next take
// the edit's current text (Windows-1252) and give the text to show, empty
// when there is none. SyncCompanion writes the companion text, if the
// matcher keeps one, into its companion edit; Reset empties that text.
class CSmartMatch {
 public:
  virtual ~CSmartMatch() = default;

  virtual std::string Previous(const std::string& text) = 0;
  virtual std::string Complete(const std::string& text) = 0;
  virtual std::string Next(const std::string& text) = 0;
  virtual void SyncCompanion() = 0;
  virtual void Reset() = 0;
};
