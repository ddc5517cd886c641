#pragma once

#include "exchange/io/Exporter.h"

// Writes the call list of a PhoneTree device: per record one line of the
// last name, the first name and one telephone number, each in double
// quotes, separated by commas; no header line.
class CPhoneTreeExporter : public CExporter {
 public:
  bool Open(const std::string& path) override;
  bool WriteRecord() override;
  // The number to call: of Second_Phone, Work_Phone and Home_Phone, the
  // last one marked 'P' or 'T' after its number, else the last non-empty
  // one; cut to the length of its number. Always true.
  bool GetPhoneNumber(std::string& number);
};
