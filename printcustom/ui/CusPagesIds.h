#pragma once

// The templates, side pictures and control ids of the customise pages of
// spreadsheets (Column Order, Line Style), envelopes (Placement) and labels
// (Margins, Measurements), named once. A page's window id is its template
// id, which also names its help.

// Column Order: the lists of the 1st to the 10th column.
constexpr int kIdColumnOrderPage = 389;
constexpr int kColumnOrderPicture = 340;
constexpr int kIdFirstColumnList = 1131;
constexpr int kIdLastColumnList = 1140;

// Line Style.
constexpr int kIdLineStylePage = 390;
constexpr int kLineStylePicture = 341;
constexpr int kIdLineStyleList = 1473;

// Placement: the return and the delivery address of an envelope.
constexpr int kIdPlacementPage = 372;
constexpr int kPlacementPicture = 349;
constexpr int kIdReturnTop = 1497;
constexpr int kIdReturnLeft = 1498;
constexpr int kIdDeliveryTop = 1499;
constexpr int kIdDeliveryLeft = 1500;
constexpr int kIdReturnFont = 1389;
constexpr int kIdReturnFontLabel = 1502;
constexpr int kIdDeliveryFont = 1390;
constexpr int kIdDeliveryFontLabel = 1501;

// Margins of a label sheet (its side picture is the one the sheet chose).
constexpr int kIdLabelMarginsPage = 378;
constexpr int kIdLabelTop = 1474;
constexpr int kIdLabelBottom = 1475;
constexpr int kIdLabelLeft = 1476;
constexpr int kIdLabelRight = 1477;
constexpr int kIdLabelFont = 1485;
constexpr int kIdLabelFontLabel = 1486;
constexpr int kIdMarginsResetDefaults = 1387;

// Measurements of the labels on a sheet.
constexpr int kIdLabelMeasurementsPage = 379;
constexpr int kLabelMeasurementsPicture = 353;
constexpr int kIdLabelsAcross = 1478;
constexpr int kIdLabelsDown = 1479;
constexpr int kIdLabelHeight = 1480;
constexpr int kIdLabelWidth = 1481;
constexpr int kIdHorizontalPitch = 1008;
constexpr int kIdVerticalPitch = 1009;
constexpr int kIdMeasurementsResetDefaults = 1482;
