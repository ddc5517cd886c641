#pragma once

#include <memory>

#include "browser/print/PrintoutSteps.h"

// One print job on the printer object of its print kind, shared by the
// printouts of its documents (one per copy and pass, a preview's pages):
// prepared once before any document starts (the printer object with its
// own copy of the job and its pass flags, its records and the printer
// set-up, whose paper the print system fixes when a document starts), begun
// once on the first document's device, and ended when the last printout
// lets it go.
class CEngineJob {
 public:
  // The steps' owner must outlive the job.
  explicit CEngineJob(PrintoutSteps& steps);
  ~CEngineJob();
  CEngineJob(const CEngineJob&) = delete;
  CEngineJob& operator=(const CEngineJob&) = delete;

  // The prepare step, once; false when there is no job.
  bool Prepare(bool preview);
  bool IsPrepared() const { return prepared_; }
  // The begin, count and page steps read many records (every record of the
  // job as it begins, a page's records on a page): each step's reads share
  // one read of the book, so the file is locked once for the step, not once
  // for each record.
  //
  // The begin step on the first document's canvas; later calls do nothing.
  void Begin(CPrintCanvas& canvas, PrintPageInfo& info);
  // The sheets of the pass the pass flags name (0 without a job).
  int CountSheets(CPrintCanvas& canvas, PrintPageInfo& info);
  void PrintPage(CPrintCanvas& canvas, PrintPageInfo& info);
  // The end step now, while the steps' owner is whole (a preview window
  // outlives its book's view until idle time); the job draws nothing more.
  // Without it the job ends when its last printout lets it go.
  void End();

  // The printer object; null before the prepare step or without a job.
  CPrintEngine* Printer() const { return printer_.get(); }

 private:
  PrintoutSteps& steps_;
  std::unique_ptr<CPrintEngine> printer_;
  bool prepared_ = false;
  bool begun_ = false;
  bool preview_ = false;
};
