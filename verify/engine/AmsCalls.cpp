/*
 * Fills the call table by position, so the list must follow the struct's member order.
 */
#include "verify/engine/AmsCalls.h"

#include "verify/ams/Ams.h"

AmsCalls AmsCalls::Library() {
  return {AmsGetStatus, AmsOpen, AmsClose, AmsAbort, AmsInquire, AmsGetDatabaseDate, AmsGetDaysToExpire};
}
