/*
 * Makes the program's entry point, which creates and runs CKelvorApp.
 */
#include "core/app/KelvorApp.h"

wxIMPLEMENT_APP(CKelvorApp);
