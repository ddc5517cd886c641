#include "core/services/PictureFit.h"

#include <algorithm>
#include <cstdint>

PictureFitSize FitPictureSize(int pixelsPerInchX, int pixelsPerInchY, int targetWidth, int targetHeight,
                              int pictureWidth, int pictureHeight) {
  // 64-bit products: device pixels times resolutions overflow 32 bits on
  // large printer pages.
  const int64_t tw = std::max(targetWidth, 1), th = std::max(targetHeight, 1);
  const int64_t pw = std::max(pictureWidth, 1), ph = std::max(pictureHeight, 1);
  const int64_t dx = std::max(pixelsPerInchX, 1), dy = std::max(pixelsPerInchY, 1);
  // In inches the target is tw/dx by th/dy; the picture keeps pw:ph. The
  // target is relatively wider than the picture when tw/dx * ph >= th/dy * pw.
  PictureFitSize fitted;
  if (tw * dy * ph >= th * dx * pw) {
    fitted.height = static_cast<int>(th);
    fitted.width = static_cast<int>(th * dx * pw / (dy * ph));
  } else {
    fitted.width = static_cast<int>(tw);
    fitted.height = static_cast<int>(tw * dy * ph / (dx * pw));
  }
  fitted.width = std::max(fitted.width, 1);
  fitted.height = std::max(fitted.height, 1);
  return fitted;
}
