#pragma once

// The envelope sizes a definition's paper name can choose, each with its
// device paper code (which the printer set-up turns into the print
// framework's paper).

#include <string>

struct EnvelopeSize {
  int nameId = 0;             // the string id of the paper name
  int length = 0;             // the long side, hundredths of an inch
  int height = 0;             // the short side
  int paperCode = 0;          // the device paper code
};

class CEnvelopeSizes {
 public:
  // The size of a definition's paper name, compared exactly with the names
  // in their order; any other name is a #10 envelope.
  static const EnvelopeSize& Find(const std::string& paperName);
};
