#pragma once

#include <string>

// The default print queue of the print system (CUPS): the user's own
// default (lpoptions) or the server's. A server that does not answer within
// a second counts as none, so the caller never waits long.
class DefaultPrinter {
 public:
  // The queue's name, a blank and its make and model ("Generic PDF Printer"),
  // or the name alone when the queue does not say; false when there is no
  // default printer.
  static bool DefaultPrinterVersionText(std::string& output);
};
