#pragma once

// The calls of the postal address-matching library that the verifier makes,
// as one table, so that a verifier can be pointed at another library (tests
// give scripted answers this way).

struct AmsParamBlock;

struct AmsCalls {
  int (*getStatus)();
  int (*open)();
  int (*close)();
  int (*abort)();
  int (*inquire)(AmsParamBlock* block);
  int (*getDatabaseDate)(char* date);
  int (*getDaysToExpire)();

  // The calls of libams.
  static AmsCalls Library();
};
