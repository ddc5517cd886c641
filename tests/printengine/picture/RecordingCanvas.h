/*
 * Stores the arguments of each drawing call in one list per kind, so the order of calls holds
 * within a list but is lost between shapes, texts and images.
 */
#pragma once

#include <vector>

#include "printengine/picture/MetaCanvas.h"

// Keeps what the metafile player draws.
class RecordingCanvas : public CMetaCanvas {
 public:
  struct Figures {
    std::vector<MetaFigure> figures;
    bool closed;
    MetaPen pen;
    MetaBrush brush;
  };
  struct Image {
    MetaImage image;
    MetaPoint topLeft, size;
  };

  void DrawFigures(const std::vector<MetaFigure>& figures, bool closed, const MetaPen& pen, const MetaBrush& brush,
                   bool) override {
    // The unnamed bool is dropped, so a test can't check it here.
    shapes.push_back({figures, closed, pen, brush});
  }
  void DrawText(const MetaText& text) override { texts.push_back(text); }
  void DrawImage(const MetaImage& image, const MetaPoint& topLeft, const MetaPoint& size) override {
    images.push_back({image, topLeft, size});
  }

  // Counts calls, not figures: one DrawFigures call with three figures adds 1.
  size_t Count() const { return shapes.size() + texts.size() + images.size(); }

  std::vector<Figures> shapes;
  std::vector<MetaText> texts;
  std::vector<Image> images;
};
