#pragma once

#include <iterator>

// The occasions the card event dialogs offer, in their sorted order.
inline constexpr const char* kCardOccasions[] = {
    "Anniversary",     "Birthday",       "Boss's Day",      "Christmas",       "Columbus Day",
    "Easter",          "Father's Day",   "Grandparent's Day", "Halloween",     "Hanukkah",
    "July 4th",        "Kwanzaa",        "Labor Day",       "Martin L. King Jr. Day", "Memorial Day",
    "Mother's Day",    "New Years",      "Other",           "Party",           "Passover",
    "President's Day", "Rosh Hashanah",  "Secretaries Day", "St. Patrick's Day", "Sweetest Day",
    "Thanksgiving",    "Valentine's Day", "Veteran's Day",  "Wedding",         "Yom Kippur",
};
static_assert(std::size(kCardOccasions) == 30);
// The occasion a new event starts with.
inline constexpr const char* kDefaultOccasion = "Other";
