#pragma once

// What the customise pages share with their sheet: the definition object
// they load from and store into, the position of the stored definition it was
// loaded from (-1: none, the pages keep their control defaults), the book
// being printed, the picture of the Margins page and the program options
// (the metric display of the measurement edits).

#include "printcustom/CustomPrintKind.h"

class CABBaseReportDef;
class CKelvorDocData;
struct ProgramOptions;

struct CustomSheetContext {
  CustomPrintKind kind = kCustomReport;
  int position = -1;
  CABBaseReportDef* definition = nullptr;
  const CKelvorDocData* document = nullptr;
  // The Margins page's side picture: the labels' picture, else none (0).
  int marginsPictureId = 0;
  const ProgramOptions* options = nullptr;

  bool HasDefinition() const { return position != -1 && definition != nullptr; }
};
