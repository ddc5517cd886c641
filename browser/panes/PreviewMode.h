#pragma once

// The preview mode of the preview pane, one setting for every open book:
// 1 standard, 2 phone numbers, 3 secondary, 4 events, 5 organisation,
// 6 custom. It is read from the profile ("Program"/"Preview", the mode's
// number as a string) at its first use and written back when a book's main
// view goes away.
namespace PreviewMode {

constexpr int kFirst = 1;
constexpr int kLast = 6;

// Reads the stored mode once per process; later calls do nothing.
void Load();
void Save();
// A mode outside 1-6 is ignored.
void Set(int mode);
int Get();
// Forgets the loaded mode so that the next use reads the profile again.
void ResetForTest();

}  // namespace PreviewMode
