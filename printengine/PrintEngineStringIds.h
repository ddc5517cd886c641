#pragma once

// String-table ids of the print engine.

// "Formatting report...": the status text while a job's records are gathered.
constexpr int kStrFormattingReport = 60;
// "The selected font is too large. Some items may be truncated. "
constexpr int kMsgFontTooLarge = 19;

// The test page of two-sided and booklet printing: its side names and the
// booklet's folding heading and steps.
constexpr int kStrTestFront = 474;
constexpr int kStrTestBack = 475;
constexpr int kStrTestInsideLeft = 476;
constexpr int kStrTestInsideRight = 477;
constexpr int kStrFoldingInstructions = 478;
constexpr int kStrFoldingSteps = 479;

// The printer set-up's warnings: "WARNING: Paper size is not supported by
// current printer - unexpected output" and "WARNING: unable to reset
// printer device - unexpected output".
constexpr int kMsgPaperNotOffered = 213;
constexpr int kMsgPrinterNotReset = 214;
