#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Component.h"

namespace zv {

Scheduler::~Scheduler() {
  clear();
}

SequenceHandle Scheduler::adopt(Component* owner, Sequence seq) {
  Sequence::Handle h = seq.release();
  SequenceHandle handle{nextId_++};
  if (!h) return handle;
  if (h.done()) {
    h.destroy();
    return handle;
  }
  Entry e;
  e.id = handle.id;
  e.owner = owner;
  e.coro = h;
  entries_.push_back(std::move(e));
  return handle;
}

void Scheduler::callLater(Component* owner, double atGameTime, std::function<void()> fn) {
  Entry e;
  e.id = nextId_++;
  e.owner = owner;
  e.call = std::move(fn);
  e.callAt = atGameTime;
  entries_.push_back(std::move(e));
}

void Scheduler::stop(SequenceHandle h) {
  for (auto& e : entries_) {
    if (e.id == h.id) e.dead = true;
  }
  compact();
}

bool Scheduler::running(SequenceHandle h) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == h.id && !e.dead; });
}

void Scheduler::resume(Entry& e) {
  // The entry vector may grow while a step runs, so work on a copy of what is needed.
  std::uint64_t id = e.id;
  if (e.coro) {
    Sequence::Handle h = e.coro;
    h.promise().resume = Sequence::Resume::Never;
    ++depth_;
    h.resume();
    --depth_;
    if (h.done()) {
      for (auto& x : entries_)
        if (x.id == id) x.dead = true;
    }
  } else {
    e.dead = true;
    auto fn = std::move(e.call);
    ++depth_;
    fn();
    --depth_;
  }
}

void Scheduler::runDue(double gameTime) {
  constexpr double kEpsilon = 1e-6;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.dead) continue;
    bool due = false;
    if (e.coro) {
      const auto& p = e.coro.promise();
      due = p.resume == Sequence::Resume::AtGameTime && gameTime + kEpsilon >= p.resumeAt;
    } else {
      due = gameTime + kEpsilon >= e.callAt;
    }
    if (due) resume(entries_[i]);
  }
  compact();
}

void Scheduler::runEndOfFrame() {
  const size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.dead || !e.coro) continue;
    if (e.coro.promise().resume == Sequence::Resume::EndOfFrame) resume(entries_[i]);
  }
  compact();
}

void Scheduler::dropOwnersMarkedDying() {
  for (auto& e : entries_) {
    if (e.owner && e.owner->isDying()) e.dead = true;
  }
  compact();
}

void Scheduler::compact() {
  if (depth_ > 0) return;
  auto it = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
    if (!e.dead) return false;
    if (e.coro) e.coro.destroy();
    e.coro = {};
    return true;
  });
  entries_.erase(it, entries_.end());
}

void Scheduler::clear() {
  for (auto& e : entries_) e.dead = true;
  depth_ = 0;
  compact();
}

size_t Scheduler::pending() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; });
}

size_t Scheduler::pendingOf(const Component* owner) const {
  return std::count_if(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.dead && e.owner == owner; });
}

}  // namespace zv
