#pragma once

// The state of a two-sided or booklet job's passes; every job has its own
// (its printer object's). The view's print loop sets the first pass going
// and resets everything after the job; a page format hands over to the
// second pass when it has printed the first pass's last sheet. The flags
// only choose the pass: which pages a sheet carries follows from the pass
// and the sheet number alone.
struct PrintPassFlags {
  int printDuplexSide = 1;       // 1 while the fronts print, 0 while the backs print
  int bookletFrontPassDone = 0;  // set once a booklet's outside sheets are printed
  int testPageFrontSide = 1;     // which side of the test page is drawn (1 the first)

  // The state at the start of each copy of the first pass.
  void StartFirstPass() {
    printDuplexSide = 1;
    bookletFrontPassDone = 0;
  }
  // The state after every job.
  void Reset() { *this = PrintPassFlags{}; }
};
