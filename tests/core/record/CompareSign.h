#pragma once

// The sign of a comparison result: -1, 0 or 1, so results of different
// comparisons can be set side by side.
inline int Sign(int v) { return (v > 0) - (v < 0); }
