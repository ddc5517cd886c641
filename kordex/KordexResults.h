#pragma once

// The engine's result codes as texts, and SQLite's results as result codes.

// The text of a result code (op kOpErrorText).
const char* KordexResultText(int result);

// The engine result that stands for a failed SQLite call.
int KordexResultFromSqlite(int sqliteResult);
