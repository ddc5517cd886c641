#pragma once

#include "printwizard/CallLogNames.h"

class CPhoneLog;

// The print wizard's reading of the program's call log, installed while it
// lives (the one installed before comes back after it).
class CCallLogNameReader : public CallLogNames {
 public:
  explicit CCallLogNameReader(const CPhoneLog& log);
  ~CCallLogNameReader() override;
  CCallLogNameReader(const CCallLogNameReader&) = delete;
  CCallLogNameReader& operator=(const CCallLogNameReader&) = delete;

  std::vector<std::string> AllNames() const override;

 private:
  const CPhoneLog& log_;
  CallLogNames* previous_;
};
