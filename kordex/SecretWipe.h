#pragma once

// Wiping passwords from memory once they are no longer needed, in a way the
// compiler may not leave out as a write nobody reads.

#include <cstddef>
#include <string>

// Zeroes `size` bytes at `data`.
void WipeSecret(void* data, size_t size);
// Zeroes every byte the text's storage holds (its spare capacity included)
// and leaves the text empty.
void WipeSecret(std::string& text);
