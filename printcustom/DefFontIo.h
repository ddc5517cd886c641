#pragma once

// A definition's fonts written from one font value.

#include "printdefs/ABBaseReportDef.h"

inline void StoreTextFont(CABBaseReportDef& definition, const DefFont& font) {
  definition.SetTextFont(font.size, font.face, font.bold, font.italic);
}

inline void StoreTitleFont(CABBaseReportDef& definition, const DefFont& font) {
  definition.SetTitleFont(font.size, font.face, font.bold, font.italic);
}
