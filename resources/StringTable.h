#pragma once

// The program's string table: numbered texts in Windows-1252. Entries live in
// strings/*.inc, one file per subsystem, as {id, "text"} rows; a non-ASCII
// character is written as a \x escape so that the bytes stay Windows-1252.
namespace StringTable {

// The text of a string id, or nullptr when the table has no such id.
const char* Find(int id);

// Every id that occurs more than once across the table files (should be none).
int DuplicateCount();

}  // namespace StringTable
