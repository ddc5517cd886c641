#pragma once

// The size a picture is drawn at when it keeps its proportions, shared by
// the windows (in device pixels) and the print engine (in hundredths of an
// inch).

struct PictureFitSize {
  int width = 0;
  int height = 0;
};

// The largest size with the picture's proportions that fits into the target
// size; the proportions are kept in physical inches at the given
// resolutions, so a device whose horizontal and vertical resolutions differ
// still shows the picture undistorted. Widths, heights and resolutions below
// 1 count as 1, and so does the result.
PictureFitSize FitPictureSize(int pixelsPerInchX, int pixelsPerInchY, int targetWidth, int targetHeight,
                              int pictureWidth, int pictureHeight);
