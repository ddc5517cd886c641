#pragma once

// The folder the wizard files the user's saved definitions in, by its name.
inline constexpr const char* kSaved = "Open Your Saved Reports";
