/*
 * Joins the default CUPS queue's device name and driver into one text; an empty name means
 * failure.
 */
#include "core/about/DefaultPrinter.h"

#include "platform/cups/CupsQueues.h"

bool DefaultPrinter::DefaultPrinterVersionText(std::string& output) {
  const CupsQueues::Names queue = CupsQueues::DefaultQueue();
  output = queue.device;
  if (output.empty()) return false;
  if (!queue.driver.empty()) output += " " + queue.driver;
  return true;
}
