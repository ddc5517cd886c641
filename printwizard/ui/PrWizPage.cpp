#include "printwizard/ui/PrWizPage.h"

#include <wx/simplebook.h>

#include "printwizard/ui/PrWizSht.h"

CPrWizPage::CPrWizPage(CPrWizSht* sheet, int templateId) : wxPanel(sheet->Book(), templateId), sheet_(sheet) {}
