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
