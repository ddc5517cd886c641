#include "printengine/AddressBlockStyle.h"

#include "printengine/PrintJobSettings.h"

RecordBlockStyle AddressBlockStyle(const PrintFont& font, const PrintFont& altFont, const std::string& templateName) {
  RecordBlockStyle style;
  style.font = font;
  style.altFont = altFont;
  style.templateName = templateName;
  style.useAddressChoice = true;
  style.skipEmptyRows = true;
  style.barCode = thePrintJob.barCode != 0;
  return style;
}
