#pragma once

// The print wizard's control ids, named once.

// The kind page's picture buttons, one per printout (PrintWizardKind order).
constexpr int kIdKindReport = 1378;
constexpr int kIdKindSpreadsheet = 1379;
constexpr int kIdKindCallLog = 1380;
constexpr int kIdKindCardTracker = 1381;
constexpr int kIdKindEnvelope = 1382;
constexpr int kIdKindLabel = 1383;
constexpr int kIdKindReturnLabel = 1384;
constexpr int kIdKindLetters = 1033;

// The PRINT button that ends the wizard from any page of a chain.
constexpr int kIdPrintNow = 1615;

// The sheet's buttons.
constexpr int kIdWizardCancel = 2;
constexpr int kIdWizardHelp = 9;
constexpr int kIdWizardBack = 12323;
constexpr int kIdWizardNext = 12324;
constexpr int kIdWizardFinish = 12325;

// The pages' templates (each page's window id; its help context follows).
constexpr int kIdKindPage = 350;
constexpr int kIdFinishPage = 500;
// The finish page's closing line.
constexpr int kIdFinishClosingLine = 1594;

// The printing-choices page and its controls.
constexpr int kIdChoicesPage = 432;
constexpr int kIdChoicesTree = 1494;
constexpr int kIdChoicesDescription = 1515;
constexpr int kIdChoicesPreview = 1522;
constexpr int kIdDeleteSaved = 1493;
constexpr int kIdDefaults = 1605;
