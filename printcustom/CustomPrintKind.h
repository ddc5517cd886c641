#pragma once

// The printouts the customise sheet edits, numbered as the print wizard
// numbers them (letters have no customise pages).

enum CustomPrintKind : int {
  kCustomReport = 0,
  kCustomSpreadsheet = 1,
  kCustomCallLog = 2,
  kCustomCardTracker = 3,
  kCustomEnvelope = 4,
  kCustomLabel = 5,
  kCustomReturnLabel = 6,
};
constexpr int kCustomKindCount = 7;
