#pragma once

// String-table ids of the envelope and label printers.

// The envelope sizes' paper names, in the order they are matched.
constexpr int kStrEnvelope10 = 906;
constexpr int kStrEnvelope9 = 907;
constexpr int kStrEnvelope11 = 7;
constexpr int kStrEnvelope12 = 8;
constexpr int kStrEnvelope14 = 9;
constexpr int kStrEnvelopePersonal = 10;
constexpr int kStrEnvelopeMonarch = 11;

// "WARNING: Address record output exceeds label size - unexpected output."
constexpr int kMsgLabelOverflow = 407;
// "WARNING: Bar Code exceeds label size - unexpected output."
constexpr int kMsgBarCodeOverflow = 408;
// "WARNING: Address record output exceeds envelope size - unexpected output."
constexpr int kMsgEnvelopeOverflow = 62300;
// "... and %d more." (under the names of a size warning)
constexpr int kStrMoreMisfits = 62301;
// "Labels without a bar code (not even the five-digit code fits them): %d"
constexpr int kStrLabelsWithoutCode = 62302;
// "no bar code" (what a label that prints whole loses, after its name)
constexpr int kStrNoBarCode = 62303;
// "a shorter bar code"
constexpr int kStrShorterBarCode = 62304;
// "Labels with a shorter bar code (the longest code does not fit them): %d"
constexpr int kStrLabelsWithShorterCode = 62305;
// "These addresses print without a bar code: their ZIP code is neither ..."
constexpr int kMsgZipMakesNoCode = 62306;
// "The return address does not fit its labels beside the picture ..."
constexpr int kMsgPictureLeftOut = 62307;
// "does not print" (after a return text's name, before the text it leaves off)
constexpr int kStrLeftOff = 62308;
// "The return address does not fit its labels even in 6-point type: ..."
constexpr int kMsgPictureLeftOutLinesLost = 62309;
