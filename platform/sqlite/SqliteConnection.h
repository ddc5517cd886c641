#pragma once

// One open SQLite database file. Every file is treated as outside input: the
// connection runs in SQLite's defensive mode, does not trust the functions
// its schema names, and runs no trigger or view the file may hold. Writes are
// fully synchronous, so a committed change is on disk. The connection also
// keeps the statements its owner runs again and again, prepared once.

#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

class SqliteStatement;

class SqliteConnection {
 public:
  enum class Access { kReadOnly, kReadWrite };

  SqliteConnection();
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Opens the existing file at `path`, waiting up to `busyWaitMs` for another
  // program's lock on each access. SQLITE_OK, or the SQLite result that
  // refused it (the connection then stays closed). A file that cannot be
  // written is opened for reading only even when kReadWrite is asked for.
  // A crash in the middle of a write leaves a hot journal that only a
  // connection able to write can roll back; a read-only open rolls it back
  // first through a short read-write connection, so that its reads see the
  // file as the last commit left it. A file of write-ahead logging in a
  // folder that cannot be written is read as it stands when no log of
  // writes lies beside it (none can be added there).
  int Open(const std::string& path, Access access, int busyWaitMs);
  void Close();

  sqlite3* Handle() const { return db_; }
  // The path as the owner gave it.
  const std::string& Path() const { return path_; }

  // Runs SQL without parameters; the SQLite result.
  int Exec(const char* sql);
  bool IsReadOnly() const;
  bool InTransaction() const;
  // Rows changed by the last completed statement.
  int Changes() const;

  // The statement for `sql`, prepared on first use and kept until Close.
  SqliteStatement& Kept(const std::string& sql);

 private:
  // Why an open was refused, where a second try may help.
  enum class OpenRefusal { kNone, kHotJournal, kNoLogIndex };
  // asItStands: read only the file, consulting no log beside it.
  int OpenOnce(const std::string& path, Access access, bool asItStands, int busyWaitMs, OpenRefusal& refusal);
  // True when a read-write connection could open the file (and so rolled a
  // hot journal back).
  static bool RollBackJournal(const std::string& path, int busyWaitMs);

  sqlite3* db_ = nullptr;
  std::string path_;
  std::map<std::string, std::unique_ptr<SqliteStatement>> kept_;
};
