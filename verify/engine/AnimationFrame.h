#pragma once

// Where one frame of an animation strip (frames stacked vertically in one
// bitmap) is drawn in a window's client area: centred (half the spare width
// and height, 0 when there is none), its top 15 pixels lower (16 for frame
// 4), as high as the client area less 20 pixels.

#include <algorithm>

struct AnimationFrame {
  int destX = 0;
  int destY = 0;
  int sourceY = 0;  // the frame's first row in the strip
  int width = 0;
  int height = 0;

  static constexpr int kFrames = 5;
  static constexpr int kFrameHeight = 98;
  static constexpr int kFrameWidth = 127;

  static AnimationFrame Of(int clientWidth, int clientHeight, int frame) {
    AnimationFrame at;
    at.destX = std::max(0, (clientWidth - kFrameWidth) / 2);
    at.destY = std::max(0, (clientHeight - kFrameHeight) / 2) + (frame == 4 ? 16 : 15);
    at.sourceY = frame * kFrameHeight;
    at.width = kFrameWidth;
    at.height = std::min(kFrameHeight, std::max(0, clientHeight - 20));
    return at;
  }
  static int Next(int frame) { return (frame + 1) % kFrames; }
};
