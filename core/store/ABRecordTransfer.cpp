#include "core/store/ABRecordTransfer.h"

namespace ABRecordTransfer {

bool AddCurrentWithMarks(CABDatabase& source, CABDatabase& target) {
  AddrRec* from = source.GetCurrent();
  AddrRec* to = target.GetCurrent();
  if (!from || !to) return false;
  CardMarksRec marks{};
  const bool hasMarks = from->cardMarksId != -1 && source.LoadCardMarksInto(from->id, &marks);
  CABDatabase::CopyRecord(to, from);
  to->id = 0;
  to->cardMarksId = -1;
  if (!target.AddRecord()) return false;
  if (!hasMarks) return true;
  // The marks' side record is linked from the record, which is written again.
  if (target.InsertCardMarksFor(to, &marks) && target.UpdateRecord()) return true;
  target.DeleteRecord();
  return false;
}

}  // namespace ABRecordTransfer
