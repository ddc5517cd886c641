#pragma once

// The templates and controls of the Paper, Title/Footer and Records pages
// of the customise sheet, named once.

// Paper.
constexpr int kIdPaperPage = 354;
constexpr int kIdPaperList = 1467;
constexpr int kIdTopMargin = 1463;
constexpr int kIdBottomMargin = 1464;
constexpr int kIdLeftMargin = 1465;
constexpr int kIdRightMargin = 1466;
constexpr int kIdPortrait = 1114;
constexpr int kIdLandscape = 1435;

// Title/Footer.
constexpr int kIdTitleFooterPage = 355;
constexpr int kBitmapTitleFooter = 337;
constexpr int kIdTitleText = 1468;
constexpr int kIdTitleMargin = 1469;
constexpr int kIdFooterText = 1470;
constexpr int kIdFooterMargin = 1471;
constexpr int kIdTextFont = 1389;
constexpr int kIdTextFontLabel = 1532;
constexpr int kIdTitleFont = 1472;

// Records.
constexpr int kIdRecordsPage = 356;
constexpr int kBitmapRecords = 338;
constexpr int kIdAsManyAsFit = 1436;
constexpr int kIdPrintRows = 1439;
constexpr int kIdRows = 1440;
constexpr int kIdColumns = 1442;
