#pragma once

#include <cstdint>

// A rectangle of the replay settings: left, top, right, bottom.
struct ReplayRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The settings of one metafile replay: where the source rectangle lands, a
// turn about a centre, and how colours change.
struct ReplaySettings {
  // Flag values.
  static constexpr uint16_t kTintAll = 1;        // every colour painted in the tint
  static constexpr uint16_t kTintedGrey = 2;     // a grey scale in the tint
  static constexpr uint16_t kSourceGiven = 4;    // else the source is the destination
  static constexpr int32_t kUnchangedBrightness = 100;

  uint16_t flags = 0;
  ReplayRect destination;
  int32_t angle = 0;  // tenths of a degree
  int32_t centreX = 0, centreY = 0;  // in source coordinates
  ReplayRect source;
  uint8_t tintRed = 0, tintGreen = 0, tintBlue = 0;
  int32_t brightness = kUnchangedBrightness;  // percent

  // The settings every replay of a picture uses: colours untouched,
  // coordinates through unchanged but for rounding.
  static ReplaySettings Default(const ReplayRect& rectangle) {
    ReplaySettings settings;
    settings.destination = rectangle;
    settings.source = rectangle;
    return settings;
  }
};
