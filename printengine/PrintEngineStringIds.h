#pragma once

// String-table ids of the print engine.

// "Formatting report...": the status text while a job's records are gathered.
constexpr int kStrFormattingReport = 60;
// "The selected font is too large. Some items may be truncated. "
constexpr int kMsgFontTooLarge = 19;
