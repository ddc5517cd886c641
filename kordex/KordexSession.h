#pragma once

// One caller's session with the engine: at most one open book and the walk
// position in it. Passwords pass through the session only while a call
// needs them and are wiped from its memory before the call returns (the open
// request and the change-password buffer hand them on to the caller). The
// operations take the caller's buffers as the entry
// point received them and give the engine's result codes.

#include <cstdint>
#include <memory>
#include <string>

#include "core/record/AddrRec.h"
#include "kordex/Kordex32.h"
#include "kordex/KordexBook.h"

class KordexSession {
 public:
  // ---- Files ---------------------------------------------------------------
  static int Create(const char* path);
  int OpenCreated(const char* path);
  // probed: the book just opened to ask whether it is protected (may be
  // null); taken when it is the book asked for.
  int Open(kordex::OpenRequest* request, bool withPassword, kordex::PasswordPrompt* prompt,
           std::unique_ptr<KordexBook>& probed);
  int Close(const char* path);
  int ChangePassword(char* buffer, kordex::PasswordPrompt* prompt);
  static int CreateUndo(const char* path);
  int OpenUndo(const char* path);
  int ReadUndoMark(kordex::UndoMark* mark);
  int JoinUndo(const kordex::UndoJoin* join);

  // ---- Records ---------------------------------------------------------------
  int Add(AddrRec* rec);
  int Update(const AddrRec* rec);
  int Delete(const AddrRec* rec);
  int Goto(int32_t id, AddrRec* rec);
  int Walk(int index, KordexBook::Move move, AddrRec* rec);
  int Count();
  int ForEach(const kordex::ForEachRequest* request, AddrRec* rec);
  // An operation of the open book without arguments (KordexBook::BeginBatch,
  // CommitBatch, CancelBatch, BeginRead, EndRead, UseWriteAheadLog).
  int Batch(int (KordexBook::*operation)());
  // The open book; null when none is open.
  KordexBook* Book() const { return book_.get(); }

  // ---- Tables and card marks ---------------------------------------------------
  int ReadTable(KordexBook::Table table, void* target, size_t size);
  int WriteTable(KordexBook::Table table, const void* source, size_t size);
  int LoadMarks(int32_t addressId, CardMarksRec* marks);
  int UpdateMarks(const CardMarksRec* marks);
  int InsertMarks(AddrRec* rec, CardMarksRec* marks);
  int ClearCardList(int list, CardMarksRec* marks);

  // ---- Buffers only (no file needed) -------------------------------------------
  static int Blank(AddrRec* rec);
  static int IsMember(const AddrRec* rec, int group);
  static int SetMember(AddrRec* rec, int group, intptr_t on);
  static int BlankMarks(CardMarksRec* marks);

 private:
  // Opens `path` and checks the password: the given one, or, for a
  // protected book when none is given, the prompt's answer.
  int OpenBook(const char* path, const char* given, kordex::PasswordPrompt* prompt, std::string& used,
               std::unique_ptr<KordexBook> book = nullptr);
  int AskPassword(KordexBook& book, kordex::PasswordPrompt* prompt, std::string& used);
  // Asks for a new password and stores it; `password` receives the answer.
  int SetNewPassword(kordex::PasswordPrompt* prompt, std::string& password);

  std::unique_ptr<KordexBook> book_;
  bool positioned_ = false;  // the walk position is set
  KordexBook::Key position_;
};
