#pragma once

#include "printengine/PrintEngine.h"

// A printer that draws nothing but its return-address picture, for the
// tests of loading and drawing it.
class PicturePrinter : public CPrintEngine {
 public:
  PicturePrinter() : CPrintEngine(thePrintJob) {}
  using CPrintEngine::DrawPicture;
  using CPrintEngine::LoadPicture;

 protected:
  void DrawRecord(CPrintCanvas&, CKelvorDocData&, const PrintRect&) override {}
};
