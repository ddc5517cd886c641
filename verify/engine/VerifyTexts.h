#pragma once

// The result messages and notices of the verification library. Callers
// compare a record's message with kMatched to know whether it was verified.

namespace VerifyTexts {

constexpr const char* kMatched = "Address matched successfully.";
constexpr const char* kMultipleMatches = "Multiple Matches Returned";
constexpr const char* kNotReady = "USPS Address Matching System is not ready.";
constexpr const char* kOpenNotResident = "Error opening USPS AMS - Not Resident";
constexpr const char* kOpenNotReady = "Error opening USPS AMS - Not Ready";
constexpr const char* kOpenExpired = "Error opening USPS AMS - Expired";
constexpr const char* kExpired = "USPS AMS has expired.\n\nAn updated database is needed for further processing.";

// The result message of a footnote letter (C, D, F, H, I, J, K, S, V, W), in
// the order in which a later one replaces an earlier one; null for another
// letter.
const char* Footnote(char letter);
constexpr const char* kFootnoteLetters = "CDFHIJKSVW";

// The message of a failed open (status 1, 2 or 3); null for another status.
const char* OpenFailure(int status);

}  // namespace VerifyTexts
