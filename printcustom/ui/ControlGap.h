#pragma once

// The space between the controls of a customise page, and around a row or
// grid of them, in pixels.
inline constexpr int kControlGap = 4;
