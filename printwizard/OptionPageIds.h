#pragma once

// The control ids of the print wizard's option pages, named once.

// The pages' templates (each page's window id; its help context follows).
constexpr int kIdListOptionsPage = 353;
constexpr int kIdEnvelopeOptionsPage = 371;
constexpr int kIdReturnLabelOptionsPage = 418;
constexpr int kIdCallLogOptionsPage = 430;
constexpr int kIdLabelOptionsPage = 431;
constexpr int kIdLettersPage = 383;

// Which addresses: the first radio of the group differs by page.
constexpr int kIdRangeAllListPage = 1417;
constexpr int kIdRangeAll = 1508;
constexpr int kIdRangeAllLetters = 1421;
constexpr int kIdRangeSelected = 1509;
constexpr int kIdRangeGroup = 1510;
constexpr int kIdAddressList = 1614;
// The group combo boxes.
constexpr int kIdGroupListPage = 1495;
constexpr int kIdGroupEnvelope = 1531;
constexpr int kIdGroupLabel = 1511;
constexpr int kIdGroupLetters = 1617;  // hidden
// The hidden "Sort by" check boxes, kept checked.
constexpr int kIdSortCheck = 1353;
constexpr int kIdSortCheckLabel = 1506;
// The sort-by combo boxes.
constexpr int kIdSortListPage = 1496;  // also the call-log page's sort combo
constexpr int kIdSortEnvelope = 1488;
constexpr int kIdSortLabel = 1507;

// Report, spreadsheet, card tracker and call-log options.
constexpr int kIdBreakPages = 1423;
constexpr int kIdCapitalizeList = 1424;
constexpr int kIdShadeAlternate = 1113;
constexpr int kIdBlankLine = 1352;
constexpr int kIdPrintEmptyLines = 1117;
constexpr int kIdDoubleSided = 1425;
constexpr int kIdRemovePunctuation = 1164;
constexpr int kIdCopiesList = 1429;
// The call log's names.
constexpr int kIdCallLogEntries = 1503;

// Envelopes.
constexpr int kIdCapitalizeEnvelope = 1432;
constexpr int kIdBarCodeEnvelope = 1433;
constexpr int kIdCopiesEnvelope = 1518;
// The six envelope-feed buttons, in feed-position order.
constexpr int kIdFeedHorizontalLeft = 1400;
constexpr int kIdFeedHorizontalCentre = 1401;
constexpr int kIdFeedHorizontalRight = 1402;
constexpr int kIdFeedVerticalLeft = 1403;
constexpr int kIdFeedVerticalCentre = 1039;
constexpr int kIdFeedVerticalRight = 1341;

// Labels and return labels.
constexpr int kIdCapitalizeLabel = 1504;
constexpr int kIdBarCodeLabel = 1505;
constexpr int kIdStartRow = 1483;
constexpr int kIdStartColumn = 1484;
constexpr int kIdPartialPageLabel = 1317;
constexpr int kIdCapitalizeReturnLabel = 1434;
constexpr int kIdFeedLaser = 1419;
constexpr int kIdFeedPinFeed = 1542;
constexpr int kIdNumberPages = 1430;
constexpr int kIdNumberLabels = 1431;
constexpr int kIdPartialPageReturnLabel = 1649;
