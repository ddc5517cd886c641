#pragma once

// A string id the string table has no row for.
constexpr int kNoSuchString = 987654;
