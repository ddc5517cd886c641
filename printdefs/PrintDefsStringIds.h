#pragma once

// String-table ids of the print-definition store.

// "print60.dat", the store's file name in the data folder.
constexpr int kStrPrintStoreFile = 414;
// "PutRes unsuccessful": a record of the store could not be written.
constexpr int kStrPutResFailed = 61940;
// A template whose record would not fit the record buffer.
constexpr int kStrTemplateTooLarge = 61941;
