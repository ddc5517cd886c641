#pragma once

// The letters printout: the chosen addresses go into the mail-merge data file
// "ABPRLTR.MMF" in the per-user data folder (mode 0600; the quotes inside
// values doubled, as the word processor reads quoted text), and the word
// processor opens the form letter "MMF.odt" beside it with that file as its
// data source, so that the user completes the letters there. The word
// processor is driven only with a complete data file: the old file is removed
// first and a failed export stops the merge.

#include <cstdint>
#include <vector>

class CKelvorDocData;
class MailMergeDriver;

// How a merge ended (the user has seen why it stopped).
enum class WordMergeResult {
  kOpened,          // the word processor shows the merge
  kNoDataFile,      // the data file could not be written: no driver call
  kNoWordProcessor, // not installed
  kNotStarted,      // it could not be started or reached
  kFailed,          // it did not take a step of the merge
};

// The form letter's file name in the data folder.
inline constexpr const char* kFormLetterFile = "MMF.odt";

// Merges the rows (record ids in browser order; every listed row when
// allRows) of the book through driver.
WordMergeResult RunWordMailMerge(CKelvorDocData& book, const std::vector<int32_t>& rows, bool allRows,
                                 MailMergeDriver& driver);
