#pragma once

// The profile section "CASS" of the address verification: which addresses
// the program's screens verify and how they update them, and the postal
// database the library reads.
namespace CassSettings {

constexpr const char* kSection = "CASS";
constexpr const char* kSelection = "Selection";  // 0 all, 1 selected, 2 group
constexpr const char* kSecond = "Second";        // 1: also the secondary address
constexpr const char* kOption = "Option";        // 0 the whole address, 1 the ZIP code only
constexpr const char* kDatabase = "Database";    // the postal database's file; empty: none

}  // namespace CassSettings
