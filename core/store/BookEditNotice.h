#pragma once

// The announcement of each committed edit of an address book: whoever keeps
// something in step with the book's addresses (the reminder sync, the
// windows) subscribes once, and every unit that writes addresses announces
// what it did after its commit. A path that changes an address cannot then
// leave the others behind.
//
// An edit made inside a batch that the book's owner holds open (an import,
// a merge) is announced when that batch commits, and never when it is
// dropped. Listeners are called on the thread that committed, in the order
// they subscribed.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/store/BookEdits.h"

class CABDatabase;
struct AddrRec;

// What one committed edit did to the addresses of a book.
struct BookEdit {
  enum class Kind {
    kAdded,     // new addresses: added, pasted, imported, merged
    kChanged,   // addresses rewritten (their fields, perhaps their card marks)
    kMarked,    // only the card marks of the addresses changed
    kDeleted,   // addresses gone from the book
    kRestored,  // addresses given back by Undo of a deletion, under new ids
  };

  Kind kind = Kind::kChanged;
  // The addresses, by their ids in the book (for kDeleted the ids they had).
  std::vector<std::int32_t> ids;
  // One changed address as it was before the edit; null when the edit did
  // not read it, or changed several. Valid only while the listeners run.
  const AddrRec* before = nullptr;
  // One added or changed address as the edit stored it, so that a listener
  // need not read it again; null as before.
  const AddrRec* after = nullptr;
};

class CBookEditNotice {
 public:
  using Listener = std::function<void(CABDatabase& book, const BookEdit& edit)>;

  // A listener's place in the announcement: it is called until this ends.
  class Subscription {
   public:
    Subscription() = default;
    explicit Subscription(int id) : id_(id) {}
    ~Subscription();
    Subscription(Subscription&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

   private:
    int id_ = 0;
  };

  [[nodiscard]] static Subscription Subscribe(Listener listener);

  // Tells every listener of an edit that the book has committed; one that
  // joined a batch of the book's owner waits for that batch. An edit of no
  // address is not told.
  static void Announce(CABDatabase& book, BookEdit edit);

  // Announces the edit when it is done; the result, for the editor to
  // return.
  static EditResult Announced(CABDatabase& book, EditResult result, BookEdit edit);
  // Announces the addresses an edit of many kept (after kBookFull too, and
  // after a kFailed that kept the book's part); the outcome.
  static EditOutcome Announced(CABDatabase& book, EditOutcome outcome, BookEdit::Kind kind);

  // The book's batch is on disk: the edits made in it are told, in order,
  // edits of one kind that follow each other as one.
  static void BatchCommitted(CABDatabase& book);
  // The book's batch was dropped, or is about to begin: its edits are not.
  static void BatchDropped(CABDatabase& book);

 private:
  static void Tell(CABDatabase& book, const BookEdit& edit);
};
