#pragma once

// The postal database's status as the verification library's Z4Ready gives
// it.
namespace AmsStatus {
constexpr int kReady = 0;
constexpr int kNotResident = 1;
constexpr int kNotReady = 2;
constexpr int kExpired = 3;
}  // namespace AmsStatus
