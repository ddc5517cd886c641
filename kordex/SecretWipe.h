#pragma once

// Wiping passwords from memory once they are no longer needed, in a way the
// compiler may not leave out as a write nobody reads.

#include <cstddef>
#include <string>
#include <utility>

// Zeroes `size` bytes at `data`.
void WipeSecret(void* data, size_t size);
// Zeroes every byte the text's storage holds (its spare capacity included)
// and leaves the text empty.
void WipeSecret(std::string& text);

// A password kept for the length of a scope and wiped when the scope ends.
class ScopedSecret {
 public:
  explicit ScopedSecret(std::string text) : text_(std::move(text)) {}
  ~ScopedSecret() { WipeSecret(text_); }
  ScopedSecret(const ScopedSecret&) = delete;
  ScopedSecret& operator=(const ScopedSecret&) = delete;

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};
