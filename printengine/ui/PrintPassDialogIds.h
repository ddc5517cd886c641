/*
 * Ties each choice of dialog to its table row and also serves as the window id, so every value
 * must stay distinct.
 */
#pragma once

// The dialog ids of two-sided and booklet printing's message dialogs.
constexpr int kIdDlgDuplexPrinting = 509;
constexpr int kIdDlgDuplexFrontTest = 510;
constexpr int kIdDlgDuplexBackTest = 512;
constexpr int kIdDlgDuplexReprintBack = 513;
constexpr int kIdDlgDuplexTestDone = 514;
constexpr int kIdDlgDuplexFronts = 515;
// The names ending in 2 are the variants chosen when the page is wider than tall.
constexpr int kIdDlgDuplexFrontTest2 = 536;
constexpr int kIdDlgDuplexReprintBack2 = 537;
constexpr int kIdDlgDuplexTestDone2 = 538;
constexpr int kIdDlgBookletPrinting = 555;
constexpr int kIdDlgBookletTestFrontBack = 556;
constexpr int kIdDlgBookletTestInside = 557;
constexpr int kIdDlgBookletReprintInside = 558;
constexpr int kIdDlgBookletTestDone = 559;
constexpr int kIdDlgDuplexFrontBack = 1603;
constexpr int kIdDlgDuplexBackTest2 = 1604;
