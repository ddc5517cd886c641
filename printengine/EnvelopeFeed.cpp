#include "printengine/EnvelopeFeed.h"

namespace {

// Half and all of the 8.5-inch feed path.
constexpr int kHalfPath = 425;
constexpr int kPath = 850;

}  // namespace

EnvelopePlacement CEnvelopeFeed::AtCorner(const EnvelopeSize& size, PrintPoint offset) {
  // Its left and top edges lie just off the page, so that Print Preview
  // leaves them out.
  EnvelopePlacement p;
  p.frame = {-1, 1, size.length - offset.x, -(size.height + offset.y)};
  return p;
}

EnvelopePlacement CEnvelopeFeed::Place(int feed, const EnvelopeSize& size, PrintPoint offset) {
  const int w = size.length, h = size.height, ox = offset.x, oy = offset.y;
  EnvelopePlacement p;
  switch (feed) {
    case kFeedHorizontalLeft:
    case kFeedVerticalLeft:
      p = AtCorner(size, offset);
      break;
    case kFeedHorizontalCentre:
    case kFeedHorizontalRight:
      p.shiftX = feed == kFeedHorizontalCentre ? kHalfPath - w / 2 : kPath - w;
      p.frame = {p.shiftX - ox, 1, w + p.shiftX - ox, -(h + oy)};
      break;
    case kFeedVerticalCentre:
      p.shiftY = h / 2 - kHalfPath;
      p.frame = {-1, p.shiftY - oy, w - ox, p.shiftY - h - oy};
      break;
    case kFeedVerticalRight:
      p.shiftY = h - kPath;
      p.frame = {-1, p.shiftY - oy, w - ox, -kPath - oy};
      break;
    default:
      break;
  }
  return p;
}
