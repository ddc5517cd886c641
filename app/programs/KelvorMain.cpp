/*
 * Makes the program's entry point, which creates and runs CKelvorApp.
 */
#include "app/KelvorApp.h"

wxIMPLEMENT_APP(CKelvorApp);
