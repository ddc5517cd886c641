/*
 * Builds the style with address choice and empty-row skipping fixed on; any nonzero barCode in the
 * job turns the bar code on.
 */
#include "printengine/AddressBlockStyle.h"

RecordBlockStyle AddressBlockStyle(const PrintFont& font, const PrintFont& altFont, const std::string& templateName,
                                   const PrintJobSettings& job) {
  RecordBlockStyle style;
  style.font = font;
  style.altFont = altFont;
  style.templateName = templateName;
  style.useAddressChoice = true;
  style.skipEmptyRows = true;
  style.barCode = job.barCode != 0;
  return style;
}
