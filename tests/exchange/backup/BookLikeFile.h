/*
 * Appends records of 1302 bytes until the wanted size is reached, then cuts the result to it. A
 * record starts as zeros, and a helper lays each text at a running offset, so the order of the
 * calls is the layout. The texts come from short word lists, picked by a small number generator
 * with a fixed seed. Each draw moves its state on, so adding or moving a draw changes the data
 * after it.
 */
#pragma once

// Makes bytes shaped like an address-book file: fixed-width records whose
// text fields hold names, streets, towns, telephone numbers and mail
// addresses padded with zero bytes, with a short note in some of them.
// Deterministic for a given size, so tests and benchmarks see the same data.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

inline std::vector<uint8_t> MakeBookLikeFile(size_t size) {
  static const char* const kFirst[] = {"Anna", "Bernard", "Clara", "Dmitri", "Elena", "Frank", "Grace",
                                       "Hector", "Ingrid", "Jonas", "Karin", "Luis", "Marta", "Nils"};
  static const char* const kLast[] = {"Anderson", "Brennan", "Castillo", "Dubois", "Eriksen", "Fischer",
                                      "Gallagher", "Hoffmann", "Iverson", "Jablonski", "Kowalski", "Lindqvist"};
  static const char* const kStreet[] = {"Maple Avenue", "Oak Street", "Harbor Road", "Elm Court",
                                        "Sunset Boulevard", "Mill Lane", "Church Street", "Park Drive"};
  static const char* const kTown[] = {"Springfield, IL 62704", "Portland, OR 97205", "Austin, TX 78701",
                                      "Madison, WI 53703", "Burlington, VT 05401", "Tucson, AZ 85701"};
  static const char* const kNote[] = {"Met at the spring conference; prefers calls after six.",
                                      "Send the catalogue in March.", "Birthday card every year, kids love stamps.",
                                      ""};
  constexpr size_t kRecordSize = 1302;
  std::vector<uint8_t> file;
  file.reserve(size + kRecordSize);
  uint32_t seed = 12345;
  // The high bits are used because the low bits of such a generator repeat after short periods.
  // range must not be 0.
  auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  auto pick = [&next](const auto& list) { return list[next(sizeof list / sizeof list[0])]; };
  for (int id = 1; file.size() < size; ++id) {
    std::vector<uint8_t> record(kRecordSize, 0);
    size_t at = 0;
    auto field = [&record, &at](const std::string& text, size_t width) {
      // At most width - 1 bytes are copied, so a field keeps at least one zero at its end.
      std::memcpy(record.data() + at, text.data(), std::min(text.size(), width - 1));
      at += width;
    };
    const std::string first = pick(kFirst);
    const std::string last = pick(kLast);
    record[at++] = static_cast<uint8_t>(id);
    record[at++] = static_cast<uint8_t>(id >> 8);
    at += 14;
    field(first, 31);
    field(last, 41);
    field(std::to_string(100 + next(9900)) + " " + pick(kStreet), 81);
    field(pick(kTown), 61);
    field("(" + std::to_string(200 + next(800)) + ") 555-" + std::to_string(1000 + next(9000)), 26);
    field("(" + std::to_string(200 + next(800)) + ") 555-" + std::to_string(1000 + next(9000)), 26);
    field(first + "." + last + "@example.com", 61);
    // The fields end at offset 543, so 759 zero bytes fill the rest of the record.
    field(pick(kNote), 200);
    file.insert(file.end(), record.begin(), record.end());
  }
  // For 60000 bytes, 47 records make 61194 and the last one is cut short.
  file.resize(size);
  return file;
}
