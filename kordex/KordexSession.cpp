/*
 * Checks the caller's pointers and some ranges, then hands the work to the one open KordexBook.
 * Open and OpenCreated go through OpenBook, which installs a book only once any password has been
 * accepted; OpenUndo installs its book without that step. Opening and closing clear positioned_,
 * because a walk position belongs to one book, while Goto and Walk set it. The buffer helpers,
 * such as Blank and SetMember, need no book.
 */
#include "kordex/KordexSession.h"

#include <cstring>
#include <string>

#include "core/record/CardMark.h"
#include "kordex/SecretWipe.h"

using namespace kordex;

namespace {

// The password of a request: at most kMaxPasswordLength characters.
bool RequestPassword(const OpenRequest& request, std::string& password) {
  // The count stops at the end of the field, so a password that fills it without a terminator is
  // not read past its end.
  const size_t length = strnlen(request.password, sizeof request.password);
  if (length > static_cast<size_t>(kMaxPasswordLength)) return false;
  password.assign(request.password, length);
  return true;
}

constexpr int kPasswordAttempts = 3;

}  // namespace

// ---- Files -------------------------------------------------------------------

int KordexSession::Create(const char* path) { return path ? KordexBook::Create(path) : kBadArgument; }

int KordexSession::CreateUndo(const char* path) {
  return path ? KordexBook::Create(path, KordexBook::Kind::kUndoBook) : kBadArgument;
}

// An undo book has no password.
int KordexSession::OpenUndo(const char* path) {
  if (!path) return kBadArgument;
  if (book_) return kFileAlreadyOpen;
  std::unique_ptr<KordexBook> book;
  // Opened into a local pointer, so a failure leaves the session without a book and its position
  // untouched.
  const int result = KordexBook::Open(path, false, book, KordexBook::Kind::kUndoBook);
  if (result != kDone) return result;
  book_ = std::move(book);
  positioned_ = false;
  return kDone;
}

// The missing book is reported before the missing buffer; the other calls that need an open book
// keep this order too.
int KordexSession::ReadUndoMark(UndoMark* mark) {
  if (!book_) return kNoFile;
  return mark ? book_->ReadUndoMark(*mark) : kBadArgument;
}

int KordexSession::JoinUndo(const UndoJoin* join) {
  if (!book_) return kNoFile;
  return join ? book_->JoinUndo(*join) : kBadArgument;
}

int KordexSession::OpenCreated(const char* path) {
  if (!path) return kBadArgument;
  std::string used;
  // With neither a password nor a prompt, a protected book ends in kPasswordRequired.
  return OpenBook(path, nullptr, nullptr, used);
}

int KordexSession::Open(OpenRequest* request, bool withPassword, PasswordPrompt* prompt,
                        std::unique_ptr<KordexBook>& probed) {
  if (!request || !request->path) return kBadArgument;
  std::string given, used;
  if (withPassword && !RequestPassword(*request, given)) return kPasswordTooLong;
  std::unique_ptr<KordexBook> book;
  // A probe of another path stays with the caller. One that matches is taken for good: if OpenBook
  // then fails, it is closed along with the parameter that owns it.
  if (probed && probed->IsAt(request->path)) book = std::move(probed);
  const int result = OpenBook(request->path, withPassword ? given.c_str() : nullptr, prompt, used, std::move(book));
  // The wipe comes before the copy because copy() adds no terminator: a shorter password is then
  // followed by zeros, not by the rest of the old one. After a failure the field stays blank.
  WipeSecret(request->password, sizeof request->password);
  if (result == kDone) used.copy(request->password, kMaxPasswordLength);
  WipeSecret(given);
  WipeSecret(used);
  return result;
}

int KordexSession::OpenBook(const char* path, const char* given, PasswordPrompt* prompt, std::string& used,
                            std::unique_ptr<KordexBook> book) {
  if (book_) return kFileAlreadyOpen;
  int result = book ? kDone : KordexBook::Open(path, false, book);
  if (result != kDone) return result;
  bool isProtected = false;
  result = book->IsProtected(isProtected);
  if (result != kDone) return result;
  // For an unprotected book a given password is ignored and `used` stays empty, so Open hands back
  // a blank field.
  if (isProtected) {
    if (given) {
      result = book->CheckPassword(given);
      used = given;
    } else {
      result = AskPassword(*book, prompt, used);
    }
    if (result != kDone) return result;
  }
  // Reached only when every check has passed; an earlier return destroys the local book and leaves
  // book_ null.
  book_ = std::move(book);
  positioned_ = false;
  return kDone;
}

// Only a wrong password leads to another question; success, cancelling or a read error ends the
// loop at once. Two wrong answers and a right one give kDone on attempt 3, three wrong ones give
// kWrongPassword. Each answer is wiped before the next is asked for.
int KordexSession::AskPassword(KordexBook& book, PasswordPrompt* prompt, std::string& used) {
  if (!prompt) return kPasswordRequired;
  for (int attempt = 1; attempt <= kPasswordAttempts; ++attempt) {
    std::string answer;
    const bool answered = prompt->AskPassword(book.Path().c_str(), attempt, answer);
    const int result = answered ? book.CheckPassword(answer) : kCancelled;
    if (result == kDone) used = answer;
    WipeSecret(answer);
    if (result != kWrongPassword) return result;
  }
  return kWrongPassword;
}

int KordexSession::Close(const char* path) {
  if (!book_) return kNoFile;
  if (!path) return kBadArgument;
  // The path must equal the book's own as text; another spelling of the same file gives
  // kNotOpenFile.
  if (book_->Path() != path) return kNotOpenFile;
  book_.reset();
  positioned_ = false;
  return kDone;
}

int KordexSession::ChangePassword(char* buffer, PasswordPrompt* prompt) {
  if (!book_) return kNoFile;
  if (!buffer) return kBadArgument;
  if (!prompt) return kNoPrompt;
  std::string password;
  const int result = SetNewPassword(prompt, password);
  // The caller's buffer, which must hold kPasswordBufferSize bytes, changes only after the book
  // has stored the new password. On cancelling or failure it keeps its contents.
  if (result == kDone) {
    WipeSecret(buffer, kPasswordBufferSize);
    password.copy(buffer, kMaxPasswordLength);
  }
  WipeSecret(password);
  return result;
}

int KordexSession::SetNewPassword(PasswordPrompt* prompt, std::string& password) {
  if (!prompt->AskNewPassword(book_->Path().c_str(), password)) return kCancelled;
  if (password.size() > static_cast<size_t>(kMaxPasswordLength)) return kPasswordTooLong;
  return book_->SetPassword(password);
}

// ---- Records -----------------------------------------------------------------

int KordexSession::Add(AddrRec* rec) {
  if (!book_) return kNoFile;
  return rec ? book_->Add(*rec) : kNoRecordBuffer;
}

int KordexSession::Update(const AddrRec* rec) {
  if (!book_) return kNoFile;
  return rec ? book_->Update(*rec) : kNoRecordBuffer;
}

int KordexSession::Delete(const AddrRec* rec) {
  if (!book_) return kNoFile;
  return rec ? book_->Delete(rec->id) : kNoRecordBuffer;
}

int KordexSession::Goto(int32_t id, AddrRec* rec) {
  if (!book_) return kNoFile;
  if (!rec) return kNoRecordBuffer;
  const int result = book_->Load(id, *rec, position_);
  // A failed Goto does not clear the flag, so a session that was positioned stays so.
  if (result == kDone) positioned_ = true;
  return result;
}

int KordexSession::Walk(int index, KordexBook::Move move, AddrRec* rec) {
  if (!book_) return kNoFile;
  if (!rec) return kNoRecordBuffer;
  // A walk that was never positioned starts at its end.
  if (!positioned_ && move == KordexBook::Move::kNext) move = KordexBook::Move::kFirst;
  // Without a position, kNext reads the first record and kPrev the last; other moves pass
  // unchanged.
  if (!positioned_ && move == KordexBook::Move::kPrev) move = KordexBook::Move::kLast;
  // The new key goes to a local and replaces position_ only on success, so after kEndOfIndex the
  // next move still starts from the last record reached.
  KordexBook::Key key;
  const int result = book_->Walk(index, move, position_, *rec, key);
  if (result == kDone) {
    position_ = std::move(key);
    positioned_ = true;
  }
  return result;
}

int KordexSession::Count() { return book_ ? book_->Count() : kNoFile; }

int KordexSession::ForEach(const ForEachRequest* request, AddrRec* rec) {
  if (!book_) return kNoFile;
  if (!rec) return kNoRecordBuffer;
  if (!request || !request->visit) return kBadArgument;
  // The walk position is not passed on, so this run neither starts from it nor moves it.
  return book_->ForEach(request->index, request->backward, *rec, request->visit);
}

// The parentheses are needed: unique_ptr has no ->* operator, so the book is dereferenced before
// the member pointer is applied.
int KordexSession::Batch(int (KordexBook::*operation)()) { return book_ ? ((*book_).*operation)() : kNoFile; }

// ---- Tables and card marks -----------------------------------------------------

int KordexSession::ReadTable(KordexBook::Table table, void* target, size_t size) {
  if (!book_) return kNoFile;
  return target ? book_->ReadTable(table, target, size) : kBadArgument;
}

int KordexSession::WriteTable(KordexBook::Table table, const void* source, size_t size) {
  if (!book_) return kNoFile;
  return source ? book_->WriteTable(table, source, size) : kBadArgument;
}

int KordexSession::LoadMarks(int32_t addressId, CardMarksRec* marks) {
  if (!book_) return kNoFile;
  return marks ? book_->LoadMarks(addressId, *marks) : kBadArgument;
}

int KordexSession::UpdateMarks(const CardMarksRec* marks) {
  if (!book_) return kNoFile;
  return marks ? book_->UpdateMarks(*marks) : kBadArgument;
}

int KordexSession::InsertMarks(AddrRec* rec, CardMarksRec* marks) {
  if (!book_) return kNoFile;
  if (!rec) return kNoRecordBuffer;
  return marks ? book_->InsertMarks(*rec, *marks) : kBadArgument;
}

int KordexSession::ClearCardList(int list, CardMarksRec* marks) {
  if (!book_) return kNoFile;
  if (!marks) return kBadArgument;
  if (list < 0 || list >= kCardListCount) return kBadCardList;
  // Relies on a list's years lying side by side, one byte each. The range check must come first,
  // as `list` decides where the write starts. The caller's buffer is already cleared if storing it
  // then fails.
  std::memset(marks->marks + CardMarkIndex(list, kFirstCardYear), CardMark::kNone, kCardYearCount);
  return book_->UpdateMarks(*marks);
}

// ---- Buffers only --------------------------------------------------------------

int KordexSession::Blank(AddrRec* rec) {
  if (!rec) return kNoRecordBuffer;
  // rec->ext is read after this, so it must lie outside the bytes cleared here. The non-zero
  // defaults have to follow the clear.
  std::memset(static_cast<AddrRecImage*>(rec), 0, kAddrRecSize);
  rec->kind = 1;
  rec->cardMarksId = -1;
  if (rec->ext) std::memset(rec->ext, 0, kAddrRecExtSize);
  return kDone;
}

int KordexSession::IsMember(const AddrRec* rec, int group) {
  if (!rec) return kNoRecordBuffer;
  if (group < 0 || group >= kGroupCount) return kBadGroup;
  // The answer shares its int with the error codes, so callers must compare with 1 and not just
  // test for non-zero.
  return IsInGroup(rec, group) ? 1 : 0;
}

int KordexSession::SetMember(AddrRec* rec, int group, intptr_t on) {
  if (!rec) return kNoRecordBuffer;
  if (group < 0 || group >= kGroupCount) return kBadGroup;
  // Comparing with 0 keeps the full width: 0x100000000 counts as on, though its low 32 bits are
  // zero.
  SetGroupBit(rec, group, on != 0);
  return kDone;
}

int KordexSession::BlankMarks(CardMarksRec* marks) {
  if (!marks) return kBadArgument;
  marks->id = -1;
  std::memset(marks->reserved, 0, sizeof marks->reserved);
  std::memset(marks->marks, CardMark::kNone, sizeof marks->marks);
  return kDone;
}
