#pragma once

// The envelope sizes a definition's paper name can choose, each with its
// device paper code, its wx paper id and the print system's media name, and
// the flag that tells the envelope printer the printer took an envelope
// paper.

#include <wx/defs.h>

#include <string>

struct EnvelopeSize {
  int nameId = 0;             // the string id of the paper name
  int length = 0;             // the long side, hundredths of an inch
  int height = 0;             // the short side
  int paperCode = 0;          // the device paper code
  wxPaperSize wxPaper = wxPAPER_NONE;  // the same paper for wx print data
  const char* media = "";     // the print system's (PWG) media name
};

class CEnvelopeSizes {
 public:
  // The size of a definition's paper name, compared exactly with the names
  // in their order; any other name is a #10 envelope.
  static const EnvelopeSize& Find(const std::string& paperName);
  // The size a device paper code names; null for a code of no envelope.
  static const EnvelopeSize* FindByCode(int paperCode);
};

// Set when the printer set-up put an envelope paper on the printer; the
// envelope printer clears it when it is made and draws the envelope's
// outline in Print Preview only while it is set.
extern int theEnvelopePaperFlag;
