#pragma once

// The letters printout: the chosen addresses go into the mail-merge data file
// "ABPRLTR.MMF" in the per-user data folder (mode 0600; the quotes inside
// values doubled, as the word processor reads quoted text), and the word
// processor opens the form letter "MMF.odt" beside it with that file as its
// data source, so that the user completes the letters there. The word
// processor is driven only with a complete data file: the old file is removed
// first and a failed export stops the merge. Before anything is written, the
// word processor is asked whether it is installed and can show its window;
// when it cannot, the user gets that message alone, without the data file
// and its instructions. The word processor's steps (its
// start takes long) run off the window thread when a wait is given.

#include <cstdint>
#include <vector>

class CKelvorDocData;
class MailMergeDriver;
class WordProcessorWait;

// How a merge ended (the user has seen why it stopped).
enum class WordMergeResult {
  kOpened,          // the word processor shows the merge
  kNoDataFile,      // the data file could not be written: none was started
  kNoWordProcessor, // not installed
  kNoWindows,       // it cannot show a window (none was started)
  kNotStarted,      // it could not be started or reached
  kFailed,          // it did not take a step of the merge
  kCancelled,       // the user cancelled while it was driven
};

// The form letter's file name in the data folder.
inline constexpr const char* kFormLetterFile = "MMF.odt";

// Merges the rows (record ids in browser order; every listed row when
// allRows) of the book through driver; its steps run through wait when one
// is given, else on the calling thread under the busy cursor.
WordMergeResult RunWordMailMerge(CKelvorDocData& book, const std::vector<int32_t>& rows, bool allRows,
                                 MailMergeDriver& driver, WordProcessorWait* wait = nullptr);
