#include "core/store/BookEditNotice.h"

#include <map>
#include <utility>

#include "core/store/ABDatabase.h"

namespace {

struct NoticeListeners {
  int lastId = 0;
  std::map<int, CBookEditNotice::Listener> byId;
  // The edits waiting for their book's batch, by book.
  std::map<const CABDatabase*, std::vector<BookEdit>> held;
};

NoticeListeners& Listeners() {
  static NoticeListeners listeners;
  return listeners;
}

}  // namespace

CBookEditNotice::Subscription::~Subscription() {
  if (id_) Listeners().byId.erase(id_);
}

CBookEditNotice::Subscription& CBookEditNotice::Subscription::operator=(Subscription&& other) noexcept {
  if (this == &other) return *this;
  if (id_) Listeners().byId.erase(id_);
  id_ = std::exchange(other.id_, 0);
  return *this;
}

CBookEditNotice::Subscription CBookEditNotice::Subscribe(Listener listener) {
  NoticeListeners& listeners = Listeners();
  listeners.byId.emplace(++listeners.lastId, std::move(listener));
  return Subscription(listeners.lastId);
}

void CBookEditNotice::Announce(CABDatabase& book, BookEdit edit) {
  if (edit.ids.empty()) return;
  if (!book.InBatch()) {
    Tell(book, edit);
    return;
  }
  // The address before lives only as long as the edit that read it.
  edit.before = nullptr;
  edit.after = nullptr;
  Listeners().held[&book].push_back(std::move(edit));
}

EditResult CBookEditNotice::Announced(CABDatabase& book, EditResult result, BookEdit edit) {
  if (result == EditResult::kDone) Announce(book, std::move(edit));
  return result;
}

EditOutcome CBookEditNotice::Announced(CABDatabase& book, EditOutcome outcome, BookEdit::Kind kind) {
  Announce(book, {kind, outcome.ids, nullptr});
  return outcome;
}

// Edits of one kind that follow each other in the batch (the addresses of
// an import, one by one) are told as one edit of all their addresses, so
// that a listener takes them in one go.
void CBookEditNotice::BatchCommitted(CABDatabase& book) {
  const auto found = Listeners().held.find(&book);
  if (found == Listeners().held.end()) return;
  const std::vector<BookEdit> edits = std::move(found->second);
  Listeners().held.erase(found);
  std::vector<BookEdit> joined;
  for (const BookEdit& edit : edits) {
    if (joined.empty() || joined.back().kind != edit.kind)
      joined.push_back(edit);
    else
      joined.back().ids.insert(joined.back().ids.end(), edit.ids.begin(), edit.ids.end());
  }
  for (const BookEdit& edit : joined) Tell(book, edit);
}

void CBookEditNotice::BatchDropped(CABDatabase& book) { Listeners().held.erase(&book); }

// A listener may subscribe or end its subscription while it is told: each
// one is looked up again before it is called.
void CBookEditNotice::Tell(CABDatabase& book, const BookEdit& edit) {
  std::vector<int> ids;
  for (const auto& [id, listener] : Listeners().byId) ids.push_back(id);
  for (const int id : ids) {
    const auto found = Listeners().byId.find(id);
    if (found == Listeners().byId.end()) continue;
    const Listener listener = found->second;
    listener(book, edit);
  }
}
