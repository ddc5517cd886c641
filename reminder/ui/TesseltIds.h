#pragma once

// Window ids of the reminder program.
namespace TesseltIds {

inline constexpr int kReminderDialog = 102;
inline constexpr int kEventList = 1001;
inline constexpr int kReminderPicture = 563;

}  // namespace TesseltIds
