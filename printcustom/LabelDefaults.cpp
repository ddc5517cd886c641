/*
 * One local definition object loads, reverts and hands back its fields, then goes away.
 */
#include "printcustom/LabelDefaults.h"

#include "printdefs/ABReportKinds.h"

ReportDefFields CLabelDefaults::Restore(int position) {
  CABLabelClass definition;
  definition.LoadAt(position);
  definition.RevertToDefault(position);
  return definition.GetFields();
}
