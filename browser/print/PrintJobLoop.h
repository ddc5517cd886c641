#pragma once

#include <wx/cmndata.h>
#include <wx/string.h>

#include <memory>

#include "browser/print/EngineJob.h"
#include "printengine/ui/PrintPassDialog.h"

class CPrintStatusWindow;
class wxPrintout;
class wxWindow;

// The view's own print loop for one prepared job: every copy as a document
// of its own, and for a folded booklet or a two-sided job the test page
// that shows the user how to put the paper back, and the second pass over
// the re-inserted sheets. Every page shows in a status window whose Cancel
// stops the job.
//
// The states and what leads from one to the next (the Ask states show a
// pass dialog; its Cancel or No where none is drawn, and a document that
// fails or is stopped, lead to Finished from every state):
//
//   Start ------------------------ ordinary job ---------------------+
//     | booklet or two-sided                                         |
//     v                                                              |
//   AskPrintOrTest -------------------- print now -------------------+
//     | test page                                                    |
//     v                                                              |
//   TestFirstSide --> AskTurnTestSheet --OK--> TestSecondSide        |
//                                               ^        |           |
//                                            OK |        v           |
//                                  AskReprint <-No- AskSecondSideRight
//                                                        | Yes       |
//                                                        v           |
//                                                 AskTestFinished    |
//                                                        | OK        |
//                                                        v           |
//                                                    FirstPass <-----+
//                                                        | a second pass is due
//                                                        v    (else Finished)
//                                                 AskBetweenPasses
//                                                        | OK
//                                                        v
//                                                    SecondPass --> Finished
//
// Finished puts the pass flags back to idle and clears the job's two-sided
// setting, whatever the way there.
class CPrintJobLoop {
 public:
  enum class State {
    Start,
    AskPrintOrTest,     // print now, or a test page first
    TestFirstSide,      // the test page's first side
    AskTurnTestSheet,   // how to put the test sheet back
    AskReprint,         // the second side came out wrong: put it back again
    TestSecondSide,     // the test page's second side
    AskSecondSideRight, // did it come out right
    AskTestFinished,    // the test is done: print the job
    FirstPass,          // every copy: one-sided, the fronts, or the booklet's outside
    AskBetweenPasses,   // put the printed sheets back
    SecondPass,         // every copy: the backs, or the booklet's inside
    Finished,
  };

  // A job prepared on its printer object (its paper decided), printed on
  // the print data's printer with parent's windows disabled behind the
  // status window.
  CPrintJobLoop(std::shared_ptr<CEngineJob> job, const wxPrintData& data, wxWindow* parent, const wxString& title);
  ~CPrintJobLoop();
  CPrintJobLoop(const CPrintJobLoop&) = delete;
  CPrintJobLoop& operator=(const CPrintJobLoop&) = delete;

  // Runs the job to its end; true when every document it was to print
  // printed, false after a Cancel, a stop or a failure (after string
  // 61702 when a document could not be printed), and without a printer
  // object.
  bool Run();

  // True when the move is one the diagram above has.
  static bool CanMove(State from, State to);

 private:
  enum class DocumentEnd { Printed, Stopped, Failed };

  // Moves to the next state (checked against the diagram).
  void MoveTo(State next);
  // Runs the current state; the next state.
  State Step();
  State RunTestSide(bool firstSide);
  // Prints every copy as a document; false when one did not print.
  bool RunPass();
  State NextAfterFirstPass() const;
  // Shows the pass dialog for the question; true for OK (or Yes).
  bool Ask(PrintPassQuestion question) const;
  // Asks; next after OK, else the job ends with nothing (more) printed.
  State AskOrStop(PrintPassQuestion question, State next);
  DocumentEnd PrintDocument(wxPrintout& printout);
  // After every job: the pass flags idle, the two-sided setting cleared.
  void Finish();
  // The job's pass flags (its printer object's).
  PrintPassFlags& Passes() const { return job_->Printer()->Passes(); }

  std::shared_ptr<CEngineJob> job_;
  wxPrintData data_;
  wxWindow* parent_;
  wxString title_;
  std::unique_ptr<CPrintStatusWindow> status_;
  State state_ = State::Start;
  bool booklet_ = false;
  bool duplex_ = false;
  bool landscape_ = false;
  int testAttempt_ = 0;
  bool printed_ = true;
};
