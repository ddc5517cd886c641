/*
 * Overwrites raw buffers and whole string storage with zeros through libsodium's sodium_memzero.
 */
#include "kordex/SecretWipe.h"

#include <sodium.h>

void WipeSecret(void* data, size_t size) { sodium_memzero(data, size); }

void WipeSecret(std::string& text) {
  text.resize(text.capacity());  // stays in the same storage
  sodium_memzero(text.data(), text.size());
  text.clear();
}
