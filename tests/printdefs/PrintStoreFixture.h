#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "printdefs/ABPrintStore.h"
#include "tests/support/TempHome.h"

// A fresh data folder with no shipped store to copy, so every test starts on
// an empty "print60.dat". Record objects must be gone when a test ends, so
// that the next one opens its own file.
class PrintStoreFixture : public testing::Test {
 protected:
  void SetUp() override { setenv("KELVOR_RESOURCE_DIR", home_.Root().c_str(), 1); }
  void TearDown() override {
    unsetenv("KELVOR_RESOURCE_DIR");
    EXPECT_FALSE(thePrintStore.IsOpen());
  }

  // The stored bytes of a record, or nothing when it is missing.
  static std::optional<std::vector<uint8_t>> Stored(const std::string& key) {
    thePrintStore.Open();
    std::vector<uint8_t> record;
    const bool found = thePrintStore.Get(key, record, kPrintStoreMaxRecord);
    thePrintStore.Release();
    if (!found) return std::nullopt;
    return record;
  }
  static void Store(const std::string& key, const std::vector<uint8_t>& record) {
    thePrintStore.Open();
    ASSERT_TRUE(thePrintStore.Put(key, record.data(), record.size()));
    thePrintStore.Release();
  }
  // A key-list record's keys, in order.
  static std::vector<std::string> ListKeys(const std::string& key) {
    std::vector<std::string> keys;
    const auto record = Stored(key);
    if (!record || record->size() < 4) return keys;
    for (size_t at = 4; at + 10 <= record->size(); at += 10)
      keys.emplace_back(reinterpret_cast<const char*>(record->data()) + at, 10);
    return keys;
  }

  TempHome home_;
};

// Builds expected record bytes field by field, little-endian.
class Bytes {
 public:
  Bytes& Text(const std::string& text) {
    U16(static_cast<uint16_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  Bytes& U16(uint16_t v) { return Raw(v, 2); }
  Bytes& U32(uint32_t v) { return Raw(v, 4); }
  Bytes& F32(float v) {
    uint32_t bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    return Raw(bits, 4);
  }
  const std::vector<uint8_t>& Get() const { return bytes_; }

 private:
  Bytes& Raw(uint32_t v, int n) {
    for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  std::vector<uint8_t> bytes_;
};
