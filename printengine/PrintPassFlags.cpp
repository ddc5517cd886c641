/*
 * Defines the process-wide pass flags, which start with the fronts.
 */
#include "printengine/PrintPassFlags.h"

PrintPassFlags thePrintPasses;
