/*
 * Gives store tests a clock they control and helpers to make and find events. The store receives a
 * function that reads the member now through the fixture, so a test can move the time under a
 * store already made, but no store may outlive its fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "reminder/EventStore.h"
#include "tests/support/TempHome.h"

// A reminder store in a temporary home whose "now" the test sets.
class StoreFixture : public testing::Test {
 protected:
  ReminderDate::LocalTime now{2025, 3, 5, 10, 0, 0};
  TempHome home;

  std::string FilePath() const { return CEventStore::DefaultPath(); }

  std::unique_ptr<CEventStore> MakeStore() {
    return std::make_unique<CEventStore>(FilePath(), [this] { return now; });
  }

  // A store opened and loaded at the current "now".
  std::unique_ptr<CEventStore> OpenStore() {
    auto store = MakeStore();
    // EXPECT and not ASSERT, since ASSERT returns without a value and so cannot stand in a
    // function that returns a store.
    EXPECT_EQ(store->Open(), 1);
    int count = 0;
    store->LoadMonths(count);
    return store;
  }

  // Only the date and the occasion are set; all other fields keep their defaults.
  static CKelvorEventReminder Event(int year, int month, int day, const std::string& occasion = "Other") {
    CKelvorEventReminder event;
    event.year = static_cast<std::int16_t>(year);
    event.month = static_cast<std::uint8_t>(month);
    event.day = static_cast<std::uint8_t>(day);
    event.occasion = occasion;
    return event;
  }

  // The loaded events with that occasion.
  static std::vector<CKelvorEventReminder> WithOccasion(const CEventStore& store, const std::string& occasion) {
    std::vector<CKelvorEventReminder> found;
    std::copy_if(store.Events().begin(), store.Events().end(), std::back_inserter(found),
                 [&](const CKelvorEventReminder& e) { return e.occasion == occasion; });
    return found;
  }
};
