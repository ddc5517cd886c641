#pragma once

// The word processor that completes the letters: what the letters' merge asks
// of it, in the order it asks. A higher layer (or a test) installs one; while
// none is installed the merge drives LibreOffice Writer (CLibreOfficeDriver).
// Each call returns false when the word processor did not do it. The calls
// may run off the window thread; Cancel comes from another thread.

#include <string>

#include "core/services/ServiceSlot.h"

class MailMergeDriver : public ServiceSlot<MailMergeDriver> {
 public:
  virtual ~MailMergeDriver() = default;

  // Whether the word processor and the means to drive it are installed.
  virtual bool Available() = 0;
  // Whether it can show the user its window (asked after Available): the
  // windowless LibreOffice cannot.
  virtual bool ShowsWindows() = 0;
  // Attaches to the running word processor, else starts it.
  virtual bool FindOrStart() = 0;
  // Brings its window forward.
  virtual bool BringForward() = 0;
  // Opens the form letter at path (written first when it is not there).
  virtual bool OpenMainDocument(const std::string& path) = 0;
  // Makes the mail-merge text at path the open form letter's data source.
  virtual bool AttachDataSource(const std::string& path) = 0;
  // Shows the merge of the form letter over its data source.
  virtual bool OpenMerge() = 0;
  // Ends the call under way (and a word processor that call was starting)
  // and refuses every later call.
  virtual void Cancel() = 0;
};
