#pragma once

// The control ids of the Return Address, Date Range and List/Year pages of
// the print wizard, named once.

// The pages' templates (each page's window id; its help context follows).
constexpr int kIdReturnAddressPage = 391;
constexpr int kIdDateRangePage = 399;
constexpr int kIdCardYearsPage = 407;

// The side pictures (picture resources "BMP<id>").
constexpr int kDateRangePicture = 345;
constexpr int kCardYearsPicture = 347;

// Return Address.
constexpr int kIdReturnText = 1533;
constexpr int kIdReturnNames = 1534;
constexpr int kIdIncludeReturnText = 1537;
constexpr int kIdSelectGraphic = 1538;
constexpr int kIdGraphicPath = 1539;
constexpr int kIdGraphicPreview = 1540;
constexpr int kIdIncludeGraphic = 1357;

// Date Range.
constexpr int kIdSingleDay = 1437;
constexpr int kIdRangeOfDays = 1438;
constexpr int kIdSingleDayDate = 1443;
constexpr int kIdFirstDay = 1444;
constexpr int kIdLastDay = 1445;

// List/Year.
constexpr int kIdSingleYear = 1035;
constexpr int kIdRangeOfYears = 1447;
constexpr int kIdSingleYearEdit = 1446;
constexpr int kIdFirstYear = 1448;
constexpr int kIdLastYear = 1449;
constexpr int kIdCardTypes = 1489;
